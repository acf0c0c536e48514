// The end of a computer's or a remote player's turn.
#include "engine/cards.h"
#include "engine/display.h"
#include "engine/general.h"
#include "engine/internet_link.h"
#include "engine/piles.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "opponent/computer.h"
#include "opponent/state.h"
#include "platform/sound.h"
#include "records/saved_games.h"
#include "records/state.h"
#include "records/stats.h"

namespace grisk {

namespace {

QString turnOverCaption() {
    if (TheInternetLink().Online()) return eng.TurnName + "'s turn is over...";
    if (eng.NumPlayers == 2) return QStringLiteral("I'll drop a card now...\n     My Turn is over.");
    return eng.TurnName + " will drop\n a card now...\n" + eng.TurnName + "'s turn is over.";
}

bool hasDiscard() {
    const int s = eng.TargetCenter;
    return opp.MoveSlot >= 1 && opp.MoveSlot <= 4 && s >= 2 && s <= 6 && eng.OppSlots(1, s) != 0;
}

// The discard leaves hand place `from` for hold slot s. The hold pile took
// it already: until the hand lets it go it lies in two places.
void takeDiscard(int from, int s) {
    for (int f : {0, 1}) {
        eng.OppSlots(f, s) = eng.OppSlots(f, from);
        eng.OppSlots(f, from) = 0;
    }
    eng.HandCount -= 1;
    NoteCardsMoved();
}

// The discard's way from hand place `from` to hold slot s on the table.
void showDiscard(PileRow owner, int from, int s) {
    TheDisplay().UpdateCardCounter();
    const int card = eng.OppSlots(0, s);
    TheDisplay().RaisePile(owner, from);
    TheDisplay().DrawCard(owner, from, card, 1);
    Pause(eng.CompDelay);
    if (eng.OppHoldTable(s - 6, 1) > 1) TheDisplay().ShowPileOutline(owner, s, true, s - 6);
    if (TheDisplay().PileInfoShown(eng.Pturn) && eng.InfoPile == s) TheDisplay().RefreshPileInfo(eng.TurnName);
    TheDisplay().ClearPile(owner, from);
    TheDisplay().DrawCard(owner, s, 0, 4);
    Pause(eng.CompDelay);
    TheDisplay().DrawCard(owner, s, card, 0);
}

// The turn comes back to the human at this machine.
void humanTurnStarts() {
    TheDisplay().ShowMessageLine(QStringLiteral("\n\n     It's your turn..."));
    if (eng.TurnStart == 0)
        Deal_Players(PileRow::Seat1, eng.PlayerSlots);
    else
        eng.TurnStart = 0;
    if (eng.Pturn == 0) return;  // another machine's line in the refill ended the game
    if (recs.AutoSaveOn) {
        recs.TurnCount += 1;
        AutoSaveGame();
        eng.MoveLogPos = 1;
        BuildSaveRecord();
        WriteMoveLogRecord(1);
    }
}

}  // namespace

void Move_End_Turn(PileRow CardOwner) {
    // The discard leaves the hand before anything else can run (another
    // machine's line in a pause may end the game and offer it for saving).
    const bool discarded = hasDiscard();
    const int s = discarded ? opp.MoveSlot + 6 : 0;
    const int from = eng.TargetCenter;
    if (discarded) {
        opp.MoveSlot = s;
        takeDiscard(from, s);
    }
    TheDisplay().ShowMessageLine(turnOverCaption());
    Pause(TheInternetLink().Online() ? 0.1 : eng.CompDelay / 2);
    if (discarded) showDiscard(CardOwner, from, s);

    if (TheInternetLink().Online()) {
        if (!TheInternetLink().TakeTurnOver()) return;
    } else {
        Pause(eng.CompDelay);
    }
    StatsCk(3, 4);
    GoUpdateOpponents();
    eng.HandCount = kHandSize;

    eng.TurnIndex += 1;
    if (eng.TurnIndex > eng.NumPlayers) eng.TurnIndex = 1;
    eng.Pturn = eng.SeatOrder(eng.TurnIndex);
    EnablePileRange(false, 7, 10);
    if (recs.SoundLevel != 2) {
        sound::PlayAsync(eng.SoundFiles(2));
        Pause(0.2);
    }
    Pause(eng.CompDelay);

    if (eng.Pturn == 1) humanTurnStarts();
    if (eng.StalemateState == 1) return;
    if (eng.StalemateState == 2) eng.StalemateState = 0;
    opp.NoReplan = 0;
    if (eng.Pturn == 1) {
        eng.HumanMissedMove = false;
        TheDisplay().ShowTurnMarkers(true, false);
        EnablePileRange(true, 1, 10);
    }
}

}  // namespace grisk
