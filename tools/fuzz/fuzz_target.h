// One fuzz target: a function that takes one input's bytes and hands them to
// the program's own reader, and, where the reader takes them, to the code
// that acts on them as the program does. A target never keeps a copy of a
// reader's logic. The same source builds into a libFuzzer program of its own
// (libfuzzer_main.cpp) and into the replay of every corpus (replay_main.cpp).
//
//   GRISK_FUZZ_TARGET(net_code) { ... input ... }
//
// The target's name is its source file's name and the name of its corpus
// folder. Before each input the program's state is put back as the tests put
// it back (every subsystem's shared state, scripted message boxes, no pauses,
// a seeded random generator) and the scratch folder is emptied.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace grisk_fuzz {

using TargetFunction = void (*)(const QByteArray& input);

struct Target {
    const char* name;
    TargetFunction run;
};

// Every target linked into this program, in no particular order.
std::vector<Target>& Targets();

struct Registration {
    Registration(const char* name, TargetFunction run) { Targets().push_back({name, run}); }
};

// Once per process: Qt without a screen, a private home, the program's
// modules and data beside this program.
void StartEnvironment(int* argc, char*** argv);

// Runs one input through target: the state reset, the scratch folder
// emptied, then the target.
void RunOne(const Target& target, const QByteArray& input);

// A folder of this input's own, empty when the input starts ("/" at its
// end); made on first use.
QString ScratchFolder();
// Writes bytes as the file at path (its folder made first).
void WriteFile(const QString& path, const QByteArray& bytes);
// The bytes of the file at path (none when it cannot be read).
QByteArray ReadFile(const QString& path);

// A check of a target: when ok is false, what failed goes to the error
// stream (with detail, when given) and the run ends as it ends on a crash
// (the input is kept).
void Expect(bool ok, const char* what, const QString& detail = {});
// The cards of the game on the table are counted by CountCards
// (fuzz_game.h).

// Takes an input apart: choice bytes first, then the rest.
class Input {
public:
    explicit Input(const QByteArray& bytes) : bytes_(bytes) {}
    // The next byte (0 once the input is used up).
    uint8_t byte() { return pos_ < bytes_.size() ? static_cast<uint8_t>(bytes_[pos_++]) : 0; }
    // One of count choices, from the next byte.
    int choose(int count) { return count > 0 ? byte() % count : 0; }
    // Everything not taken yet.
    QByteArray rest() const { return bytes_.mid(pos_); }
    // The rest as text received on a socket (one character a byte).
    QString restAsLatin1() const { return QString::fromLatin1(rest()); }
    // The rest up to the first line feed, and the position after it.
    QByteArray takeLine() {
        const qsizetype lf = bytes_.indexOf('\n', pos_);
        const qsizetype end = lf < 0 ? bytes_.size() : lf;
        QByteArray line = bytes_.mid(pos_, end - pos_);
        pos_ = lf < 0 ? bytes_.size() : lf + 1;
        return line;
    }
    bool done() const { return pos_ >= bytes_.size(); }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

}  // namespace grisk_fuzz

#define GRISK_FUZZ_TARGET(name)                                                                      \
    static void grisk_fuzz_target_##name(const QByteArray& input);                                  \
    static const grisk_fuzz::Registration grisk_fuzz_registration_##name(#name, grisk_fuzz_target_##name); \
    static void grisk_fuzz_target_##name(const QByteArray& input)
