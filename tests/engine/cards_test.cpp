// The card procedures: rank, shuffle, the deal of one card, enabling piles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/cards.h"
#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/random.h"
#include "shell/state.h"
#include "support/test_support.h"

using namespace grisk;

namespace {

// One row of the CardRank table: the card number passed in, and the rank expected back.
struct RankCase {
    int card;
    int rank;
    int reduced;  // what the argument holds afterwards
};

class CardRankTest : public ::testing::TestWithParam<RankCase> {};

// CardRank takes its argument by reference and folds it into one deck. For example, 53 gives rank
// 1 and leaves n at 1, and 208 gives rank 13 and leaves n at 52.
TEST_P(CardRankTest, RankAndReducedArgument) {
    int n = GetParam().card;
    EXPECT_EQ(CardRank(n), GetParam().rank);
    EXPECT_EQ(n, GetParam().reduced);
}

// Multiples of 13 rank 13, not 0, and 52 stays 52 rather than folding to 0. Card 0 passes through
// as rank 0. 105 is the first card of the third deck, so it reduces to 1.
INSTANTIATE_TEST_SUITE_P(Cards, CardRankTest,
                         ::testing::Values(RankCase{0, 0, 0}, RankCase{1, 1, 1}, RankCase{12, 12, 12},
                                           RankCase{13, 13, 13}, RankCase{26, 13, 26},
                                           RankCase{39, 13, 39}, RankCase{52, 13, 52},
                                           RankCase{53, 1, 1}, RankCase{65, 13, 13},
                                           RankCase{105, 1, 1}, RankCase{208, 13, 52}));

// A stock built as a new game builds it: card i at position i with its rank.
class DeckFixture : public grisk_test::GriskTest {
protected:
    // Row 0 of Deck holds the card number at each position and row 1 its rank. Row 2 holds dealt
    // markers indexed by card number. Index 0 of each row is left unused. For example, with two
    // players card 14 sits at position 14 with rank (14-1)%13+1 = 1.
    void buildStock(int players) {
        eng.NumPlayers = players;
        eng.TotalCards = 52 * players;
        eng.Deck.redim({{0, 2}, {0, eng.TotalCards}});
        for (int i = 1; i <= eng.TotalCards; ++i) {
            eng.Deck(0, i) = i;
            eng.Deck(1, i) = (i - 1) % 13 + 1;
        }
        eng.StockCount = eng.TotalCards;
    }
    // Both bounds are inclusive positions, so cardsAt(1, 104) returns 104 card numbers.
    std::vector<int> cardsAt(int from, int to) const {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(eng.Deck(0, i));
        return out;
    }
};

// Shuffling the whole range 1..TotalCards mixes all four decks together. The markers set at 7 and
// 150 check that row 2 is left alone.
TEST_F(DeckFixture, ShuffleTogetherIsAPermutationKeepingRanksWithTheirCards) {
    buildStock(4);
    eng.Deck(2, 7) = 1;
    eng.Deck(2, 150) = 1;
    ShuffleDeck(1, eng.TotalCards);

    std::vector<int> cards = cardsAt(1, 208);
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= 208; ++i) EXPECT_EQ(sorted[i - 1], i);
    // A card has crossed decks when its deck differs from its position's deck. For example, card
    // 60 (deck index 1) landing at position 10 (deck index 0). Requiring more than 150 of 208
    // cards to move rejects a shuffle that barely changes the order.
    int moved = 0;
    bool crossedDecks = false;
    for (int i = 1; i <= 208; ++i) {
        const int c = eng.Deck(0, i);
        EXPECT_EQ(eng.Deck(1, i), (c - 1) % 13 + 1) << "rank travels with its card at " << i;
        if (c != i) ++moved;
        if ((c - 1) / 52 != (i - 1) / 52) crossedDecks = true;
    }
    EXPECT_GT(moved, 150);
    EXPECT_TRUE(crossedDecks);
    // The dealt markers are indexed by card number and never move.
    for (int n = 1; n <= 208; ++n) EXPECT_EQ(eng.Deck(2, n), (n == 7 || n == 150) ? 1 : 0);
}

