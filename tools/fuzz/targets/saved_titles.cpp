// The titles of the saved games: the slots of "backup.sav" listed by their
// stored titles as Save and Restore list them, one chosen in the window as
// the player chooses it, and the game saved into it under a title typed or
// put back on the table; and the titles of the move log, whose numbers an
// undo takes back as the turn's runs.
//
// Input: the mode byte, a seed byte for the deal, then the mode's bytes.
//  - The save window (mode bit 0 clear): for each slot 1..11 a kind byte
//    and, for a slot that holds a game, its title as stored (the bytes up
//    to a line feed); a damaged game takes four more bytes, the word it
//    changes and its new value. The rest is the title typed into a slot to
//    save. The mode byte's other bits: Save or Restore, Cancel, the slot.
//  - The undo (mode bit 0 set): the title typed when the game is saved
//    (up to a line feed), the moves the player makes, then the title the
//    move log stores for the last of them (mode bit 1) and a word of that
//    record changed (mode bit 2, four bytes), and the undos asked for; the
//    restart of the turn at the end.
//
// Checks: a game restored is the stored record on the table, every card of
// the decks once, and the auto-save takes the record's bytes as they were
// read; a game saved is the table under the title typed, its deal beside it
// and no other record touched, and it restores; a refusal changes neither
// the table nor the file. An undo to a record the program wrote always
// succeeds and brings back the table and the runs before the move, every
// card once, the player still to move; one the input changed either does
// that with the runs of its title, or is refused as damaged: told, with the
// table, the runs, the log and its place as they were. A restart of the
// turn puts the turn's auto-save back.
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/open_files.h"
#include "engine/restart_turn.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/vb.h"
#include "records/frm_save.h"
#include "records/move_log.h"
#include "records/record_fields.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/state.h"
#include "opponent/greedy_seat.h"
#include "shell/menu_commands.h"
#include "shell/saved_game_commands.h"
#include "table/status_bar.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

void expect(bool ok, const char* what) {
    if (!ok) grisk_fuzz::Finding(QString::fromLatin1(what));
}

// A record as the table can give it back: without the title, the loaded
// seat's copy of its pay-off count and shape, and the spans that nothing
// writes.
SavedGameRecord untitled(SavedGameRecord r) {
    const SavedGameRecord blank;
    r.Title.clear();
    r.OppSideCount = r.OppSideShape = 0;
    r.Unused1 = blank.Unused1;
    r.Unused2 = blank.Unused2;
    return r;
}

// The table as a saved game keeps it.
SavedGameRecord tableNow() {
    const SavedGameRecord kept = recs.SaveRecord;
    recs.SaveRecord = SavedGameRecord{};
    BuildSaveRecord();
    const SavedGameRecord r = recs.SaveRecord;
    recs.SaveRecord = kept;
    return untitled(r);
}

QByteArray storedBytes(int n) {
    QByteArray bytes;
    BackupFile().read(n, bytes);
    return bytes;
}

