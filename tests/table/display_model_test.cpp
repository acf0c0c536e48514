// The table's display only shows: whole seeded games played once with the
// table's display and once with the silent one leave the same model after
// every turn (piles, counters, best runs, the planner's state). A display
// call that changes the model shows up as the first turn where the two
// differ.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/deal.h"
#include "engine/deal_fixture.h"
#include "engine/display.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "opponent/greedy_seat.h"
#include "opponent/state.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "records/profile_record.h"
#include "records/shipped_data.h"
#include "records/state.h"
#include "table/table_display.h"

using namespace grisk;

namespace {

// What the game knows, without what only the screen shows.
struct Model {
    // seats[k] holds the record of seat k + 2, so indexes 0, 1 and 2 are seats 2, 3 and 4, as
    // differences() names them.
    PlayerRecord seats[3];
    Array<int, 2> Deck, Used, PlayerSlots, OppSlots, PlayerSide, OppSide, OppHoldTable;
    Array<int, 3> CenterPile, PlayerHold, OppHold;
    Array<int, 1> CenterCount, PlayerHoldCount;
    // The engine's single counters in the order take() lists them, with Peeking stored as 1 or 0;
    // two snapshots compare element by element, so that order must stay fixed.
    std::vector<int> counts;
    Array<int, 2> BestRun;
    OpponentState planner;

    // A copy of the engine, records and planner at the moment of the call; the braces fill the
    // members in declaration order, so a new member needs its entry at the same place here.
    static Model take() {
        Model m{{SeatRecord(2), SeatRecord(3), SeatRecord(4)},
                eng.Deck, eng.Used, eng.PlayerSlots, eng.OppSlots, eng.PlayerSide, eng.OppSide, eng.OppHoldTable,
                eng.CenterPile, eng.PlayerHold, eng.OppHold,
                eng.CenterCount, eng.PlayerHoldCount,
                {eng.StockCount, eng.UsedCount, eng.Pturn, eng.HandCount, eng.SideCount, eng.OppSideCount,
                 eng.PlayerWildHand, eng.PlayerWildSide, eng.OppWildHand, eng.OppWildSide, eng.LiveSeat,
                 eng.StalemateState, eng.Peeking ? 1 : 0, eng.SideShape, eng.OppSideShape},
                recs.BestRun, opp};
        return m;
    }

