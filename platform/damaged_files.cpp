#include "platform/damaged_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include "platform/msgbox.h"

namespace damaged_files {

namespace {

struct Damage {
    QString copy;           // the copy aside that holds the damaged bytes
    bool copyFailed = false;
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
    QString text = "The file \"" + name +
                   "\" is damaged: what could not be read in it is left out, and left as it is.\n\n";
    if (d.copyFailed)
        text += QStringLiteral("It could not be copied aside, so nothing will be written to it.");
    else
        text += "A copy of it is kept as \"" + QFileInfo(d.copy).fileName() + "\".";
    qWarning("%s is damaged; copy aside: %s", qUtf8Printable(path), qUtf8Printable(d.copy));
    vb::MsgBox(text, vb::vbExclamation);
}

}  // namespace

void ReportDamaged(const QString& path, qint64 offset, qint64 length) {
    const QString k = key(path);
    const bool first = !registry().contains(k);
    Damage& d = registry()[k];
    const QByteArray span = bytesAt(path, offset, length);
    if (d.copy.isEmpty() || !holdsSpan(d.copy, span, offset, QFileInfo(path).size())) {
        d.copy = keepAside(path, offset, length);
        d.copyFailed = d.copy.isEmpty();
    }
    if (first) tell(path, registry()[k]);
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

void ResetForTests() { registry().clear(); }

}  // namespace damaged_files
