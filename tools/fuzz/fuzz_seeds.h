// Writes the peer-line targets' seeds into dir/TARGET/ (see fuzz_seeds.cpp).
#pragma once

#include <QString>

namespace grisk_fuzz {
void WriteSeedLines(const QString& dir);
}
