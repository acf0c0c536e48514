#include "tools/fuzz/fuzz_target.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/late_module.h"
#include "tools/fuzz/fuzz_game.h"
#include "support/test_support.h"

namespace grisk_fuzz {

namespace {
std::unique_ptr<QTemporaryDir>& home() {
    static std::unique_ptr<QTemporaryDir> h;
    return h;
}
}  // namespace

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

void StartEnvironment(int* argc, char*** argv) {
    // The application lives as long as the process: the program's windows,
    // kept in statics, go after it otherwise.
    static QApplication* app = nullptr;
    if (app) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own warnings (a picture that does not load, ...) are no finding.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    home() = std::make_unique<QTemporaryDir>();
    const QString h = home()->path();
    qputenv("HOME", h.toUtf8());
    qputenv("XDG_CONFIG_HOME", (h + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (h + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (h + "/runtime").toUtf8());
    QDir().mkpath(h + "/runtime");
    QFile::setPermissions(h + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    app = new QApplication(*argc, *argv);
    late::SetModuleFolder(QCoreApplication::applicationDirPath());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

namespace {
// The scratch folder was used by the input before: it is emptied.
bool scratchUsed = false;
}  // namespace

QString ScratchFolder() {
    const QString folder = home()->path() + "/scratch/";
    if (!scratchUsed) QDir().mkpath(folder);
    scratchUsed = true;
    return folder;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Expect(bool ok, const char* what, const QString& detail) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    if (!detail.isEmpty()) std::fprintf(stderr, "    %s\n", qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

void RunOne(const Target& target, const QByteArray& input) {
    grisk_test::ResetAll();
    CountOwnNumbers();
    if (scratchUsed) QDir(home()->path() + "/scratch/").removeRecursively();
    scratchUsed = false;
    target.run(input);
    // What the input's windows left to be deleted goes before the next
    // input, so that a leak check between inputs sees only real leaks.
    grisk_test::DeleteWhatWaitsToBeDeleted();
}

}  // namespace grisk_fuzz
