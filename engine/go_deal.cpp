// The deal played out on the table: pay-off piles, the first player's
// announcement, the hands, the auto-save and the first turn.
#include "engine/cards.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/general.h"
#include "engine/internet_link.h"
#include "engine/piles.h"
#include "engine/player_record.h"
#include "engine/program_sound.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "platform/vb.h"
#include "records/saved_games.h"
#include "records/state.h"

namespace grisk {

namespace {

// Shows the top of a pay-off pile face up, without a sound, and counts the
// card as seen.
void showPayOffTop(PileRow pile, int cardNo) {
    TheDisplay().DrawCard(pile, 1, cardNo, 0);
    if (eng.Deck.inRange({2, cardNo})) eng.Deck(2, cardNo) = 1;
}

void showPayOffPiles() {
    TheDisplay().ShowStackShapes(true);
    showPayOffTop(PileRow::Seat2, eng.Player2.Side(0, eng.OppSideCount));
    showPayOffTop(PileRow::Seat1, eng.PlayerSide(0, eng.SideCount));
    TheDisplay().ShowHoldImage(true);
    if (eng.NumPlayers >= 3) showPayOffTop(PileRow::Seat3, eng.Player3.Side(0, eng.OppSideCount));
    if (eng.NumPlayers == 4) showPayOffTop(PileRow::Seat4, eng.Player4.Side(0, eng.OppSideCount));
}

// Another seat begins: its announcement, then its turn.
void otherSeatBegins(bool local) {
    ExchangePlayerRecord(SeatRecord(eng.Pturn), false);
    if (eng.TieCount != 0) {
        TheDisplay().ShowRemark(eng.TurnName + " won the toss --\nSo " + eng.TurnName + " goes FIRST!");
        if (recs.SoundLevel != 2) PlayProgramSoundToEnd(123);
        if (local) Pause(2);
    } else {
        if (eng.NumPlayers == 2)
            TheDisplay().ShowRemark("My " + vb::Str(eng.OppSlots(1, 1)) + " beats\nyour" +
                                   vb::Str(eng.PlayerSlots(1, 1)) + "\nSo I go FIRST!");
        else
            TheDisplay().ShowRemark(eng.TurnName + " has the highest card.\n" + eng.TurnName +
                                   " goes FIRST!");
        if (local) Pause(1.85);
    }
    Pause(eng.CompDelay);
    ComputerTurn();
}

void humanBegins() {
    TheDisplay().ShowRemark(QStringLiteral("\n\nYOU go first"));
    if (!eng.PlayerAvatar.isEmpty() && (TheInternetLink().Online() || eng.NumPlayers >= 3))
        TheDisplay().ShowAvatar(eng.PlayerAvatar);
    else if (eng.PlayerAvatar.isEmpty() && TheInternetLink().Online())
        TheDisplay().ClearAvatar();
    if (recs.AutoSaveOn) {
        eng.MoveLogPos = 1;
        BuildSaveRecord();
        WriteMoveLogRecord(1);
    }
    EnablePileRange(true, 1, 10);
    eng.Dragging = 0;
}

// The stock cannot fill every hand (a stock cut short, which only a fault
// leaves): no hand is dealt half, the player is told, and the game ends
// plainly, ready for the next deal.
void dealFailed(bool local) {
    ShowDealerError();
    eng.Pturn = 0;
    EnablePileRange(false, 1, 10);
    TheDisplay().ShowTurnMarkers(false, false);
    if (local) TheDisplay().ShowDealButton(true);
    eng.GameBusy = false;
}

}  // namespace

bool Deal_All() {
    const std::vector<int> order = DealOrder();
    const bool internet = TheInternetLink().Online();
    for (int slot = 2; slot <= 6; ++slot) {
        for (int seat : order) {
            if (internet && !TheInternetLink().Online()) return false;  // the Internet game ended meanwhile
            const bool dealt = seat == 1 ? DealCard(PileRow::Seat1, eng.PlayerSlots, slot, 5)
                                         : DealCard(SeatRow(seat), SeatRecord(seat).Slots, slot, 3);
            if (!dealt) return false;
        }
    }
    return true;
}

void GoDeal() {
    const bool local = !TheInternetLink().Online();
    eng.GameBusy = true;
    TheDisplay().ShowMessageLine(QStringLiteral(" "));
    if (local) TheDisplay().ShowRemark(QStringLiteral(" "));
    PlayProgramSound(121);

    showPayOffPiles();
    Pause(0.6);
    PlayProgramSound(118);

    if (eng.StockCount < kHandSize * eng.NumPlayers || !Deal_All()) {
        // An Internet game that ended while the cards flew has left a
        // local table already: nothing failed here.
        if (!local && !TheInternetLink().Online()) {
            eng.GameBusy = false;
            return;
        }
        dealFailed(local);
        return;
    }
    if (!local && !TheInternetLink().Online()) {
        eng.GameBusy = false;
        return;
    }
    AutoSaveGame();
    recs.TurnCount = 1;
    TheDisplay().StatusBar_Clear();
    TheDisplay().WildUpdate();
    TheDisplay().UpdateCardCounter();

    TheDisplay().ShowTurnMarkers(eng.Pturn == 1, eng.Pturn >= 2);

    if (eng.TieCount != 0) {
        TheDisplay().ShowMessageLine(QStringLiteral("It was a tie...\nWe flipped for it."));
        PlayProgramSoundToEnd(123);
        Pause(0.5);
    }
    if (eng.Quitting) return;

    if (eng.Pturn >= 2)
        otherSeatBegins(local);
    else
        humanBegins();
    eng.GameBusy = false;
}

}  // namespace grisk
