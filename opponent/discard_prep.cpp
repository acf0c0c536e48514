// Before the discard: the hand sorted, the last play prepared, duplicate
// ranks found and hold piles with the same top linked.
#include "engine/display.h"
#include "engine/frm_grisk.h"
#include "engine/general.h"
#include "engine/state.h"
#include "opponent/computer.h"
#include "opponent/discard_view.h"
#include "opponent/planner.h"
#include "opponent/planner_internal.h"
#include "opponent/state.h"

namespace grisk {

using namespace plan;
using namespace discard;

namespace {

// Swaps both rows of the two hand slots, so that a card's face and its rank move together.
void swapSlots(int a, int b) {
    for (int f : {0, 1}) std::swap(eng.OppSlots(f, a), eng.OppSlots(f, b));
}

// Counts the centre piles that hold no card yet.
int emptyCentrePiles() {
    int n = 0;
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (eng.CenterCount(c) == 0) ++n;
    return n;
}

// A Ruthless seat with a King in hand tries to block the human. True when a
// search towards the human's pile is prepared.
bool prepareBlock() {
    const int own = eng.OppSideCount;
    const int human = eng.SideCount;
    // For example, with own 4 and human 3 the piles are close; with own 10 and human 3 the first
    // test below already lets the block go ahead, since own is more than human + 5.
    const bool close = (human <= 4 && own <= 4 && own >= human) || (human < 3 && own > 4);
    if (own <= human + 5 && !close && !(eng.NoWildAce && opp.PlanNextSlot >= 2)) return false;
    const int hc = opp.HumanCenter;
    if (hc < 1 || hc > eng.NumCenters) return false;
    const int H = humanPayoff();
    // The human's pile does not take the human's pay-off card yet, so the play only guards it, and
    // only when the seat is not behind.
    if (eng.CenterCount(hc) + 1 != H) {
        if (own < human || otherPileShows(eng.CenterCount(hc), hc)) return false;
        opp.ForcedPlay = 12;
    } else {
        // An Ace fits any empty pile, so with two or more empty piles a single block cannot stop
        // it.
        if (H == 1 && (eng.NoWildAce || emptyCentrePiles() >= 2)) return false;
        opp.WildPayoffCenter = hc;
    }
    // Clearing NoReplan and setting PlanMode and PlanNextSlot prepares the planner's search from
    // the human's pile.
    opp.NoReplan = 0;
    eng.TargetCenter = hc;
    opp.PlanMode = 0;
    opp.PlanNextSlot = 2;
    return true;
}

// The first card of this rank among the given slots, 0 none.
int findRank(int rank, int first, int last) {
    for (int s = first; s <= last; ++s)
        if (eng.OppSlots(1, s) == rank) return s;
    return 0;
}

// A forced Ace or Two in the hand (only when every hand card is tested) or
// on a hold top goes on pile c.
bool forcedCard(int rank, int c, int play) {
    if (c == 0) return false;
    // ForcedCards values of 4 and above skip the hand, so only the hold tops in slots 7..10 are
    // searched.
    int s = eng.ForcedCards < 4 ? findRank(rank, 2, handEnd()) : 0;
    if (s == 0) s = findRank(rank, 7, 10);
    if (s == 0) return false;
    opp.PlanSource = s;
    opp.PlayFound = 1;
    opp.ForcedPlay = play;
    eng.TargetCenter = c;
    return true;
}

int firstPileWithCount(int count) {
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (eng.CenterCount(c) == count) return c;
    return 0;
}

}  // namespace

void Comp_Reseq(PileRow CardOwner) {
    // Bubble sort by rank, highest first; empty slots hold rank 0, so they sink to the end of the
    // hand.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int s = 2; s <= 5; ++s) {
            if (eng.OppSlots(1, s) < eng.OppSlots(1, s + 1)) {
                swapSlots(s, s + 1);
                swapped = true;
            }
        }
    }
    // Slots past the hand's count are hidden and their pictures cleared.
    for (int s = eng.HandCount + 2; s <= 6; ++s) {
        if (s < 2) continue;
        PilePictures(CardOwner)(s).setVisible(false);
        PilePictures(CardOwner)(s).setPicture(QImage());
    }
    Pause(0.1);
    // Because the hand is now sorted with Kings first, the loop below leaves PlanNextSlot at the
    // slot of the last King.
    opp.PlanNextSlot = 0;
    for (int s = 2; s <= handEnd(); ++s) {
        TheDisplay().DrawCard(CardOwner, s, eng.Peeking ? eng.OppSlots(0, s) : 0, 0);
        PilePictures(CardOwner)(s).ZOrder(0);
        if (eng.OppSlots(1, s) == 13) opp.PlanNextSlot = s;
    }
    eng.TargetCenter = 2;
}

