// The profile file "Prefs.sav": the player list read at start-up, the last
// player's profile put into force, and the scoreboard's reading of every
// player's statistics and runs.
//
// Checks: a record the reader took as sound is sound still once start-up
// has written it back with its corrections (the program never writes a
// record it would refuse); and every sound record, read and written back
// unchanged as the game's end keeps the statistics (UpdateCurrentProfile),
// keeps its bytes (flags keep the word stored, texts their characters).
#include <QList>

#include "engine/state.h"
#include "records/frm_score_stat.h"
#include "records/profile.h"
#include "records/profile_file.h"
#include "records/profile_record.h"
#include "records/record_checks.h"
#include "records/state.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

// The records of the file that the reader takes as sound.
QList<int> soundRecords() {
    QList<int> sound;
    for (int n = 1;; ++n) {
        const QByteArray bytes = grisk_fuzz::StoredBytes(PrefsPath(), kPlayerProfileRecordLength, n);
        if (bytes.size() < kPlayerProfileRecordLength) return sound;
        if (IsSoundProfile(PlayerProfileRecord::decode(bytes))) sound << n;
    }
}

}  // namespace

GRISK_FUZZ_TARGET(profile_file) {
    grisk_fuzz::UseScratchFolders(true);
    grisk_fuzz::WriteFile(eng.DataFolder + "Prefs.sav", input);
    const QList<int> soundAtStart = soundRecords();
    // The player list, and the last player's profile in force.
    if (!Get_Players()) return;
    const QList<int> sound = soundRecords();
    for (int n : soundAtStart)
        grisk_fuzz::Expect(sound.contains(n), "a sound profile record stays sound when start-up writes it back");

    const int inForce = recs.CurrentProfile;
    const PlayerProfileRecord profile = recs.ProfileRec;
    for (int n : sound) {
        const QByteArray before = grisk_fuzz::StoredBytes(PrefsPath(), kPlayerProfileRecordLength, n);
        recs.CurrentProfile = n;
        grisk_fuzz::Expect(UpdateCurrentProfile([] {}), "a sound profile record can be written back");
        grisk_fuzz::Expect(grisk_fuzz::StoredBytes(PrefsPath(), kPlayerProfileRecordLength, n) == before,
                           "a sound profile record written back unchanged keeps its bytes");
    }
    recs.CurrentProfile = inForce;
    recs.ProfileRec = profile;

    FrmScoreStat& board = frmScoreStat();
    board.Load();
    for (int recNo : board.RowRecord) {
        board.GetStats(recNo);
        board.GetRun(recNo);
    }
    board.Unload();
}
