// The score files "scores.ran" (the computer opponents' best runs) and
// "highscore.ran" (the ten best runs and side runs): a new best run of the
// player and of the computer entered, and the scoreboard's high-score
// tables shown.
//
// Input: a byte choosing which file the rest is, and the run entered.
#include "engine/state.h"
#include "records/frm_score_stat.h"
#include "records/state.h"
#include "records/stats.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(score_files) {
    grisk_fuzz::Input in(input);
    const int choice = in.byte();
    grisk_fuzz::UseScratchFolders();
    grisk_fuzz::WriteFile(eng.DataFolder + ((choice & 1) ? "highscore.ran" : "scores.ran"), in.rest());
    for (int row : {0, 5})
        for (int c = 0; c <= 5; ++c) recs.BestRun(row, c) = 1 + (choice >> 1) % 12 + c;
    // The runs table and the side runs table, for the player and the computer.
    for (int row : {0, 5}) {
        StatsHigh(row, 1, 10, 0, recs.BestRun(row, 0) + recs.BestRun(row, 1) + recs.BestRun(row, 2));
        StatsHigh(row, 11, 20, 3, 5, recs.BestRun(row, 3));
    }
    FrmScoreStat& board = frmScoreStat();
    board.Load();
    board.HighStuff();
    board.cmdSwitch_Click();
    board.HighStuff();
    board.Unload();
}