QByteArray fileBytes() {
    QFile f(BackupFile().path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The record at n of a whole file's bytes (zeros past its end).
QByteArray recordOf(const QByteArray& file, int n) {
    QByteArray r = file.mid(static_cast<qsizetype>(n - 1) * kSavedGameRecordLength, kSavedGameRecordLength);
    return r + QByteArray(kSavedGameRecordLength - r.size(), '\0');
}

bool boxShown(const QString& prompt) {
    for (const vb::ShownBox& b : vb::msgbox_script::shown())
        if (b.prompt == prompt) return true;
    return false;
}

// The player's turn of a two-player game dealt by the New Game command,
// with the saved games and the move log open.
bool dealGame(int seed) {
    grisk_fuzz::UseScratchFolders(true);
    eng.Player2.Name = QStringLiteral("Grisk");
    recs.OppName = QStringLiteral("Grisk");
    if (!BackupFile().open(eng.DataFolder + "backup.sav", kSavedGameRecordLength, vb::RecordFile::Mode::OpenOrCreate))
        return false;
    OpenMoveLog(true);
    vb::Randomize(static_cast<uint64_t>(1000 + seed));
    MenuGameCommand(0);
    grisk_fuzz::CountCards("the deal");
    return eng.Pturn == 1;
}

// A damaged game: one 16-bit word of the record changed, as the input says.
void changeWord(grisk_fuzz::Input& in, QByteArray& bytes) {
    const int high = in.byte();
    const int word = (high << 8 | in.byte()) % (kSavedGameRecordLength / 2);
    bytes[2 * word] = static_cast<char>(in.byte());
    bytes[2 * word + 1] = static_cast<char>(in.byte());
}

// The slots whose game the input changed beyond its title (places the
// table may not use among them, which a restore does not give back).
using ChangedSlots = std::array<bool, kAutoSaveSlot + 2>;

// Stores slots 1..11 as the input gives them; false when a record could
// not be written.
bool storeSlots(grisk_fuzz::Input& in, const SavedGameRecord& game, ChangedSlots& changed) {
    for (int slot = 1; slot <= kAutoSaveSlot; ++slot) {
        const int kind = in.choose(4);
        if (kind == 0) continue;  // an empty slot (zeros, or past the end)
        SavedGameRecord r = game;
        r.Title = QString::fromLatin1(in.takeLine());
        QByteArray bytes;
        try {
            bytes = r.encode();
        } catch (const vb::Error&) {
            return false;
        }
        if (kind == 3) {
            changed[static_cast<std::size_t>(slot)] = true;
            changeWord(in, bytes);
        }
        if (!BackupFile().write(slot, bytes)) return false;
    }
    return true;
}

// True when the game came back.
bool restoreChecks(int clicked, bool cancel, const ChangedSlots& changed = {}) {
    const SavedGameRecord before = tableNow();
    const QByteArray file = fileBytes();
    vb::forms::queueModalAction("frmSave", [clicked, cancel](vb::Form& w) {
        auto& save = static_cast<FrmSave&>(w);
        vb::UserClicks(save.Text1(clicked));
        vb::UserClicks(cancel ? save.Command2 : save.cmdSave);
    });
    const bool restored = RestoreGameCommand();
    vb::forms::clearModalActions();
    if (!restored) {
        expect(tableNow() == before, "a refused restore changed the table");
        expect(fileBytes() == file, "a refused restore wrote to backup.sav");
        grisk_fuzz::CountCards("a refused restore");
        return false;
    }
    grisk_fuzz::CountCards("the restore");
    const int slot = recs.CurrentSlot;
    const QByteArray read = recordOf(file, slot);
    const SavedGameRecord game = SavedGameRecord::decode(read);
    const bool asWritten =
        slot < 1 || slot >= static_cast<int>(changed.size()) || !changed[static_cast<std::size_t>(slot)];
    // The player's game is on the table as it was saved, and becomes the
    // turn's auto-save byte for byte (another seat's plays on at once).
    if (game.Pturn == 1) {
        if (asWritten) expect(tableNow() == untitled(game), "the table is not the game restored");
        expect(storedBytes(11) == read && storedBytes(12) == read, "the auto-save is not the record as read");
    }
    return true;
}

void saveChecks(int clicked, bool cancel, const QString& typed) {
    const SavedGameRecord before = tableNow();
    const QByteArray file = fileBytes();
    vb::forms::queueModalAction("frmSave", [clicked, cancel, typed](vb::Form& w) {
        auto& save = static_cast<FrmSave&>(w);
        vb::UserClicks(save.Text1(clicked));
        vb::UserTypes(save.Text1(clicked), typed);
        vb::UserClicks(cancel ? save.Command2 : save.cmdSave);
    });
    // A Cancel after a slot was picked asks whether to save: No.
    if (cancel) vb::msgbox_script::pushAnswer(vb::vbNo);
    MenuGameCommand(3);
    vb::forms::clearModalActions();
    expect(tableNow() == before, "saving changed the table");
    const QByteArray after = fileBytes();
    if (after == file) return;  // nothing chosen
    const int slot = recs.CurrentSlot;
    expect(slot >= 1 && slot <= kSaveSlots, "a save wrote outside the slots");
    const int records = static_cast<int>(std::max(after.size(), file.size()) / kSavedGameRecordLength) + 1;
    for (int n = 1; n <= records; ++n)
        if (n != slot && n != slot + kDealCopyOffset && recordOf(after, n) != recordOf(file, n))
            grisk_fuzz::Finding("the save wrote record " + QString::number(n) + " beside slot " + QString::number(slot));
    expect(recordOf(after, slot + kDealCopyOffset) == recordOf(file, kDealtGameRecord),
           "the slot's deal is not the game as dealt");
    const SavedGameRecord saved = SavedGameRecord::decode(recordOf(after, slot));
    expect(untitled(saved) == before, "the slot does not hold the table");
    if (FitsStoredText(recs.SaveName) && !recs.SaveName.contains(QChar(0)))
        expect(StoredText(saved.Title) == vb::Trim(recs.SaveName), "the slot's title is not the one typed");

    // The game saved comes back, unless the window refuses the slot as an
    // Internet game's and says so.
    vb::msgbox_script::clearShown();
    if (!restoreChecks(slot, false))
        expect(boxShown(QStringLiteral("Saved Internet games can only be restored online from the Internet Menu.")),
               "a game saved here did not restore");
}

std::array<int, 6> turnRuns() {
    std::array<int, 6> runs{};
    for (int c = 0; c <= 5; ++c) runs[static_cast<std::size_t>(c)] = recs.BestRun(1, c);
    return runs;
}

QByteArray moveLogBytes() {
    QFile f(MoveLogFile().path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void undoChecks(grisk_fuzz::Input& in, bool storedTitle, bool damaged) {
    // The game saved under a title typed: the move log's titles start
    // with its first word.
    const QString typed = QString::fromUtf8(in.takeLine());
    vb::forms::queueModalAction("frmSave", [typed](vb::Form& w) {
        auto& save = static_cast<FrmSave&>(w);
        vb::UserClicks(save.Text1(1));
        vb::UserTypes(save.Text1(1), typed);
        vb::UserClicks(save.cmdSave);
    });
    SaveGameCommand();
    vb::forms::clearModalActions();
    if (eng.Pturn != 1 || eng.MoveLogPos != 1) return;

    // The player's moves; before[p] the table and runs at move log place p.
    std::vector<SavedGameRecord> tables{SavedGameRecord{}, tableNow()};
    std::vector<std::array<int, 6>> runs{{}, turnRuns()};
    const int moves = 1 + in.choose(4);
    for (int m = 0; m < moves && eng.Pturn == 1; ++m) {
        if (!GreedyPlayOne()) break;
        grisk_fuzz::CountCards("a move");
        if (eng.Pturn != 1 || eng.MoveLogPos != static_cast<int>(tables.size())) return;
        tables.push_back(tableNow());
        runs.push_back(turnRuns());
    }
    if (eng.MoveLogPos < 2) return;
    if (storedTitle || damaged) {
        // The record an undo goes back to, as stored: its title, a word of it.
        QByteArray bytes;
        MoveLogFile().read(eng.MoveLogPos - 1, bytes);
        SavedGameRecord r = SavedGameRecord::decode(bytes);
        if (storedTitle) r.Title = QString::fromLatin1(in.takeLine().left(kSavedGameTitleLength));
        bytes = r.encode();
        if (damaged) changeWord(in, bytes);
        if (!MoveLogFile().write(eng.MoveLogPos - 1, bytes)) return;
    }

    const int undos = 1 + in.choose(4);
    for (int u = 0; u < undos && eng.MoveLogPos >= 2; ++u) {
        const int pos = eng.MoveLogPos;
        QByteArray bytes;
        MoveLogFile().read(pos - 1, bytes);
        const SavedGameRecord stored = SavedGameRecord::decode(bytes);
        std::array<int, 6> titleRuns{};
        const bool titleSound = TitleRuns(stored.Title, titleRuns);
        // A record the input changed may be refused; one the program wrote
        // never is.
        const bool changed = u == 0 && (storedTitle || damaged);
        const SavedGameRecord table = tableNow();
        const std::array<int, 6> runsBefore = turnRuns();
        const QByteArray log = moveLogBytes();
        vb::msgbox_script::clearShown();
        StatusBar1_PanelClick(kPanelUndo);
        grisk_fuzz::CountCards("an undo");
        expect(!eng.UndoRequested, "an undo was left standing");
        if (eng.MoveLogPos != pos - 1) {
            expect(changed, "an undo to a move the program logged was refused");
            expect(eng.MoveLogPos == pos, "a damaged record moved the undo's place");
            expect(tableNow() == table && turnRuns() == runsBefore, "a damaged record changed the table or the runs");
            expect(moveLogBytes() == log, "a damaged record was written over");
            expect(!vb::msgbox_script::shown().empty(), "a damaged record was not told");
            return;
        }
        expect(titleSound && PlayableSavedGame(stored), "an undo took a damaged record");
        expect(eng.Pturn == 1, "an undo gave the turn away");
        if (!damaged || u > 0)
            expect(tableNow() == tables[static_cast<std::size_t>(pos - 1)], "an undo did not bring the table back");
        expect(turnRuns() == titleRuns, "an undo did not take the title's runs");
        if (!storedTitle || u > 0)
            expect(turnRuns() == runs[static_cast<std::size_t>(pos - 1)], "an undo did not bring the runs back");
    }

    // The turn from its start again: the auto-save the turn began with.
    const QByteArray autoSaves[] = {storedBytes(11), storedBytes(12)};
    eng.KeyRestartTurn = true;
    recs.CurrentSlot = 0;
    RestartTurn();
    grisk_fuzz::CountCards("a restart of the turn");
    if (recs.CurrentSlot == 11 || recs.CurrentSlot == 12) {
        const SavedGameRecord start = SavedGameRecord::decode(autoSaves[recs.CurrentSlot - 11]);
        if (start.Pturn == 1 && PlayableSavedGame(start))
            expect(tableNow() == untitled(start), "a restart did not bring the turn's start back");
    }
}

}  // namespace

GRISK_FUZZ_TARGET(saved_titles) {
    grisk_fuzz::Input in(input);
    const int mode = in.byte();
    if (!dealGame(in.byte())) {
        // No turn of the player's to work on.
    } else if ((mode & 1) != 0) {
        undoChecks(in, (mode & 2) != 0, (mode & 4) != 0);
    } else {
        // The game as the auto-save keeps it is every slot's game.
        ChangedSlots changed{};
        if (storeSlots(in, SavedGameRecord::decode(storedBytes(14)), changed)) {
            const bool cancel = (mode & 4) != 0;
            const int clicked = 1 + (mode >> 3) % kAutoSaveSlot;
            if ((mode & 2) != 0)
                saveChecks(clicked, cancel, QString::fromUtf8(in.rest()));
            else
                restoreChecks(clicked, cancel, changed);
        }
    }
    OpenMoveLog(false);
    BackupFile().close();
}
