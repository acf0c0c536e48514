/*
 * Works out the program's folders from Qt's standard locations and the executable's folder, and
 * supplies file and folder tests plus two writers. SetFolders fills the shared folder fields in
 * eng. GetSpecialFolder falls back to eng.AppFolder, so that fallback names the program folder
 * only once SetFolders has set it. CopyFileWhole writes through a QSaveFile, so the target changes
 * only at commit. ReplaceFile renames in one step after damaged_files allows the write, and a test
 * flag can make a single call fail.
 */
#include "engine/paths.h"

#include <cstdio>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/state.h"
#include "platform/damaged_files.h"
#include "platform/run_files.h"
#include "platform/vb.h"

namespace grisk {

QString GetAppDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return QString();
    return base + "/Quenmoor/Grisk and Varnok";
}

QString GetSpecialFolder(long folderId) {
    QString path;
    if (folderId == kFolderPersonal)
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    else if (folderId == kFolderAppData)
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When Qt has no location for the id, or for any other id, the program folder stands in.
    if (path.isEmpty()) return eng.AppFolder;
    return path;
}

QString ProgramFolder() {
    return StripTrailingSlash(QCoreApplication::applicationDirPath());
}

QString UserSoundsFolder() {
    // Sounds still waiting to be written are flushed first, so whoever lists the folder finds them
    // there.
    run_files::WriteNow();
    return eng.UserFolder + "Sounds/";
}

void SetFolders() {
    // Set before GetSpecialFolder runs below, so its fallback returns this folder.
    eng.AppFolder = ProgramFolder();
    const QString base = GetAppDataFolder();
    eng.DataFolder = base + "/Data/";
    eng.UserFolder = base + "/User/";
    eng.DocumentsFolder = GetSpecialFolder(kFolderPersonal);
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    if (path.contains('*') || path.contains('?')) {
        const QFileInfo fi(path);
        const QDir dir = fi.dir();
        if (!dir.exists()) return false;
        return !dir.entryList({fi.fileName()}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                   QDir::System)
                    .isEmpty();
    }
    return QFileInfo::exists(path);
}

QString StripTrailingSlash(const QString& path) {
    QString p = vb::Trim(path);
    // The size > 1 test keeps a lone "/" intact as the root.
    if (p.size() > 1 && (p.endsWith('/') || p.endsWith('\\'))) p.chop(1);
    return p;
}

bool FolderExists(QString& path) {
    path = StripTrailingSlash(path);
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    return fi.exists() && fi.isDir();
}

bool CopyFileWhole(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // An empty read before atEnd counts as a read error. Both that and a short write return
        // before commit, and QSaveFile then discards the partial copy.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return false;
    }
    return out.commit();
}

namespace {
bool replaceFails = false;
}  // namespace

void FailNextReplaceFileForTests(bool fail) { replaceFails = fail; }

bool ReplaceFile(const QString& from, const QString& to) {
    // std::exchange clears the test flag as it reads it, so only one call fails.
    if (std::exchange(replaceFails, false) || !damaged_files::MayWrite(to)) return false;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return false;
    // The new file was written with blank records for the damaged ones.
    damaged_files::ForgetDamagedRecords(to);
    return true;
}

}  // namespace grisk
