// A saved game put back on the table: a record of the saved games
// ("backup.sav") or of the move log ("~tempmoves.sav") read, checked whole
// and, once it passed, laid out and played on.
//
// Input: a byte choosing the file and the record, then the file's bytes
// (records of 6038 bytes).
#include "engine/open_files.h"
#include "engine/state.h"
#include "records/move_log.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/state.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(saved_game) {
    grisk_fuzz::Input in(input);
    const int choice = in.byte();
    const QByteArray bytes = in.rest();
    grisk_fuzz::UseScratchFolders(true);
    const bool moveLog = (choice & 0x80) != 0;
    const int records = static_cast<int>(bytes.size() / kSavedGameRecordLength) + 1;
    recs.CurrentSlot = 1 + (choice & 0x7F) % records;
    if (moveLog) {
        grisk_fuzz::WriteFile(eng.DataFolder + "~tempmoves.sav", bytes);
        if (!OpenMoveLog(true)) return;
        RestoreSavedGame(kMoveLogFile);
        OpenMoveLog(false);
    } else {
        grisk_fuzz::WriteFile(eng.DataFolder + "backup.sav", bytes);
        if (!BackupFile().open(eng.DataFolder + "backup.sav", kSavedGameRecordLength)) return;
        RestoreSavedGame(kSavedGamesFile);
        BackupFile().close();
    }
}