void Comp_BeforeDrop() {
    opp.NoReplan = 1;
    Comp_Reseq(SeatRow(eng.Pturn));
    // Comp_Reseq set TargetCenter to 2, so the pile the planner started from is put back.
    eng.TargetCenter = opp.PlanStartCenter;
    opp.DropFallback = 2;
    // DropFallback becomes the first non-King slot; a hand of only Kings leaves it at 2.
    for (int s = 2; s <= handEnd(); ++s) {
        if (eng.OppSlots(1, s) != 13) {
            opp.DropFallback = s;
            break;
        }
    }
    // A nonzero PlanNextSlot here means the sorted hand holds a King.
    if (level() == Ruthless && opp.PlanNextSlot != 0 && ownPayoff() != humanPayoff() && prepareBlock()) return;

    if (opp.WildPayoffCenter >= 1 && opp.WildPayoffCenter <= eng.NumCenters) {
        opp.SideBestCenter = eng.TargetCenter = opp.WildPayoffCenter;
        opp.PlanMode = 0;
        opp.PlanNextSlot = 2;
        opp.PlanStartCenter = eng.TargetCenter;
        Move_Comp();
        if (opp.PlayFound == 1) Comp_Play();
        opp.WildPayoffCenter = 0;
        opp.WildPayoffShift = 0;
    }
    if (opp.PlayFound == 1) return;
    // Since Kings are sorted first, a King at DropFallback means every hand card is a King.
    if (eng.OppSlots(1, opp.DropFallback) == 13 && !eng.NoWildAce) {
        opp.ForcedPlay = 13;
        opp.PlayFound = 1;
        opp.NoReplan = 0;
    }
    const int forced = eng.ForcedCards;
    if (forced == 0) return;
    // Bit 1 sends an Ace to the first empty pile and bit 2 sends a Two to a pile holding one card;
    // a prepared Ace returns first, so at most one of these two forced cards is set up.
    if ((forced & 1) != 0 && forcedCard(1, firstPileWithCount(0), 1)) return;
    if ((forced & 2) != 0) forcedCard(2, firstPileWithCount(1), 2);
}

void Comp_Dups() {
    opp.DupSlot = 0;
    const int P = ownPayoff();
    // Equal ranks are adjacent after sorting, so the scan compares each slot with the one before
    // it. Kings and empty slots are skipped, and the last match found is the lowest pair.
    for (int s = handEnd(); s >= 3; --s) {
        eng.TargetCenter = s;
        const int r = eng.OppSlots(1, s);
        if (r == 13 || r == 0 || r != eng.OppSlots(1, s - 1)) continue;
        opp.DupSlot = s;
        if (r == P) return;
        // A rank held three times stops the scan; for example, with 9s in slots 2, 3 and 4 and
        // DropFallback 2, DupSlot stays 4.
        if (s - 2 >= 2 && s - 2 >= opp.DropFallback && eng.OppSlots(1, s - 2) == r) return;
    }
    // At Ruthless, with ForcedCards 1 or 5, a duplicate Ace is not offered as the discard.
    if (level() == Ruthless && (eng.ForcedCards == 1 || eng.ForcedCards == 5) && opp.DupSlot != 0 &&
        eng.OppSlots(1, opp.DupSlot) == 1)
        opp.DupSlot = 0;
    if (opp.DupSlot != 0) eng.TargetCenter = opp.DupSlot;
}

namespace {

// The pile of p and q (both with the same top) that a type-1 pile p links to.
int linkRunOfOne(int p, int q) {
    int link = 0;
    const int tq = runType(q);
    if (tq == 2) return p;
    if (tq == 0) return q;
    if (below(q) >= below(p)) {
        link = top(p) == below(p) ? p : q;
        if (below(q) == below(p)) link = count(q) < count(p) ? q : p;
    } else {
        link = top(q) == below(q) ? q : p;
    }
    return link;
}

// Bottom equals top plus count minus one; for example, count 4, top 5 and bottom 8.
bool unbroken(int p) { return count(p) - 1 + top(p) == bottom(p); }
int smallerByCount(int p, int q) { return count(q) < count(p) ? q : p; }

int linkRunDown(int p, int q) {
    if (runType(q) != 2) return q;
    if (unbroken(p)) return unbroken(q) ? smallerByCount(p, q) : q;
    return smallerByCount(p, q);
}

}  // namespace

void Comp_Analyze() {
    opp.LinkPile = 0;
    opp.LinkSlot = 0;
    // Column 3 holds each hold pile's link and is cleared first. When several piles share a top, a
    // later q overwrites an earlier one.
    for (int p = 1; p <= 4; ++p) eng.OppHoldTable(p, 3) = 0;
    for (int p = 1; p <= 4; ++p) {
        if (count(p) == 0) continue;
        for (int q = 1; q <= 4; ++q) {
            if (q == p || count(q) == 0 || top(q) != top(p)) continue;
            switch (runType(p)) {
            case 1: eng.OppHoldTable(p, 3) = linkRunOfOne(p, q); break;
            case 2: eng.OppHoldTable(p, 3) = linkRunDown(p, q); break;
            default: eng.OppHoldTable(p, 3) = p; break;
            }
        }
    }
    auto link = [](int q) { return eng.OppHoldTable(q, 3); };
    // Hand cards from DropFallback on whose rank tops a linked pile are tried; a match at DupSlot
    // is kept at once.
    if (opp.MatchSlot >= 2 && opp.MatchSlot <= 6) {
        const int r = eng.OppSlots(1, opp.MatchSlot);
        for (int s = opp.DropFallback; s <= handEnd(); ++s) {
            if (eng.OppSlots(1, s) != r) continue;
            for (int q = 1; q <= 4; ++q) {
                if (count(q) == 0 || top(q) != r || link(q) == 0) continue;
                opp.LinkPile = link(q);
                opp.LinkSlot = s;
                if (s == opp.DupSlot) return;
            }
        }
    }
    if (opp.LinkPile != 0) return;
    // Otherwise the last linked pile wins, paired with DupSlot if there is one, else with
    // DropFallback.
    for (int q = 1; q <= 4; ++q) {
        if (link(q) == 0) continue;
        opp.LinkPile = link(q);
        if (opp.DupSlot != 0) {
            opp.LinkSlot = opp.DupSlot;
            return;
        }
        opp.LinkSlot = opp.DropFallback;
    }
}

}  // namespace grisk
