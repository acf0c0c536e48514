/*
 * Card helpers over the shared engine state eng: ranks from card numbers, an in-place stock
 * shuffle, dealing the stock's top card into a slots array and showing its flight and face, and
 * enabling the human's pile pictures by whether their slots hold a card.
 */
#include "engine/cards.h"

#include <algorithm>

#include "engine/display.h"
#include "engine/general.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "platform/random.h"

namespace grisk {

int CardRank(int& cardNo) {
    if (cardNo == 0) return 0;
    while (cardNo >= 53) cardNo -= 52;
    const int rank = cardNo % 13;
    // Multiples of 13 leave no remainder and are Kings: 26 % 13 = 0 gives 13.
    return rank == 0 ? 13 : rank;
}

void ShuffleDeck(int from, int to, int offset) {
    const int count = eng.StockCount;
    for (int pass = 1; pass <= 10; ++pass) {
        for (int i = from; i <= to; ++i) {
            const int k = static_cast<int>(vb::Rnd() * count) + 1 + offset;
            // Both rows swap together, so each card keeps its rank beside it.
            std::swap(eng.Deck(0, i), eng.Deck(0, k));
            std::swap(eng.Deck(1, i), eng.Deck(1, k));
        }
    }
}

bool DealCard(PileRow row, vb::Array<int, 2>& Slots, int index, int sound) {
    // Everything is checked before anything changes: a damaged stock (from
    // a saved game) or a slot that does not exist leaves the game as it was.
    if (eng.StockCount < 1 || !eng.Deck.inRange({0, eng.StockCount})) return false;
    const int cardNo = eng.Deck(0, eng.StockCount);
    if (cardNo < 1 || cardNo > eng.TotalCards || !eng.Deck.inRange({2, cardNo})) return false;
    if (index < 1 || !Slots.inRange({1, index}) || !TheDisplay().HasPile(row, index)) return false;

    eng.CardMoving = true;
    // The flag never stays up, whatever the pictures do.
    struct Lower {
        ~Lower() { eng.CardMoving = false; }
    } lower;

    TheDisplay().ShowFlyingCardAtStock();

    // The stock position is emptied before StockCount drops, so the top always names the next card
    // to deal.
    Slots(1, index) = eng.Deck(1, eng.StockCount);
    eng.Deck(1, eng.StockCount) = 0;
    Slots(0, index) = cardNo;
    eng.Deck(0, eng.StockCount) = 0;
    eng.StockCount -= 1;
    // The card's own number indexes field 2, marking it dealt.
    eng.Deck(2, cardNo) = 1;
    NoteCardsMoved();

    TheDisplay().AnimateCardMove(PileRow::Seat2, 0, row, index);

    // Only the human's row, or a peek, shows the face; other seats get the back (card 0).
    if (row == PileRow::Seat1 || eng.Peeking)
        TheDisplay().DrawCard(row, index, cardNo, sound);
    else
        TheDisplay().DrawCard(row, index, 0, sound);
    TheDisplay().SetPileShown(row, index, true);

    eng.CardMoving = false;
    TheDisplay().UpdateCardCounter();
    // Sound 3 waits 0.02 seconds; any other sound waits half of CompDelay.
    Pause(sound == 3 ? 0.02 : eng.CompDelay / 2);
    return true;
}

int HandCards(const vb::Array<int, 2>& cards) {
    int n = 0;
    // Field 1 holds the rank, so a non-zero rank means the place holds a card.
    for (int s = 2; s <= 6; ++s) n += cards(1, s) != 0 ? 1 : 0;
    return n;
}

void EnableCardControl(int index) { TheDisplay().EnableHumanPile(index, true); }

void EnablePlayerCards(bool flag) {
    for (int i = 1; i <= 10; ++i) TheDisplay().EnableHumanPile(i, eng.TutorialOn && i >= 7 ? true : flag);
}

void EnablePileRange(bool flag, int first, int last) {
    // With first 0 and last 12, only 0..10 are touched; an empty slot is disabled even when flag
    // is true.
    for (int i = std::max(first, 0); i <= std::min(last, 10); ++i)
        TheDisplay().EnableHumanPile(i, eng.PlayerSlots(0, i) != 0 ? flag : false);
}

}  // namespace grisk
