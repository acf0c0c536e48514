// The profile file itself: where it is, reading and writing the signed-in
// player's record, and telling the player when it could not be saved. The
// game's end keeps its statistics through these (see records/profile.cpp
// for putting a profile into force on the table).
#include "records/profile_file.h"

#include <QFileInfo>

#include "engine/state.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"
#include "records/record_checks.h"
#include "records/record_fields.h"
#include "records/state.h"

namespace grisk {

bool writeProfile(vb::RecordFile& f, int recNo, const PlayerProfileRecord& rec) {
    try {
        return f.write(recNo, rec.encode());
    } catch (const vb::Error&) {
        return false;
    }
}

QString PrefsPath() { return eng.DataFolder + "Prefs.sav"; }

vb::RecordFile& PrefsFile() {
    static vb::RecordFile f;
    return f;
}

bool UpdateCurrentProfile(const std::function<void()>& change) {
    PrefsAccess prefs;
    PlayerProfileRecord stored;
    if (ReadStored(prefs.file(), recs.CurrentProfile, stored, IsSoundProfile) != Stored::Sound) return false;
    recs.ProfileRec = stored;
    change();
    return writeProfile(prefs.file(), recs.CurrentProfile, recs.ProfileRec);
}

QString CurrentProfileCommentFile() {
    if (!PrefsFile().isOpen() && !QFileInfo::exists(PrefsPath())) return QString();
    PrefsAccess prefs;
    PlayerProfileRecord stored;
    if (ReadStored(prefs.file(), recs.CurrentProfile, stored, IsSoundProfile) != Stored::Sound) return QString();
    return StoredText(stored.Seats(0).Comments);
}

void ReportProfileNotSaved() { ReportProfileNotSaved(PrefsFile().errorText()); }

void ReportProfileNotSaved(const QString& error) {
    qWarning("The profile could not be saved: %s", qUtf8Printable(error));
    if (recs.ProfileSaveReported) return;
    recs.ProfileSaveReported = true;
    QString text = QStringLiteral("Your options and statistics could not be saved to \"Prefs.sav\".");
    if (!error.isEmpty()) text += "\n\n" + error;
    vb::MsgBox(text, vb::vbExclamation);
}

}  // namespace grisk
