// grisk-fuzz-replay FUZZDIR [TARGET...]: runs every fuzz target (or those
// named) over each file of FUZZDIR/corpus/TARGET/, of the build's own seeds
// (fuzz-seeds/TARGET/ in the build folder: the shipped files as built) and
// of FUZZDIR/crashes/TARGET/, so that every input a fuzzer once found keeps
// passing. A crash or a
// sanitizer report ends the program as it would end the game; a target
// without a corpus fails. It prints each target's count of inputs.
//
// grisk-fuzz-replay --seeds-from-capture LOG DIR: writes the peer-line
// targets' seeds made of the lines two live copies sent each other (a log
// of tests/internet/relay.py) into DIR/TARGET/.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tools/fuzz/fuzz_seeds.h"
#include "tools/fuzz/fuzz_target.h"

namespace {

QStringList inputsOf(const QString& folder) {
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) out << dir.filePath(name);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: grisk-fuzz-replay FUZZDIR [TARGET...]\n");
        return 2;
    }
    grisk_fuzz::StartEnvironment(&argc, &argv);
    if (std::strcmp(argv[1], "--seeds-from-capture") == 0) {
        const int written = argc == 4 ? grisk_fuzz::WriteCapturedSeeds(QString::fromLocal8Bit(argv[2]),
                                                                        QString::fromLocal8Bit(argv[3]))
                                      : -1;
        if (written < 0) {
            std::fprintf(stderr, "grisk-fuzz-replay: no seeds from the capture (a log of relay.py with a hello)\n");
            return 1;
        }
        std::printf("%d seeds written from the capture\n", written);
        return 0;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    std::vector<grisk_fuzz::Target> targets = grisk_fuzz::Targets();
    std::sort(targets.begin(), targets.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
    int failed = 0;
    int ran = 0;
    for (const grisk_fuzz::Target& t : targets) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], t.name) == 0;
        if (!wanted) continue;
        const QStringList corpus =
            inputsOf(root + "/corpus/" + t.name) + inputsOf(QStringLiteral(GRISK_BINARY_DIR "/fuzz-seeds/") + t.name);
        const QStringList crashes = inputsOf(root + "/crashes/" + t.name);
        if (corpus.isEmpty()) {
            std::printf("%-20s no corpus in %s\n", t.name, qPrintable(root + "/corpus/" + t.name));
            ++failed;
            continue;
        }
        for (const QString& path : corpus + crashes) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::printf("%-20s cannot read %s\n", t.name, qPrintable(path));
                ++failed;
                continue;
            }
            // Named before it runs: a crash's report follows its name.
            std::fprintf(stderr, "%s\n", qPrintable(path));
            std::fflush(stdout);
            grisk_fuzz::RunOne(t, f.readAll());
        }
        ++ran;
        std::printf("%-20s %4lld corpus inputs, %3lld crash inputs replayed\n", t.name,
                    static_cast<long long>(corpus.size()), static_cast<long long>(crashes.size()));
    }
    std::printf("%d targets replayed, %d failed\n", ran, failed);
    return failed == 0 && ran > 0 ? 0 : 1;
}