// StockCount is held at 52 while each deck's block is shuffled by its own call, then restored.
// Afterwards each block of 52 positions must still hold exactly its own cards, e.g. positions
// 53..104 hold cards 53..104.
TEST_F(DeckFixture, ShuffleSeparateKeepsEveryDeckInItsOwnPositions) {
    buildStock(3);
    eng.StockCount = 52;
    for (int d = 1; d <= 3; ++d) ShuffleDeck(52 * (d - 1) + 1, 52 * d, 52 * (d - 1));
    eng.StockCount = eng.TotalCards;
    for (int d = 1; d <= 3; ++d) {
        std::vector<int> cards = cardsAt(52 * (d - 1) + 1, 52 * d);
        std::sort(cards.begin(), cards.end());
        for (int k = 0; k < 52; ++k) EXPECT_EQ(cards[k], 52 * (d - 1) + 1 + k) << "deck " << d;
    }
}

// The stock is rebuilt before the second shuffle so that both shuffles start from the same order,
// and only the seed decides the result.
TEST_F(DeckFixture, ShuffleIsRepeatableFromTheSameSeed) {
    buildStock(2);
    vb::Randomize(7);
    ShuffleDeck(1, 104);
    const std::vector<int> first = cardsAt(1, 104);
    buildStock(2);
    vb::Randomize(7);
    ShuffleDeck(1, 104);
    EXPECT_EQ(cardsAt(1, 104), first);
}

// Picture7 slots 1..10 and Picture1 slots 2..10 are created up front so that DealCard has a
// control to draw into for each slot these tests use.
class DealFixture : public DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        buildStock(2);
        FrmGrisk& f = frmGrisk();
        for (int i = 1; i <= 10; ++i) f.Picture7.ensure(i);
        for (int i = 2; i <= 10; ++i) f.Picture1.ensure(i);
    }
};

// The top of the stock is position StockCount, here 104. Dealing clears both rows at that position
// and copies the rank to the slot. Each deck shares the same 52 faces, so card 70 draws face 18.
TEST_F(DealFixture, DealTakesTheTopCardAndMarksItDealt) {
    FrmGrisk& f = frmGrisk();
    const int top = eng.Deck(0, 104);
    ASSERT_TRUE(DealCard(PileRow::Seat1, eng.PlayerSlots, 3, 5));
    EXPECT_EQ(eng.StockCount, 103);
    EXPECT_EQ(eng.PlayerSlots(0, 3), top);
    EXPECT_EQ(eng.PlayerSlots(1, 3), (top - 1) % 13 + 1);
    EXPECT_EQ(eng.Deck(0, 104), 0);
    EXPECT_EQ(eng.Deck(1, 104), 0);
    EXPECT_EQ(eng.Deck(2, top), 1);
    EXPECT_FALSE(eng.CardMoving);
    EXPECT_TRUE(f.Picture7(3).Visible());
    EXPECT_EQ(f.Picture7(3).Drawn(), QString("face %1 large").arg((top - 1) % 52 + 1));
}

// A second-seat card is drawn as a back but still counts as dealt in row 2. With Peeking on, its
// face is drawn instead.
TEST_F(DealFixture, OpponentCardsAreFaceDownUnlessPeeking) {
    FrmGrisk& f = frmGrisk();
    ASSERT_TRUE(DealCard(PileRow::Seat2, eng.Player2.Slots, 2, 3));
    EXPECT_EQ(f.Picture1(2).Drawn(), "back large");
    EXPECT_NE(eng.Deck(2, eng.Player2.Slots(0, 2)), 0) << "dealt face down is still dealt";
    eng.Peeking = true;
    ASSERT_TRUE(DealCard(PileRow::Seat2, eng.Player2.Slots, 3, 3));
    EXPECT_EQ(f.Picture1(3).Drawn(), QString("face %1 large").arg((eng.Player2.Slots(0, 3) - 1) % 52 + 1));
}

