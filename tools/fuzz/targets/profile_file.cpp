// The profile file "Prefs.sav": the player list read at start-up, the last
// player's profile put into force, and the scoreboard's reading of every
// player's statistics and runs.
#include "records/frm_score_stat.h"
#include "records/profile.h"
#include "engine/state.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(profile_file) {
    grisk_fuzz::UseScratchFolders(true);
    grisk_fuzz::WriteFile(eng.DataFolder + "Prefs.sav", input);
    // The player list, and the last player's profile in force.
    if (!Get_Players()) return;
    FrmScoreStat& board = frmScoreStat();
    board.Load();
    for (int recNo : board.RowRecord) {
        board.GetStats(recNo);
        board.GetRun(recNo);
    }
    board.Unload();
}