    // The names of the parts that differ.
    std::string differences(const Model& o) const {
        std::string out;
        // Collects the names of the unequal parts, separated by commas: if only Deck and planner
        // differ, the result is "Deck, planner"; an empty string means the models match.
        auto note = [&out](bool same, const char* name) {
            if (!same) out += std::string(out.empty() ? "" : ", ") + name;
        };
        for (int k = 0; k < 3; ++k) {
            const PlayerRecord& a = seats[k];
            const PlayerRecord& b = o.seats[k];
            // Only these fields of a seat's record are compared, and any one of them differing
            // flags the whole seat.
            note(a.Side == b.Side && a.Slots == b.Slots && a.HoldTable == b.HoldTable && a.Hold == b.Hold &&
                     a.RecSideCount == b.RecSideCount && a.RecSideShape == b.RecSideShape &&
                     a.WildHand == b.WildHand && a.WildSide == b.WildSide && a.RecBestRun == b.RecBestRun,
                 k == 0 ? "seat 2" : k == 1 ? "seat 3" : "seat 4");
        }
        note(Deck == o.Deck, "Deck");
        note(Used == o.Used, "Used");
        note(PlayerSlots == o.PlayerSlots, "PlayerSlots");
        note(OppSlots == o.OppSlots, "OppSlots");
        note(PlayerSide == o.PlayerSide, "PlayerSide");
        note(OppSide == o.OppSide, "OppSide");
        note(OppHoldTable == o.OppHoldTable, "OppHoldTable");
        note(CenterPile == o.CenterPile, "CenterPile");
        note(PlayerHold == o.PlayerHold, "PlayerHold");
        note(OppHold == o.OppHold, "OppHold");
        note(CenterCount == o.CenterCount, "CenterCount");
        note(PlayerHoldCount == o.PlayerHoldCount, "PlayerHoldCount");
        note(counts == o.counts, "counts");
        note(BestRun == o.BestRun, "BestRun");
        note(planner == o.planner, "planner");
        return out;
    }
};

// One rule set, played once for each of its two seeds; forced goes to eng.ForcedCards and
// noWildAce to eng.NoWildAce.
struct Case {
    const char* name;
    int players;
    int forced;
    bool noWildAce;
    bool recover;  // a stalemate is answered Yes: the cards in play are reshuffled
    std::array<quint64, 2> seeds;
    // The total over both seeds, counted in the shown games: the two-player recovery case expects
    // 2 across seeds 2 and 15.
    int recoveries;  // stalemates the two games recover from
};

const Case kCases[] = {
    {"two players, default rules", 2, 0, false, false, {11, 12}, 0},
    {"three players, default rules", 3, 0, false, false, {11, 12}, 0},
    {"four players, default rules", 4, 0, false, false, {11, 12}, 0},
    // Seeds whose games stalemate and are recovered (none found with four).
    {"two players, forced Ace and Two, no wild Ace, recovery", 2, 3, true, true, {2, 15}, 2},
    {"three players, forced Ace and Two, no wild Ace, recovery", 3, 3, true, true, {255, 12}, 1},
    {"four players, forced Ace and Two, no wild Ace, recovery", 4, 3, true, true, {11, 12}, 0},
};

// Lets gtest print a Case by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DisplayModelTest : public grisk_test::DealTableTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        // Clearing the watch keeps its lambdas, which refer to a finished play()'s vector, from
        // being called after the test.
        SetTurnWatch({});
        DealTableTest::TearDown();
    }

    // A fresh table of the case's rules, as the New Game command finds it.
    void freshTable(const Case& c) {
        // Resetting everything and releasing the table before set-up runs again lets the second
        // game of a pair start from the same state as the first, so state left by the first game
        // cannot show as a difference.
        grisk_test::ResetAll();
        ReleaseFrmGrisk();
        DealTableTest::SetUp();
        table(c.players);
        eng.ForcedCards = c.forced;
        eng.NoWildAce = c.noWildAce;
        recs.SkipWinShow = true;
        recs.SkipLoseShow = true;
        writeProfile();
        // The score file a set-up makes, so that the games' bests are kept.
        QFile scores(eng.DataFolder + "scores.ran");
        // A failed open ends freshTable through the assertion and marks the test failed.
        ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
        scores.write(BlankScoresFile());
        scores.close();
    }

    // The model after the deal and after every turn of every seat of a
    // seeded game played to its end.
    std::vector<Model> play(const Case& c, quint64 seed, Display& display, int& recoveries) {
        freshTable(c);
        ScopedDisplay shown(display);
        std::vector<Model> models;
        TurnWatch watch;
        // A snapshot before and one after each turn the watch reports, so a model's index counts
        // recorded moments, not whole turns.
        watch.before = [&models](int) { models.push_back(Model::take()); };
        watch.after = [&models](int) { models.push_back(Model::take()); };
        SetTurnWatch(watch);
        // Only boxes titled Stalemate get an answer: No, or Yes with a count when the case
        // recovers; any other box gets 0. The same function is passed to the greedy moves below.
        const auto answerBoxes = [&c, &recoveries] {
            vb::msgbox_script::enable();
            vb::msgbox_script::setAnswerRule([&c, &recoveries](const vb::ShownBox& box) {
                if (box.title != QLatin1String("Stalemate")) return 0;
                if (!c.recover) return static_cast<int>(vb::vbNo);
                ++recoveries;
                return static_cast<int>(vb::vbYes);
            });
        };
        answerBoxes();
        // The same seed gives both games the same deal, so a later split can come only from the
        // display.
        vb::Randomize(seed);
        Game_New();
        models.push_back(Model::take());
        // Runs while Pturn is 1; the test expects Pturn 0 once the game has ended, and the cap of
        // 1500 passes stops a game that never gets there.
        for (int turns = 0; eng.Pturn == 1 && turns < 1500; ++turns) {
            // Plays cards until none is played or the turn passes, then discards; a failed discard
            // ends the game loop.
            while (eng.Pturn == 1 && GreedyPlayOne(answerBoxes)) {
            }
            if (eng.Pturn == 1 && !GreedyDiscard(answerBoxes)) break;
            // One model per pass, after the discard and the turns that follow it.
            models.push_back(Model::take());
        }
        SetTurnWatch({});
        return models;
    }
};

TEST_P(DisplayModelTest, TheSilentDisplayLeavesTheSameModelAfterEveryTurn) {
    const Case& c = GetParam();
    SilentDisplay silent;
    int recovered = 0;
    for (quint64 seed : c.seeds) {
        SCOPED_TRACE(seed);
        int shownRecoveries = 0;
        int silentRecoveries = 0;
        // Each play() rebuilds the table, so the shown game and the silent one share nothing but
        // the case and the seed.
        const std::vector<Model> shown = play(c, seed, TheTableDisplay(), shownRecoveries);
        const std::vector<Model> quiet = play(c, seed, silent, silentRecoveries);
        // This checks the silent game, the one played last.
        EXPECT_EQ(eng.Pturn, 0) << "the game was played to its end";
        // More than 10 models keeps a game that ends almost at once from making the comparison
        // empty.
        ASSERT_GT(shown.size(), 10u);
        // Comparing up to the shorter length reports the first differing moment before the length
        // check below.
        for (std::size_t t = 0; t < std::min(shown.size(), quiet.size()); ++t) {
            const std::string diff = shown[t].differences(quiet[t]);
            // Stopping at the first difference keeps the later, knock-on differences out of the
            // report.
            ASSERT_TRUE(diff.empty()) << "after turn " << t << " the models differ in: " << diff;
        }
        EXPECT_EQ(quiet.size(), shown.size()) << "the games took another number of turns";
        EXPECT_EQ(silentRecoveries, shownRecoveries);
        recovered += shownRecoveries;
    }
    EXPECT_EQ(recovered, c.recoveries);
}

// Test names keep only the letters and digits of the case name: "two players, default rules"
// becomes "twoplayersdefaultrules".
INSTANTIATE_TEST_SUITE_P(Games, DisplayModelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

}  // namespace
