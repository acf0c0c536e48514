#include "platform/damaged_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/msgbox.h"

namespace damaged_files {

namespace {

struct Damage {
    QString copy;           // the copy aside that holds the damaged bytes
    bool copyFailed = false;
    QMap<qint64, QByteArray> blanks;  // by offset: the blank records still to write
};

QHash<QString, Damage>& registry() {
    static QHash<QString, Damage> files;
    return files;
}

QString key(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The bytes of a file at offset, up to length of them (fewer where the file
// ends); an empty array when the file cannot be read.
QByteArray bytesAt(const QString& path, qint64 offset, qint64 length) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset)) return QByteArray();
    return f.read(length);
}

// The copies aside in the order they are named: NAME.damaged, then
// NAME.damaged.2, .3, ...
QString copyName(const QString& path, int n) {
    return n == 1 ? path + ".damaged" : path + ".damaged." + QString::number(n);
}

bool holdsSpan(const QString& copy, const QByteArray& span, qint64 offset, qint64 fileSize) {
    const QFileInfo info(copy);
    if (!info.isFile()) return false;
    // A record cut short is the same damage only where the copy ends there too.
    if (span.size() < 1 || (offset + span.size() >= fileSize && info.size() != fileSize)) return false;
    return bytesAt(copy, offset, span.size()) == span;
}

bool copyWhole(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = in.readAll();
    if (in.error() != QFileDevice::NoError) return false;
    QSaveFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(all) == all.size() && out.commit();
}

// A copy that holds the span, an earlier one where there is one, else a
// new one under the first free name. "" when none could be made.
QString keepAside(const QString& path, qint64 offset, qint64 length) {
    const QByteArray span = bytesAt(path, offset, length);
    const qint64 fileSize = QFileInfo(path).size();
    int n = 1;
    for (; QFileInfo::exists(copyName(path, n)); ++n)
        if (holdsSpan(copyName(path, n), span, offset, fileSize)) return copyName(path, n);
    return copyWhole(path, copyName(path, n)) ? copyName(path, n) : QString();
}

void tell(const QString& path, const Damage& d) {
    const QString name = QFileInfo(path).fileName();
    QString text = "The file \"" + name + "\" is damaged: what could not be read in it is left out";
    if (d.copyFailed)
        text += QStringLiteral(".\n\nIt could not be copied aside, so nothing will be written to it.");
    else
        text += ", and blank records take its place the next time the file is written (when the game closes at "
                "the latest).\n\nA copy of the file as it was is kept as \"" +
                QFileInfo(d.copy).fileName() + "\".";
    qWarning("%s is damaged; copy aside: %s", qUtf8Printable(path), qUtf8Printable(d.copy));
    vb::MsgBox(text, vb::vbExclamation);
}

// Writes all of bytes at offset, or returns false.
bool writeAt(int fd, const QByteArray& bytes, qint64 offset) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done),
                                   static_cast<off_t>(offset + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += w;
    }
    return true;
}

}  // namespace

QString KeepDamaged(const QString& path, qint64 offset, const QByteArray& blank) {
    Damage& d = registry()[key(path)];
    const qint64 length = blank.size();
    const QByteArray span = bytesAt(path, offset, length);
    if (d.copy.isEmpty() || !holdsSpan(d.copy, span, offset, QFileInfo(path).size())) {
        d.copy = keepAside(path, offset, length);
        d.copyFailed = d.copy.isEmpty();
    }
    d.blanks.insert(offset, blank);
    return d.copy;
}

void ReportDamaged(const QString& path, qint64 offset, const QByteArray& blank) {
    const bool first = !registry().contains(key(path));
    KeepDamaged(path, offset, blank);
    if (first) tell(path, registry()[key(path)]);
}

bool IsDamaged(const QString& path) { return !registry().isEmpty() && registry().contains(key(path)); }

bool MayWrite(const QString& path) {
    if (registry().isEmpty()) return true;
    const auto it = registry().constFind(key(path));
    return it == registry().constEnd() || !it->copyFailed;
}

QString CopyAside(const QString& path) {
    const auto it = registry().constFind(key(path));
    return it == registry().constEnd() ? QString() : it->copy;
}

bool MendDamaged(const QString& path) {
    if (registry().isEmpty()) return true;
    const auto it = registry().find(key(path));
    if (it == registry().end() || it->blanks.isEmpty()) return true;
    if (it->copyFailed) return false;
    // The file as it is (never made anew: one that is gone has nothing to mend).
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    for (auto b = it->blanks.begin(); b != it->blanks.end();)
        b = writeAt(fd, b.value(), b.key()) ? it->blanks.erase(b) : std::next(b);
    const bool closed = ::close(fd) == 0;
    if (!closed) qWarning("%s: the blank records may not have reached the disk", qUtf8Printable(path));
    return it->blanks.isEmpty();
}

void MendAllDamaged() {
    const QStringList paths = registry().keys();
    for (const QString& path : paths)
        if (!MendDamaged(path)) qWarning("%s: its damaged records are not replaced", qUtf8Printable(path));
}

void ForgetDamagedRecords(const QString& path) {
    if (registry().isEmpty()) return;
    const auto it = registry().find(key(path));
    if (it != registry().end()) it->blanks.clear();
}

void ResetForTests() { registry().clear(); }

}  // namespace damaged_files
