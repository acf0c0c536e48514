#include "platform/resident_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace resident_pages {

namespace {

std::uintptr_t pageSize() {
    static const std::uintptr_t size = [] {
        const long s = sysconf(_SC_PAGESIZE);
        return s > 0 ? static_cast<std::uintptr_t>(s) : std::uintptr_t(4096);
    }();
    return size;
}

}  // namespace

bool Release(const void* data, std::size_t size) {
    if (!data || size == 0) return false;
    const std::uintptr_t page = pageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    if (end <= first) return false;
    // The pages of a read-only mapping of the program file: dropping them
    // loses nothing, the next read brings the same bytes back.
    return madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) == 0;
}

std::size_t ResidentBytes(const void* data, std::size_t size) {
    if (!data || size == 0) return 0;
    const std::uintptr_t page = pageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = start / page * page;
    const std::uintptr_t end = (start + size + page - 1) / page * page;
    // The process's own page table: bit 63 of a page's entry tells that the
    // page is mapped in (readable without privileges).
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::vector<std::uint64_t> entries((end - first) / page);
    const off_t at = static_cast<off_t>(first / page * sizeof(std::uint64_t));
    const ssize_t want = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
    const bool read = pread(fd, entries.data(), want, at) == want;
    close(fd);
    if (!read) return 0;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!(entries[i] >> 63)) continue;
        const std::uintptr_t from = std::max<std::uintptr_t>(first + i * page, start);
        const std::uintptr_t to = std::min<std::uintptr_t>(first + (i + 1) * page, start + size);
        bytes += to - from;
    }
    return bytes;
}

}  // namespace resident_pages
