// Read-only data built into the program (the card pictures' pack, the
// program's sounds) is mapped from the program file: a page, once read,
// stays in the process's memory for the rest of the run. Data that is read
// once at the start and seldom again gives its pages back after use; a later
// read maps them in again from the file, unchanged.
#pragma once

#include <cstddef>

namespace resident_pages {

// Gives back the whole pages that lie inside [data, data + size). Only for
// data that nothing ever writes (the program's read-only data); a range of
// no whole page is left alone. True when pages were given back.
bool Release(const void* data, std::size_t size);

// The number of bytes of [data, data + size) that are now mapped in the
// process (its own page table, not the system's file cache).
std::size_t ResidentBytes(const void* data, std::size_t size);

}  // namespace resident_pages
