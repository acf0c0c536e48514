#include "engine/display.h"
#include "engine/end_turn.h"

#include <vector>

#include "engine/cards.h"
#include "engine/general.h"
#include "engine/internet_link.h"
#include "engine/player_move.h"
#include "engine/program_sound.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "platform/msgbox.h"
#include "records/stats.h"
#include "records/state.h"

namespace grisk {

namespace {

constexpr int kHoldPileFull = 30;  // cards under the top of a full hold pile
constexpr int kWhite = 0xFFFFFF;
constexpr int kDiscardOnlyBit = 4;

bool isHand(int slot) { return slot >= 2 && slot <= 6; }
bool isHold(int slot) { return slot >= 7 && slot <= 10; }

// The dragged picture goes back to its home.
void cardHome() { TheDisplay().ReturnCardHome(eng.SourceSlot); }

bool someCentreAt(int count) {
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (eng.CenterCount(c) == count) return true;
    return false;
}

// The first of the slots the forced rules look at whose rank is v: the
// pay-off top, the hand (only the discard with bit 4), the hold tops.
bool forcedCardFound(int v) {
    std::vector<int> looked{1};
    if ((eng.ForcedCards & kDiscardOnlyBit) == 0)
        looked.insert(looked.end(), {2, 3, 4, 5, 6});
    else
        looked.push_back(eng.SourceSlot);
    looked.insert(looked.end(), {7, 8, 9, 10});
    for (int s : looked)
        if (eng.PlayerSlots(1, s) == v) return true;
    return false;
}

// The forced rule the discard breaks: "Ace", "Two", or "" for none.
QString brokenForcedRule() {
    if (eng.ForcedCards == 0) return QString();
    if ((eng.ForcedCards & 1) != 0 && someCentreAt(0) && forcedCardFound(1)) return QStringLiteral("Ace");
    if ((eng.ForcedCards & 2) != 0 && someCentreAt(1) && forcedCardFound(2)) return QStringLiteral("Two");
    return QString();
}

void refuseFullPile() {
    TheDisplay().ShowMessageLine(QStringLiteral("That HOLD pile is too full. PICK ANOTHER PILE!"));
    PlayProgramSound(kSoundRefused);
    cardHome();
    EnablePileRange(true, 1, 10);
}

// The card of SourceSlot onto hold pile DropSlot, on the table and in the piles.
void discard() {
    const int s = eng.SourceSlot;
    const int d = eng.DropSlot;
    const int p = d - 6;
    if (recs.DeckStyle < 6) TheDisplay().SetPileBackColor(PileRow::Seat1, d, kWhite);
    TheDisplay().DrawCard(PileRow::Seat1, d, eng.PlayerSlots(0, s), 4);
    TheDisplay().ClearPile(PileRow::Seat1, s);
    cardHome();
    if (eng.PlayerSlots(1, d) != 0) {
        eng.PlayerHoldCount(p) += 1;
        for (int fld : {0, 1}) eng.PlayerHold(fld, p, eng.PlayerHoldCount(p)) = eng.PlayerSlots(fld, d);
        TheDisplay().ShowPileOutline(PileRow::Seat1, d, true, p);
    }
    for (int fld : {0, 1}) {
        eng.PlayerSlots(fld, d) = eng.PlayerSlots(fld, s);
        eng.PlayerSlots(fld, s) = 0;
    }
    NoteCardsMoved();
}

// The turn passes to the next seat of the round.
void passTurn() {
    eng.MoveLogPos = 0;
    eng.TurnIndex += 1;
    if (eng.TurnIndex > eng.NumPlayers) eng.TurnIndex = 1;
    eng.TurnStart = 0;
    eng.Pturn = eng.SeatOrder(eng.TurnIndex);
    eng.HandCount = kHandSize;
}

}  // namespace

void Player_EndTurn() {
    const bool busy = eng.HumanMoveBusy || eng.GameBusy;
    if (eng.Pturn != 1 || busy || !isHand(eng.SourceSlot) || !isHold(eng.DropSlot) ||
        eng.PlayerSlots(1, eng.SourceSlot) == 0) {
        // No discard can be made: the card goes home and the piles that the
        // drop locked are free again (unless a move of the human's, a deal
        // or the others' turns still run and hold them).
        if (isHand(eng.SourceSlot)) cardHome();
        if (!busy) EnablePileRange(true, 1, 10);
        return;
    }
    const int drop = eng.DropSlot;  // kept: a press meanwhile sets DropSlot
    {
        // The discard is the human's move until the turn passes; from then
        // on the human's piles answer presses again (the pay-off card and
        // the hold piles: rule message 3, the pile-information window).
        HumanMoveGuard move(2);
        TheDisplay().ShowMessageLine(QStringLiteral(" "));
        if (!TheInternetLink().Online()) TheDisplay().ShowRemark(QStringLiteral(" "));

        const int p = eng.DropSlot - 6;
        if (eng.PlayerHoldCount(p) >= kHoldPileFull) {
            refuseFullPile();
            return;
        }
        const QString rule = brokenForcedRule();
        if (!rule.isEmpty()) {
            PlayerGoBack(rule);
            return;
        }

        discard();
        if (TheInternetLink().Online()) {
            Move_Transmit_Done();
            if (!TheInternetLink().Online()) return;
        } else {
            Pause(0.75);
        }
        if (TheDisplay().PileInfoShown(0, drop) && eng.InfoHold == 0) TheDisplay().RefreshPileInfo(QString());
        StatsCk(1, 2);
    }

    passTurn();
    TheDisplay().ShowTurnMarkers(false, true);
    EnablePileRange(true, 7, 10);
    eng.HumanMissedMove = PlayerMissedMove();
    ComputerTurn();
}

void PlayerGoBack(const QString& WhichRule) {
    vb::MsgBox("Forced " + WhichRule + " rule is in effect. You must play your " + WhichRule, vb::vbInformation,
               QStringLiteral("Rule Enforced"));
    cardHome();
    EnablePileRange(true, 1, 10);
}

bool PlayerMissedMove() {
    const int top = eng.PlayerSlots(1, 1);
    if (top == kKing) return false;
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (top == eng.CenterCount(c) + 1) return true;
    return false;
}

void Move_Transmit_PlayCard() { TheInternetLink().SendPlayCard(); }

void Move_Transmit() { TheInternetLink().SendMove(); }

void Move_Transmit_Done() { TheInternetLink().SendTurnEnd(); }

}  // namespace grisk
