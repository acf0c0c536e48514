/*
 * Rewrites a record file whole through a temporary file that takes the real name only once every
 * record is written, and tells the player of a failed write once per file name while logging each
 * one.
 */
#include "records/record_rewrite.h"

#include <QFile>
#include <QFileInfo>

#include "engine/paths.h"
#include "platform/msgbox.h"
#include "platform/recordfile.h"
#include "records/state.h"

namespace grisk {

bool RewriteRecordFile(const QString& path, const QString& temp, int recordLength, const QList<QByteArray>& records,
                       QString& error) {
    error.clear();
    // A temp left behind is removed first, so that no record of an older file outlives the new
    // list.
    QFile::remove(temp);
    bool ok = true;
    {
        vb::RecordFile out;
        ok = out.open(temp, recordLength, vb::RecordFile::Mode::OpenOrCreate);
        // records[0] becomes record 1; the loop stops at the first failed write.
        for (qsizetype i = 0; ok && i < records.size(); ++i) ok = out.write(static_cast<int>(i + 1), records[i]);
        if (!ok) error = out.errorText();
    }
    if (ok && !ReplaceFile(temp, path)) {
        ok = false;
        error = path + QStringLiteral(": the new file could not take its name");
    }
    // Any failure removes the temp, so path is never replaced.
    if (!ok) QFile::remove(temp);
    return ok;
}

void ReportFileNotWritten(const QString& path, const QString& what, const QString& error) {
    const QString name = QFileInfo(path).fileName();
    qWarning("%s: %s could not be written: %s", qUtf8Printable(what), qUtf8Printable(path), qUtf8Printable(error));
    // Keyed by file name alone, so two folders' files of one name share one message.
    if (recs.NotWrittenReported.contains(name)) return;
    recs.NotWrittenReported << name;
    QString text = what + ": \"" + name + "\" could not be written.";
    if (!error.isEmpty()) text += "\n\n" + error;
    vb::MsgBox(text, vb::vbExclamation);
}

}  // namespace grisk