// With StockCount at 1 the top card is position 1. Once the stock is empty, a deal returns false
// and the slot keeps its 77.
TEST_F(DealFixture, TheLastCardEmptiesTheStockAndAnEmptyStockIsRefused) {
    eng.StockCount = 1;
    const int last = eng.Deck(0, 1);
    ASSERT_TRUE(DealCard(PileRow::Seat1, eng.PlayerSlots, 2, 5));
    EXPECT_EQ(eng.StockCount, 0);
    EXPECT_EQ(eng.Deck(0, 1), 0);
    EXPECT_EQ(eng.Deck(1, 1), 0);
    EXPECT_EQ(eng.PlayerSlots(0, 2), last);

    eng.PlayerSlots(0, 4) = 77;
    EXPECT_FALSE(DealCard(PileRow::Seat1, eng.PlayerSlots, 4, 5));
    EXPECT_EQ(eng.StockCount, 0);
    EXPECT_EQ(eng.PlayerSlots(0, 4), 77) << "a refused deal changes nothing";
    EXPECT_FALSE(eng.CardMoving);
}

// Both arrays are snapshotted and compared whole, so any partial write before a refusal shows up.
// With two players the valid cards are 1..104; the cases are zero, negative, just past that range
// and far past it, plus slots 0 and 11.
TEST_F(DealFixture, ADamagedTopCardOrAMissingSlotIsRefusedBeforeAnythingChanges) {
    struct Case {
        int topCard;
        int slot;
    };
    // Two players: the cards of this game are 1..104.
    for (Case c : {Case{0, 3}, Case{-3, 3}, Case{105, 3}, Case{209, 3}, Case{30000, 3}, Case{17, 11},
                   Case{17, 0}}) {
        eng.Deck(0, 104) = c.topCard;
        const vb::Array<int, 2> deck = eng.Deck;
        const vb::Array<int, 2> hand = eng.PlayerSlots;
        EXPECT_FALSE(DealCard(PileRow::Seat1, eng.PlayerSlots, c.slot, 5)) << "card " << c.topCard << " slot " << c.slot;
        EXPECT_EQ(eng.StockCount, 104);
        EXPECT_TRUE(eng.Deck == deck) << "card " << c.topCard;
        EXPECT_TRUE(eng.PlayerSlots == hand);
        EXPECT_FALSE(eng.CardMoving);
    }
    eng.Deck(0, 104) = 104;
    EXPECT_TRUE(DealCard(PileRow::Seat1, eng.PlayerSlots, 3, 5)) << "the last card of the second deck is a card";
}

// Enabling turns on only slots that hold a card (row 0 nonzero). Disabling applies to every slot
// in the range, whether it holds a card or not.
TEST_F(DealFixture, EnablePileRangeDisablesEmptySlots) {
    FrmGrisk& f = frmGrisk();
    for (int i = 1; i <= 10; ++i) f.Picture7(i).setEnabled(false);
    eng.PlayerSlots(0, 1) = 5;
    eng.PlayerSlots(0, 4) = 9;
    eng.PlayerSlots(0, 8) = 13;
    EnablePileRange(true, 1, 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(f.Picture7(i).Enabled(), i == 1 || i == 4 || i == 8) << "slot " << i;
    EnablePileRange(false, 7, 10);
    EXPECT_FALSE(f.Picture7(8).Enabled());
    EXPECT_TRUE(f.Picture7(4).Enabled()) << "outside the range nothing changes";
}

// During the tutorial, disabling leaves slots 7..10 enabled and turns off only 1..6. Outside the
// tutorial all ten slots are turned off.
TEST_F(DealFixture, EnablePlayerCardsKeepsHoldPilesOpenDuringTheTutorial) {
    FrmGrisk& f = frmGrisk();
    eng.TutorialOn = true;
    EnablePlayerCards(false);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(f.Picture7(i).Enabled(), i >= 7) << "slot " << i;
    eng.TutorialOn = false;
    EnablePlayerCards(false);
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(f.Picture7(i).Enabled());
}

}  // namespace
