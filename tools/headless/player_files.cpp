/*
 * Writes the files that a headless game's end counts in, into eng.DataFolder: the two encoded
 * profiles back to back as Prefs.sav, then a blank scores.ran, stopping at the first failure.
 */
#include "player_files.h"

#include <QFile>

#include "engine/state.h"
#include "records/shipped_data.h"
#include "records/state.h"

using namespace grisk;

namespace headless {

namespace {

bool write(const QString& name, const QByteArray& bytes, QString& error) {
    QFile f(eng.DataFolder + name);
    // A short write or a failed flush also counts as failure; error then carries the full path and
    // Qt's error text.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()) return true;
    error = QStringLiteral("cannot write %1: %2").arg(f.fileName(), f.errorString());
    return false;
}

}  // namespace

bool WritePlayerFiles(const PlayerProfileRecord& shared, const PlayerProfileRecord& own, QString& error) {
    if (!write(QStringLiteral("Prefs.sav"), shared.encode() + own.encode(), error)) return false;
    if (!write(QStringLiteral("scores.ran"), BlankScoresFile(), error)) return false;
    // This is reached only after both files are written, so a failure leaves the current profile
    // as it was.
    recs.CurrentProfile = 2;
    return true;
}

}  // namespace headless
