/*
 * Carries out the human's play of one card from a seat-1 pile onto a centre pile, then its
 * follow-up: remarks, sounds, transmission, clearing a full pile, refilling the hand and the
 * autosave record. Player_Move runs under a HumanMoveGuard, puts the card down with Add_Center,
 * and empties the source through takeFromSource, which may end the game. Hand_Sort moves one card
 * within a hand and redraws the span it touched. DrawOtherThan picks a random number that differs
 * from the previous pick, so remarks and sounds do not repeat back to back.
 */
#include "engine/display.h"
#include "engine/player_move.h"

#include "engine/cards.h"
#include "engine/end_turn.h"
#include "engine/game_end.h"
#include "engine/general.h"
#include "engine/internet_link.h"
#include "engine/piles.h"
#include "engine/player_record.h"
#include "engine/program_sound.h"
#include "engine/state.h"
#include "engine/tutorial_link.h"
#include "platform/eventwait.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/vb.h"
#include "records/remarks.h"
#include "records/saved_games.h"
#include "records/stats.h"
#include "records/state.h"

namespace grisk {

namespace {
constexpr int kWhite = 0xFFFFFF;

// Checked right after Move_Transmit; true stops the move before the pile is cleared or the hand
// refilled.
bool connectionEnded() {
    const InternetLink& net = TheInternetLink();
    return !net.Online() || net.GameInterrupted();
}

bool anyCentrePileEmpty() {
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (eng.CenterCount(c) == 0) return true;
    return false;
}


// The lowest seat whose pay-off top the pile's new value blocks; 0 for none.
int blockedSeat(int standing) {
    int seat = 0;
    // The checks run from seat 4 down to seat 2, so a later match overwrites an earlier one. For
    // example, if seats 2 and 4 both show the new count, seat 2 is kept.
    if (eng.NumPlayers == 4 && standing == eng.Player4.Slots(1, 1)) seat = 4;
    if (eng.NumPlayers > 2 && standing == eng.Player3.Slots(1, 1)) seat = 3;
    if (standing == eng.Player2.Slots(1, 1)) seat = 2;
    return seat;
}

// The blocked seat remarks on the play (local games only).
void blockingRemark(int c, int s) {
    const int standing = eng.CenterCount(c);
    const int seat = blockedSeat(standing);
    if (seat == 0) return;
    // No remark when the play merely started a pile while another centre pile still stands empty.
    if (standing == 1 && anyCentrePileEmpty()) return;
    PlayerRecord& rec = SeatRecord(seat);
    // Picks 1..10, never the remark shown last time.
    eng.LastBlockRemark = DrawOtherThan(eng.LastBlockRemark, 10, 1);
    if (!eng.NoComments) TheDisplay().ShowRemark(rec.RecComments(eng.LastBlockRemark));
    if (eng.NumPlayers > 2) {
        TheDisplay().ShowAvatar(rec.Avatar);
        eng.RestoreOwnAvatar = true;
    }
    waits::DoEvents();
    // Block sounds play only at sound level 0.
    if (recs.SoundLevel != 0) return;
    // A pay-off play uses sound 11; other sources draw from 7..10 while avoiding the last one.
    int soundNo = 11;
    if (s != 1) {
        eng.LastBlockSound = DrawOtherThan(eng.LastBlockSound, 4, 7);
        soundNo = eng.LastBlockSound;
    }
    // A full pile's sound plays synchronously, so it ends before the clearing that follows.
    if (standing == kFullPile)
        sound::PlaySync(rec.Sounds(soundNo));
    else
        sound::PlayAsync(rec.Sounds(soundNo));
}

// The source pile after its top was played; false when that was the last
// pay-off card and the game is over.
bool takeFromSource(int s, int c) {
    // Source s is 1 for the pay-off pile, 2..6 for hand places, and 7 and above for hold piles.
    if (s == 1) {
        eng.SideCount -= 1;
        // The already lowered SideCount indexes the next pay-off card. For example, 5 becomes 4,
        // and PlayerSide(·,4) becomes the top.
        for (int fld : {0, 1}) eng.PlayerSlots(fld, 1) = eng.PlayerSide(fld, eng.SideCount);
        if (eng.SideCount > 0) {
            eng.SideShape += 1;
            TheDisplay().HidePayOffShape(eng.SideShape);
        }
        if (eng.DragMove) {
            TheDisplay().ReturnCardHome(s);
            eng.DragMove = false;
        }
        // The last pay-off card ends the game here. Online, the move is reported done before
        // Game_End, and the caller learns of it through false.
        if (eng.SideCount == 0) {
            TheDisplay().SetPileShown(PileRow::Seat1, s, false);
            TheDisplay().DrawCard(PileRow::Centre, c, eng.CenterPile(0, c, eng.CenterCount(c)), 2);
            waits::DoEvents();
            if (TheInternetLink().Online()) Move_Transmit_Done();
            Game_End();
            return false;
        }
        if (eng.SideCount == 1) TheDisplay().ShowHoldImage(false);
        TheDisplay().SetPileBackColor(PileRow::Seat1, s, recs.PlainColor);
        TheDisplay().DrawCard(PileRow::Seat1, 1, 0, 0);
    } else if (s <= 6) {
        eng.PlayerSlots(0, s) = 0;
        eng.PlayerSlots(1, s) = 0;
        eng.HandCount -= 1;
        TheDisplay().ClearPile(PileRow::Seat1, s);
    } else {
        // For example, s 7 is hold pile 1. The card beneath (index under) becomes the top; with
        // none beneath, the slot takes PlayerHold(·,p,0) and the empty mark is drawn.
        const int p = s - 6;
        const int under = eng.PlayerHoldCount(p);
        for (int fld : {0, 1}) eng.PlayerSlots(fld, s) = eng.PlayerHold(fld, p, under);
        if (under > 0) {
            // The outline goes once the last card beneath comes up.
            if (under == 1) TheDisplay().ShowPileOutline(PileRow::Seat1, s, false, p);
            eng.PlayerHoldCount(p) -= 1;
            TheDisplay().DrawCard(PileRow::Seat1, s, eng.PlayerSlots(0, s), 2);
        } else {
            TheDisplay().DrawCard(PileRow::Seat1, s, 0, kEmptyMark);
        }
        if (TheDisplay().PileInfoShown() && eng.InfoPile == s) TheDisplay().RefreshPileInfo(QString());
    }
    return true;
}

// Remarks on the play and the next pay-off card turned up.
void afterThePlay(int s, int c) {
    const int standing = eng.CenterCount(c);
    const int sideTop = eng.PlayerSlots(1, 1);
    const bool king = eng.MoveCard(1) == kKing;
    // Dumbness is called when a card from outside the pay-off pile brought the centre pile to the
    // pay-off top's value.
    if (standing == sideTop && s != 1) Dumbness();
    if (standing == sideTop && s == 1) TheDisplay().ShowMessageLine(QStringLiteral("\nMurphy's Law strikes again!"));
    if (s == 1) {
        if (!(king && TheInternetLink().Online())) Pause(eng.CompDelay);
        const int top = eng.PlayerSide(0, eng.SideCount);
        TheDisplay().DrawCard(PileRow::Seat1, 1, top, 1);
        eng.Deck(2, top) = 1;
        TheDisplay().UpdateCardCounter();
    }
    if (eng.MoveCard(1) == sideTop && s != 1 && sideTop != kKing) Dumbness();
}
}  // namespace

// GameBusy is saved so the destructor can restore it. Piles from firstLocked to 10 are disabled
// here, but the guard never re-enables them; Player_Move does that at its end.
HumanMoveGuard::HumanMoveGuard(int firstLocked) : wasBusy_(eng.GameBusy) {
    eng.HumanMoveBusy = true;
    eng.GameBusy = true;
    EnablePileRange(false, firstLocked, 10);
}

HumanMoveGuard::~HumanMoveGuard() {
    eng.HumanMoveBusy = false;
    eng.GameBusy = wasBusy_;
}

void Player_Move() {
    // Refuses a play on another seat's turn, or a second play begun while one is still running,
    // for example during one of its pauses.
    if (eng.Pturn != 1 || eng.HumanMoveBusy) return;
    HumanMoveGuard move;
    const int s = eng.SourceSlot;
    const int c = eng.TargetCenter;

    if (!eng.DragMove) TheDisplay().AnimateCardMove(PileRow::Seat1, s, PileRow::Centre, c);
    StatsAdd(s, 1);
    // Add_Center reads MoveCard and TargetCenter, so MoveCard must be filled before it runs.
    eng.MoveCard(1) = eng.PlayerSlots(1, s);
    eng.MoveCard(0) = eng.PlayerSlots(0, s);
    Add_Center();
    eng.OutMoveFrom = s;
    eng.OutMoveTo = c;
    const bool king = eng.MoveCard(1) == kKing;
    if (king) {
        if (s == 1)
            eng.PlayerWildSide += 1;
        else
            eng.PlayerWildHand += 1;
        TheDisplay().WildUpdate();
    }

    // False means the game has ended, so none of the follow-up may run.
    if (!takeFromSource(s, c)) {
        // The game is over: the tutorial's step is done too.
        if (eng.TutorialOn) TheTutorialLink().PlayDone();
        return;
    }

    TheDisplay().DrawCard(PileRow::Centre, c, eng.CenterPile(0, c, eng.CenterCount(c)), 2);
    if (eng.DragMove) {
        TheDisplay().ReturnCardHome(s);
    } else {
        TheDisplay().SetPileShown(PileRow::Seat2, 0, false);
        if (s >= 7) TheDisplay().SetPileShown(PileRow::Seat1, s, true);
    }

    const bool complete = eng.CenterCount(c) == kFullPile;
    if (king) {
        if (recs.SoundLevel == 0) {
            sound::PlayAsync(eng.SoundFiles(1));
            if (complete || s == 1 || eng.HandCount == 0) Pause(0.75);
        } else if (complete) {
            Pause(eng.CompDelay);
        }
    }
    if (recs.DeckStyle < 6) TheDisplay().SetPileBackColor(PileRow::Centre, c, kWhite);

    afterThePlay(s, c);
    // Blocking remarks and their sounds are made only in local games.
    if (!TheInternetLink().Online()) blockingRemark(c, s);

    if (TheInternetLink().Online()) {
        // The move is sent before the pile is cleared or the hand refilled, so peers apply the
        // same steps in the same order.
        Move_Transmit();
        if (connectionEnded()) return;
    }
    if (eng.CenterCount(c) == kFullPile) {
        Pause(eng.CompDelay);
        Add_Used();
    }
    // The hand is refilled only once all five places are empty.
    if (eng.HandCount == 0) Deal_Players(PileRow::Seat1, eng.PlayerSlots);
    // A stalemate, or another machine's line in the refill, ended the game.
    if (eng.StalemateState == 1 || eng.Pturn == 0) return;
    if (eng.StalemateState == 2) eng.StalemateState = 0;

    if (recs.AutoSaveOn) {
        // The position advances first, so the record is written under this move's number.
        eng.MoveLogPos += 1;
        BuildSaveRecord();
        // An undo to this move brings the turn's runs back with it.
        recs.SaveRecord.Title = TitleWithRuns(recs.SaveRecord.Title);
        WriteMoveLogRecord(eng.MoveLogPos);
    }
    // Outside the tutorial the piles come back on; in the tutorial they stay locked and PlayDone
    // takes over.
    EnablePileRange(!eng.TutorialOn, 1, 10);
    if (eng.TutorialOn) TheTutorialLink().PlayDone();
}

// Shifts the cards between fromPos and toPos one place toward fromPos and puts the moved card at
// toPos. For example, from 2 to 5, places 3..5 move to 2..4 and the card lands in 5. For an
// OldPeer only the redraw is done.
void Hand_Sort(vb::Array<int, 2>& cards, PileRow owner, int& fromPos, int& toPos) {
    const bool human = owner == PileRow::Seat1;
    if (!TheInternetLink().OldPeer()) {
        const int keptNo = cards(0, fromPos);
        const int keptRank = cards(1, fromPos);
        PlayProgramSound(kSoundClearing);
        if (fromPos != toPos && !human) TheDisplay().AnimateCardMove(owner, fromPos, owner, toPos);
        const int step = fromPos > toPos ? -1 : 1;
        for (int i = fromPos; i != toPos; i += step) {
            cards(0, i) = cards(0, i + step);
            cards(1, i) = cards(1, i + step);
        }
        cards(0, toPos) = keptNo;
        cards(1, toPos) = keptRank;
    }
    // fromPos and toPos are references, so the caller gets them back in ascending order. The
    // redraw then runs upward.
    if (toPos < fromPos) std::swap(fromPos, toPos);
    for (int i = fromPos; i <= toPos; ++i) {
        if (cards(0, i) == 0) {
            TheDisplay().ClearPile(owner, i);
        } else {
            TheDisplay().SetPileShown(owner, i, true);
            // Faces show only on the human's turn or while peeking; otherwise 0 draws the card
            // back.
            TheDisplay().DrawCard(owner, i, eng.Pturn == 1 || eng.Peeking ? cards(0, i) : 0, 0);
        }
        Pause(0.02);
    }
}

// vb::Rnd()*range truncated and offset by first gives first..first+range-1. For example, range 10
// and first 1 give 1..10, and the loop redraws whenever the pick equals last.
int DrawOtherThan(int last, int range, int first) {
    int k;
    do {
        k = static_cast<int>(vb::Rnd() * range) + first;
    } while (k == last);
    return k;
}

}  // namespace grisk
