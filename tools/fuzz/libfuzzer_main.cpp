// The entry points of a libFuzzer program: one target per program.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tools/fuzz/fuzz_seeds.h"
#include "tools/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    grisk_fuzz::StartEnvironment(argc, argv);
    // GRISK_FUZZ_WRITE_SEEDS=DIR: write the peer-line seeds and stop.
    if (const char* dir = std::getenv("GRISK_FUZZ_WRITE_SEEDS")) {
        grisk_fuzz::WriteSeedLines(QString::fromLocal8Bit(dir));
        std::exit(0);
    }
    if (grisk_fuzz::Targets().size() != 1) {
        std::fprintf(stderr, "a fuzz program holds exactly one target\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    grisk_fuzz::RunOne(grisk_fuzz::Targets().front(), input);
    return 0;
}
