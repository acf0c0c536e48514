// The keeper of the player's own table and house rules, which the tutorial
// and an Internet session share: every rule it kept is put back, the table
// is laid out again only for other counts, and only once.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/own_table.h"
#include "engine/state.h"
#include "support/test_support.h"

namespace {

using grisk::eng;

class OwnTableTest : public grisk_test::GriskTest {
protected:
    // The player's own: a table of three, four centre piles and a rule of
    // each kind away from its default.
    static void playersOwn() {
        eng.NumPlayers = 3;
        eng.NumCenters = 4;
        eng.SideOption = 25;
        eng.ForcedCards = 5;
        eng.NoWildAce = true;
        eng.DecksSeparate = true;
    }
    // Every rule changed, as a lesson or a host may change it.
    static void otherRules() {
        eng.SideOption = 9;
        eng.ForcedCards = 0;
        eng.NoWildAce = false;
        eng.DecksSeparate = false;
    }
    static void expectPlayersOwnRules() {
        EXPECT_EQ(eng.SideOption, 25);
        EXPECT_EQ(eng.ForcedCards, 5);
        EXPECT_TRUE(eng.NoWildAce);
        EXPECT_TRUE(eng.DecksSeparate);
    }
    // The layouts asked for, as (players, centres).
    std::vector<std::pair<int, int>> laid;
    std::function<void(int, int)> layTable() {
        return [this](int players, int centres) {
            laid.emplace_back(players, centres);
            eng.NumPlayers = players;
            eng.NumCenters = centres;
        };
    }
};

TEST_F(OwnTableTest, EveryRuleComesBackAndOtherCountsAreLaidOutOnce) {
    playersOwn();
    grisk::OwnTable own = grisk::KeepOwnTable();
    eng.NumPlayers = 2;
    eng.NumCenters = 3;
    otherRules();

    EXPECT_TRUE(grisk::PutOwnTableBack(own, layTable()));
    expectPlayersOwnRules();
    EXPECT_EQ(laid, (std::vector<std::pair<int, int>>{{3, 4}}));

    // Put back once: a second put-back changes nothing.
    otherRules();
    EXPECT_FALSE(grisk::PutOwnTableBack(own, layTable()));
    EXPECT_EQ(eng.SideOption, 9);
    EXPECT_FALSE(eng.DecksSeparate);
    EXPECT_EQ(laid.size(), 1u);
}

TEST_F(OwnTableTest, TheSameCountsAreNotLaidOutAgain) {
    playersOwn();
    grisk::OwnTable own = grisk::KeepOwnTable();
    otherRules();
    EXPECT_TRUE(grisk::PutOwnTableBack(own, layTable()));
    expectPlayersOwnRules();
    EXPECT_TRUE(laid.empty());
}

TEST_F(OwnTableTest, NothingKeptPutsNothingBack) {
    grisk::OwnTable none;
    playersOwn();
    otherRules();
    EXPECT_FALSE(grisk::PutOwnTableBack(none, layTable()));
    EXPECT_EQ(eng.SideOption, 9);
    EXPECT_EQ(eng.NumPlayers, 3);
    EXPECT_TRUE(laid.empty());
}

}  // namespace
