// A saved game put back on the table: a record of the saved games
// ("backup.sav") or of the move log ("~tempmoves.sav") read, checked whole
// and, once it passed, laid out and played on.
//
// Input: a byte choosing the file and the record, then the file's bytes
// (records of 6038 bytes).
//
// Checks: a record the reader takes (a game the table can hold) decodes
// and encodes again byte for byte, the spans nothing writes included; a
// slot of the saved games restored on the human's turn is the turn's
// auto-save, records 11 and 12 byte for byte (on another seat's turn the
// computer plays on and saves its own turns there); and once a game is on
// the table, each card of the decks lies there exactly once.
#include "engine/open_files.h"
#include "engine/state.h"
#include "records/move_log.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/state.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_game.h"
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
    const QString path = eng.DataFolder + (moveLog ? "~tempmoves.sav" : "backup.sav");
    grisk_fuzz::WriteFile(path, bytes);

    const QByteArray slot = grisk_fuzz::StoredBytes(path, kSavedGameRecordLength, recs.CurrentSlot);
    const SavedGameRecord saved = SavedGameRecord::decode(slot);
    const bool playable = slot.size() == kSavedGameRecordLength && PlayableSavedGame(saved);
    if (playable)
        grisk_fuzz::Expect(saved.encode() == slot, "a saved game the table takes encodes again byte for byte");

    bool restored = false;
    if (moveLog) {
        if (!OpenMoveLog(true)) return;
        restored = RestoreSavedGame(kMoveLogFile);
        OpenMoveLog(false);
    } else {
        if (!BackupFile().open(path, kSavedGameRecordLength)) return;
        restored = RestoreSavedGame(kSavedGamesFile);
        BackupFile().close();
        if (restored && saved.Pturn == 1)
            for (int autoSave : {11, 12})
                grisk_fuzz::Expect(grisk_fuzz::StoredBytes(path, kSavedGameRecordLength, autoSave) == slot,
                                   "a slot restored on the human's turn is the turn's auto-save byte for byte");
    }
    grisk_fuzz::Expect(!restored || playable, "only a game the table takes is restored");
    if (restored) grisk_fuzz::CountCards("after a restore");
}
