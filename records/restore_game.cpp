// A saved game put back on the table: the mirror of BuildSaveRecord.
#include "engine/cards.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/general.h"
#include "engine/internet_link.h"
#include "engine/open_files.h"
#include "engine/piles.h"
#include "engine/player_record.h"
#include "engine/program_sound.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "platform/vb.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/stats.h"
#include "records/state.h"

namespace grisk {

namespace {

constexpr int kSoundRestoreSlot = 121;
constexpr int kSoundRestoreLog = 117;
constexpr int kRunPanel = 2;

// A card put back on the table counts as seen for the card counter.
void markSeen(int cardNo) {
    if (eng.Deck.inRange({2, cardNo}) && cardNo > 0) eng.Deck(2, cardNo) = 1;
}

void takeSeat(const SavedGameRecord& r, int seat, PlayerRecord& rec) {
    const int j = seat - 2;
    for (int f = 0; f <= 1; ++f) {
        for (int i = 1; i <= 26; ++i) rec.Side(f, i) = r.Side(f, i, seat);
        for (int s = 1; s <= 10; ++s) rec.Slots(f, s) = r.Slots(f, s, seat);
        for (int p = 1; p <= 4; ++p)
            for (int d = 1; d <= 30; ++d) rec.Hold(f, p, d) = r.SeatHold(j + 3 * f, p, d);
    }
    rec.RecSideCount = r.SeatSideCount(seat);
    rec.RecSideShape = r.SeatSideShape(seat);
    rec.WildSide = r.WildCounter(seat, 0);
    rec.WildHand = r.WildCounter(seat, 1);
    for (int p = 1; p <= 4; ++p) {
        rec.HoldTable(p, 1) = r.SeatHoldCount(j, p);
        rec.HoldTable(p, 2) = r.SeatHoldRun(j, p);
    }
    for (int s = 1; s <= 10; ++s) markSeen(rec.Slots(0, s));
}

void takeRecord(const SavedGameRecord& r) {
    eng.NoWildAce = r.NoWildAce != 0;
    eng.OppSideCount = r.OppSideCount;
    eng.SideCount = r.SideCount;
    eng.OppSideShape = r.OppSideShape;
    eng.SideShape = r.SideShape;
    eng.StockCount = r.StockCount;
    eng.UsedCount = r.UsedCount;
    eng.HandCount = r.HandCount;
    for (int f = 0; f <= 1; ++f) {
        for (int i = 1; i <= eng.TotalCards; ++i) {
            eng.Deck(f, i) = r.Deck(f, i);
            eng.Used(f, i) = r.Used(f, i);
        }
        for (int i = 1; i <= 26; ++i) eng.PlayerSide(f, i) = r.Side(f, i, 1);
        for (int s = 1; s <= 10; ++s) eng.PlayerSlots(f, s) = r.Slots(f, s, 1);
        for (int c = 1; c <= eng.NumCenters; ++c)
            for (int k = 1; k <= 12; ++k) eng.CenterPile(f, c, k) = r.CenterPile(f, c, k);
        for (int p = 1; p <= 4; ++p)
            for (int d = 1; d <= 30; ++d) eng.PlayerHold(f, p, d) = r.PlayerHold(f, p, d);
    }
    for (int c = 1; c <= eng.NumCenters; ++c) {
        eng.CenterCount(c) = r.CenterCount(c);
        for (int k = 1; k <= eng.CenterCount(c) && k <= 12; ++k) markSeen(eng.CenterPile(0, c, k));
    }
    for (int i = 1; i <= eng.UsedCount && i <= eng.TotalCards; ++i) markSeen(eng.Used(0, i));
    for (int s = 1; s <= 10; ++s) markSeen(eng.PlayerSlots(0, s));
    eng.PlayerWildSide = r.WildCounter(1, 0);
    eng.PlayerWildHand = r.WildCounter(1, 1);
    for (int p = 1; p <= 4; ++p) eng.PlayerHoldCount(p) = r.PlayerHoldCount(p);
    for (int seat = 2; seat <= eng.NumPlayers; ++seat) takeSeat(r, seat, SeatRecord(seat));
    eng.Pturn = r.Pturn;
    WhosOnFirst();
}

// The human's run of the turn on its status-bar panel: shown again after
// a restart or an undo, emptied (with the panel after it) for a replay.
void showRuns() {
    if (eng.UndoRequested || eng.KeyRestartTurn) {
        TheDisplay().ShowRunText(kRunPanel, 1);
    } else if (eng.ReplayMode) {
        TheDisplay().ClearRunPanels(kRunPanel);
    }
}

}  // namespace

bool RestoreSavedGame(int FileNo) {
    InternetLink& link = TheInternetLink();
    recs.SetupPlayers = eng.NumPlayers;
    recs.SetupCenters = eng.NumCenters;
    eng.SkipGameSave = false;
    const bool restartOrUndo = eng.KeyRestartTurn || eng.UndoRequested || eng.ReplayMode;

    // The whole record is checked before anything of it is taken.
    vb::RecordFile& file = FileNo == kMoveLogFile ? MoveLogFile() : BackupFile();
    SavedGameRecord saved;
    QByteArray bytes;
    if (!file.isOpen() || file.read(recs.CurrentSlot, bytes) != vb::ReadStatus::Ok) return false;
    saved = SavedGameRecord::decode(bytes);
    if (!PlayableSavedGame(saved)) return false;
    // An undo goes back to a move of the player's own turn (the only turn
    // the move log keeps) and brings the turn's runs back from the title:
    // a record of another seat's turn, or a title whose runs no turn can
    // have, makes the record damaged.
    std::array<int, 6> runs{};
    if (eng.UndoRequested && (saved.Pturn != 1 || !TitleRuns(saved.Title, runs))) return false;
    if (link.Online() && !link.CanPlaySavedGame(saved.NumPlayers, saved.NumCenters)) {
        eng.SkipGameSave = true;
        return false;
    }

    if (!restartOrUndo) TheDisplay().StatusBar_Clear();
    TheDisplay().ShowMessageLine(QString());
    TheDisplay().ShowRemark(QString());
    recs.SaveRecord = saved;
    eng.SideOption = saved.SideOption == 0 ? 19 : saved.SideOption;
    eng.ForcedCards = saved.ForcedCards;
    if (recs.SoundLevel != 2 && !eng.TutorialOn)
        PlayProgramSound(FileNo == kSavedGamesFile && !eng.KeyRestartTurn ? kSoundRestoreSlot : kSoundRestoreLog);
    if (saved.NumPlayers != eng.NumPlayers || saved.NumCenters != eng.NumCenters) {
        eng.NumPlayers = saved.NumPlayers;
        eng.NumCenters = saved.NumCenters;
        if (!CentreArraysHold(eng.NumCenters)) SizeCentreArrays(eng.NumCenters);
        TheDisplay().ArrangeForPlayers(eng.NumPlayers, eng.NumCenters);
    }
    eng.TotalCards = 52 * eng.NumPlayers;
    ResetTableDisplay();
    TheDisplay().SizeCardTemplates();

    takeRecord(saved);
    if (eng.UndoRequested) {
        for (int s = 2; s <= 6; ++s)
            if (eng.PlayerSlots(1, s) == 0) TheDisplay().SetPileShown(PileRow::Seat1, s, false);
        RunsFromTitle(saved.Title);
    }
    showRuns();
    // The auto-save of the turn is the game restored. A record of the move
    // log stays where it is: the turn's start is in the saved games, and
    // the log's own records are the moves an undo goes back through.
    if (FileNo == kSavedGamesFile && !eng.KeyRestartTurn) {
        const QByteArray again = saved.encode();
        if (!file.write(11, again) || !file.write(12, again)) qWarning("The restored game could not be kept");
    }
    // The title the peers are told, without the mark of a game saved online.
    if (link.SavedGameReceived())
        eng.MsgText = vb::Trim(saved.Title.startsWith(QLatin1String("^^")) ? saved.Title.mid(2) : saved.Title);

    if (!link.Online()) {
        TheDisplay().ShowStackShapes(true);
        TheDisplay().RedrawTable();
    }
    eng.GameRestored = true;
    // The held card's picture is shown while two cards or more are left
    // (an undo may bring back a pile whose last card but one took it away).
    if (eng.SideCount != 1) TheDisplay().SetHoldImagePicture();
    TheDisplay().ShowHoldImage(eng.SideCount != 1);
    ShowRulesSummary();
    TheDisplay().UpdateCardCounter();
    const bool undo = eng.UndoRequested;
    eng.ReplayMode = false;
    ExchangePlayerRecord(eng.Player2, false);
    TheDisplay().WildUpdate();
    // The move log starts again from the game restored, so that an undo
    // never reaches a move of the game that was on the table before.
    if (!eng.KeyRestartTurn && !undo && recs.AutoSaveOn) {
        eng.MoveLogPos = 1;
        BuildSaveRecord();
        WriteMoveLogRecord(1);
    }
    if (undo && TheDisplay().PileInfoShown() && eng.InfoHold == 0) TheDisplay().RefreshPileInfo(QString());

    const bool mine = eng.Pturn == 1;
    TheDisplay().ShowMessageLine(mine ? QStringLiteral("It's still your turn.\n") : QStringLiteral("It's NOT your turn.\n"));
    TheDisplay().ShowTurnMarkers(mine, !mine);
    if (!mine && !link.Online()) Pause(1.5);
    if (link.SavedGameReceived()) {
        // A game sent to the peers waits for the Deal button.
        if (!mine) {
            eng.RecountHand = 1;
            eng.TurnStart = 0;
        }
    } else if (mine) {
        EnablePileRange(true, 1, 10);
        eng.TurnStart = 1;
        eng.RecountHand = 0;
    } else {
        eng.RecountHand = 1;
        eng.TurnStart = 0;
        ComputerTurn();
    }
    return true;
}

}  // namespace grisk
