#include "platform/sound.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/eventwait.h"
#include "platform/late_module.h"
#include "platform/run_files.h"
#include "platform/sound_backend.h"

namespace sound {
namespace {

QString& lastRequested() {
    static QString path;
    return path;
}

// The sound module, loaded by the first request that needs it; null when it
// cannot be loaded (then no sound plays).
Backend* backend() {
    static Backend* loaded = [] {
        using Make = Backend* (*)();
        const auto make = reinterpret_cast<Make>(late::Resolve(kModule, kEntry));
        return make ? make() : nullptr;
    }();
    return loaded;
}

// The module only when it has been loaded: nothing can play before that.
Backend* loadedBackend() { return late::IsLoaded(kModule) ? backend() : nullptr; }

// A WAV file is a RIFF container whose form type is "WAVE".
bool looksLikeWav(const QString& path) {
    // A seat without a sound of that number names no file.
    if (path.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// The backend for a WAV request, or null when the file cannot be played.
Backend* wavBackend(const QString& wavPath) {
    lastRequested() = wavPath;
    // The run's sound files may still wait to be written.
    run_files::WriteNow();
    return looksLikeWav(wavPath) ? backend() : nullptr;
}

// The players that PlayAfterExit starts wait on a pipe whose write end the
// program holds, never closed, until it ends; they get its read end as
// this descriptor.
constexpr int kProgramEndFd = 3;

int& programEndWriteEnd() {
    static int fd = -1;
    return fd;
}

int& programEndReadEnd() {
    static int fd = -1;
    return fd;
}

// The read end of that pipe, made on first use; -1 when it cannot be made.
int programEndPipe() {
    if (programEndReadEnd() < 0) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
        programEndReadEnd() = ends[0];
        programEndWriteEnd() = ends[1];
    }
    return programEndReadEnd();
}

}  // namespace

bool PlayAsync(const QString& wavPath) {
    Backend* b = wavBackend(wavPath);
    return b && b->PlayAsync(wavPath);
}

bool PlaySync(const QString& wavPath, int capMs) {
    Backend* b = wavBackend(wavPath);
    if (!b) return false;
    waits::BusyScope busy;
    return b->PlaySync(wavPath, capMs);
}

bool PlayAfterExit(const QString& wavPath) {
    lastRequested() = wavPath;
    if (!looksLikeWav(wavPath)) return false;
    const QString player = late::ModuleFolder() + QStringLiteral("/grisk-play-sound");
    if (!QFileInfo(player).isExecutable()) return false;
    const int programEnd = programEndPipe();
    if (programEnd < 0) return false;
    // The player reads the file as its standard input, so it plays it whole
    // although the file is deleted a moment later.
    const int wav = ::open(QFile::encodeName(wavPath).constData(), O_RDONLY | O_CLOEXEC);
    if (wav < 0) return false;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, wav, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&files, programEnd, kProgramEndFd);
    // It holds none of the program's files, sockets or locks.
    posix_spawn_file_actions_addclosefrom_np(&files, kProgramEndFd + 1);

    // In a session of its own, with no signal blocked or ignored: a closed
    // terminal or a Ctrl+C that ends the program does not cut the sound.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // A shell waits for the program to end (its end of the pipe closes) and
    // then becomes the player: the player's start, which loads the sound
    // libraries, takes no time from the program's own end. posix_spawn
    // copies none of the program's memory and returns once the shell runs.
    const QByteArray playerPath = QFile::encodeName(player);
    char shell[] = "sh";
    char dashC[] = "-c";
    char script[] = "cat <&3; exec 3<&-; exec \"$0\"";
    char* argv[] = {shell, dashC, script, const_cast<char*>(playerPath.constData()), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, "/bin/sh", &files, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    ::close(wav);
    return failed == 0;
}

void StartPlayersAfterExitNow() {
    int& writeEnd = programEndWriteEnd();
    if (writeEnd < 0) return;
    ::close(writeEnd);
    writeEnd = -1;
    ::close(programEndReadEnd());
    programEndReadEnd() = -1;
}

void StopWav() {
    if (Backend* b = loadedBackend()) b->StopWav();
}

MusicResult MusicPlay(const QString& mp3Path, QString* errorText) {
    QString reason;
    MusicResult result = MusicResult::Failed;
    const QFileInfo info(mp3Path);
    Backend* b = nullptr;
    if (!info.isFile() || !info.isReadable()) {
        reason = QStringLiteral("The file cannot be read.");
    } else if (b = backend(); !b || !b->AudioAvailable()) {
        result = MusicResult::NoDevice;
    } else {
        // The player reads the file's head before it answers.
        waits::BusyScope busy;
        result = b->MusicPlay(mp3Path, reason) ? MusicResult::Playing : MusicResult::Failed;
    }
    if (errorText) *errorText = reason;
    return result;
}

void MusicStop() {
    if (Backend* b = loadedBackend()) b->MusicStop();
}

bool MusicIsPlaying() {
    Backend* b = loadedBackend();
    return b && b->MusicIsPlaying();
}

bool AudioAvailable() {
    Backend* b = backend();
    return b && b->AudioAvailable();
}

QString LastRequested() { return lastRequested(); }

}  // namespace sound
