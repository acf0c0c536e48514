// Writes the peer-line targets' seeds into dir/TARGET/ (see fuzz_seeds.cpp).
#pragma once

#include <QString>

namespace grisk_fuzz {
void WriteSeedLines(const QString& dir);
// Writes the peer-line targets' seeds made of the lines two copies of the
// program sent each other, as tests/internet/relay.py logged them ("H " a
// line of the host, "C " one of the remote player), into dir/TARGET/, each
// file named "live-" and the SHA-1 of its bytes. Returns the number of
// files written, or -1 when the log cannot be read or holds no hello.
int WriteCapturedSeeds(const QString& log, const QString& dir);
}
