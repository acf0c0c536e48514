// The player record: exchange with the loaded seat, clearing, the status-bar
// summary and the name by side-card rank.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <type_traits>

#include "table/frm_grisk.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "net/state.h"
#include "records/state.h"
#include "shell/state.h"
#include "support/test_support.h"
#include "table/status_bar.h"

using namespace grisk;

namespace {

class RecordFixture : public grisk_test::GriskTest {
protected:
    // The seat-2 record gets values built from their indices, e.g. Side(f, i) = 100 + 10f + i, so
    // each copied element shows its source; the engine's remarks and sounds read "old" so
    // untouched ones can be told apart.
    void SetUp() override {
        GriskTest::SetUp();
        eng.LevelNames(0) = "Level: Average";
        eng.LevelNames(1) = "Level: Clever";
        eng.LevelNames(2) = "Level: Ruthless";
        PlayerRecord& r = eng.Player2;
        r.Name = "Varnok";
        r.Level = 2;
        r.Avatar = "varnok.gif";
        r.RecSideCount = 17;
        r.RecSideShape = 31;
        for (int f = 0; f <= 1; ++f) {
            for (int i = 0; i <= 26; ++i) r.Side(f, i) = 100 + 10 * f + i;
            for (int s = 0; s <= 10; ++s) r.Slots(f, s) = 300 + 20 * f + s;
            for (int p = 0; p <= 4; ++p)
                for (int d = 0; d <= 30; ++d) r.Hold(f, p, d) = 1000 + 500 * f + 40 * p + d;
        }
        for (int p = 0; p <= 4; ++p)
            for (int c = 0; c <= 3; ++c) r.HoldTable(p, c) = 10 * p + c + 1;
        r.WildHand = 2;
        r.WildSide = 3;
        for (int i = 0; i <= 16; ++i) r.Sounds(i) = QString("snd%1.wav").arg(i);
        r.CommentFile = "Varnok.cmt";
        for (int i = 0; i <= 35; ++i) r.RecComments(i) = QString("remark %1").arg(i);
        for (int c = 0; c <= 5; ++c) r.RecBestRun(1, c) = c + 4;
        // Row 0 of the record's runs holds 99 so a test can see the exchange leaves that row
        // alone.
        r.RecBestRun(0, 0) = 99;
        for (int i = 0; i <= 35; ++i) eng.Comments(i) = "old";
        for (int i = 0; i <= 16; ++i) eng.SoundFiles(i) = "oldsound";
        // Seat 2 is on turn; its record is the one loaded.
        eng.Pturn = 2;
    }
};

TEST_F(RecordFixture, LoadingALocalSeatCopiesPilesSoundsAndRemarks) {
    // false loads the record into the engine's opponent state; true, in later tests, stores that
    // state back into the record.
    ExchangePlayerRecord(eng.Player2, false);
    EXPECT_EQ(eng.TurnName, "Varnok");
    EXPECT_EQ(eng.OppSideCount, 17);
    EXPECT_EQ(eng.OppSideShape, 31);
    // 100 + 10·1 + 26 = 136.
    EXPECT_EQ(eng.OppSide(1, 26), 136);
    EXPECT_EQ(eng.OppSide(0, 0), 0) << "position 0 is never copied";
    EXPECT_EQ(eng.OppSlots(0, 10), 310);
    // 1000 + 500·1 + 40·4 + 30 = 1690, so field 1, pile 4, depth 30 came over; pile 0 did not.
    EXPECT_EQ(eng.OppHold(1, 4, 30), 1000 + 500 + 160 + 30);
    EXPECT_EQ(eng.OppHold(0, 0, 5), 0);
    EXPECT_EQ(eng.OppLevel, 2);
    EXPECT_EQ(eng.SoundFiles(16), "snd16.wav");
    EXPECT_FALSE(eng.NoComments);
    // Only remarks 1 to 33 come over; 0, 34 and 35 keep "old".
    EXPECT_EQ(eng.Comments(1), "remark 1");
    EXPECT_EQ(eng.Comments(33), "remark 33");
    EXPECT_EQ(eng.Comments(0), "old");
    EXPECT_EQ(eng.Comments(34), "old");
    EXPECT_EQ(eng.Comments(35), "old");
    // The record's run row 1 lands in row 4 of the run table, values 4 to 9.
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(recs.BestRun(4, c), c + 4);
    EXPECT_EQ(frmGrisk().ImgAvatar.Tag(), "varnok.gif");
}

TEST_F(RecordFixture, HoldTableCopiesOnlyCountAndRunType) {
    // Every cell starts at -7 so that cells the load skips stay visibly -7.
    eng.OppHoldTable.fill(-7);
    ExchangePlayerRecord(eng.Player2, false);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(eng.OppHoldTable(p, 0), -7) << "planner's working count stays";
        // Pile p, column c is 10p + c + 1 in the record, e.g. 22 for pile 2, column 1.
        EXPECT_EQ(eng.OppHoldTable(p, 1), 10 * p + 2);
        EXPECT_EQ(eng.OppHoldTable(p, 2), 10 * p + 3);
        EXPECT_EQ(eng.OppHoldTable(p, 3), -7) << "planner's linked pile stays";
    }
    EXPECT_EQ(eng.OppHoldTable(0, 1), -7);

    // Storing back, only columns 1 and 2 of pile 2 reach the record; columns 0 and 3 keep the
    // record's own 21 and 24.
    eng.OppHoldTable(2, 0) = 55;
    eng.OppHoldTable(2, 1) = 6;
    eng.OppHoldTable(2, 2) = 1;
    eng.OppHoldTable(2, 3) = 4;
    ExchangePlayerRecord(eng.Player2, true);
    EXPECT_EQ(eng.Player2.HoldTable(2, 0), 21);
    EXPECT_EQ(eng.Player2.HoldTable(2, 1), 6);
    EXPECT_EQ(eng.Player2.HoldTable(2, 2), 1);
    EXPECT_EQ(eng.Player2.HoldTable(2, 3), 24);
}

// Every index of an array, the last one running fastest.
template <int N, class F>
void forEachIndex(const vb::Array<int, N>& a, F visit) {
    // Every dimension starts at its lower bound; vb::Array numbers its dimensions from 1.
    std::array<int, N> idx{};
    for (int d = 0; d < N; ++d) idx[d] = a.lbound(d + 1);
    for (;;) {
        visit(idx);
        int d = N - 1;
        // Steps the last index and carries into the one before when it passes its upper bound,
        // like an odometer: for bounds 0..1 by 0..2 the order is (0,0), (0,1), (0,2), (1,0) and
        // on.
        while (d >= 0 && ++idx[d] > a.ubound(d + 1)) {
            idx[d] = a.lbound(d + 1);
            --d;
        }
        // d below 0 means every index wrapped, so each element has been visited once.
        if (d < 0) break;
    }
}

template <int N>
int& at(vb::Array<int, N>& a, const std::type_identity_t<std::array<int, N>>& idx) {
    // std::apply spreads the index array into the array's call operator; type_identity_t keeps N
    // deduced from the array alone.
    return std::apply([&a](auto... i) -> int& { return a(i...); }, idx);
}

// Gives every element of the array a value of its own.
template <int N>
void stamp(vb::Array<int, N>& a, int base) {
    // Values rise by one in visiting order from base, so no two elements of an array match, and
    // bases 10000 apart keep these arrays apart.
    int n = 0;
    forEachIndex(a, [&](const std::array<int, N>& idx) { at(a, idx) = base + n++; });
}

// After an exchange: the giving array is as it was; the receiving one holds
// the giver's value where the exchange shares the element and its own old
// value everywhere else.
template <int N, class Shared>
void expectExchanged(const char* name, vb::Array<int, N>& giver, const vb::Array<int, N>& giverBefore,
                     vb::Array<int, N>& receiver, const vb::Array<int, N>& receiverBefore,
                     Shared shared) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(giver == giverBefore) << "the giving side is left as it was";
    // A copy of the receiver's old state, since at() needs a non-const array.
    vb::Array<int, N> before = receiverBefore;
    forEachIndex(receiver, [&](const std::array<int, N>& idx) {
        // The element should hold the giver's value where shared and the receiver's own old value
        // elsewhere.
        vb::Array<int, N>& expectedFrom = shared(idx) ? giver : before;
        EXPECT_EQ(at(receiver, idx), at(expectedFrom, idx)) << "at index " << ::testing::PrintToString(idx);
    });
}

// Both ways, every element of every exchanged array: positions 1 up of the
// side pile, the slots and the hold piles (both fields), columns 1 and 2 of
// the hold table, and the record's runs (row 1) with the run table's loaded
// seat (row 4); position 0, the planner's columns and every other row stay.
TEST_F(RecordFixture, TheExchangeCopiesEveryElementItSharesAndNoOther) {
    for (const bool toRecord : {false, true}) {
        SCOPED_TRACE(toRecord ? "storing" : "loading");
        // Each direction starts from a fresh fixture.
        SetUp();
        PlayerRecord& r = eng.Player2;
        stamp(r.Side, 10000);
        stamp(r.Slots, 20000);
        stamp(r.Hold, 30000);
        stamp(r.HoldTable, 40000);
        stamp(r.RecBestRun, 50000);
        stamp(eng.OppSide, 60000);
        stamp(eng.OppSlots, 70000);
        stamp(eng.OppHold, 80000);
        stamp(eng.OppHoldTable, 90000);
        stamp(recs.BestRun, 100000);
        // Snapshots from before the exchange; both sides are compared against them.
        const PlayerRecord rec0 = r;
        const auto side0 = eng.OppSide;
        const auto slots0 = eng.OppSlots;
        const auto hold0 = eng.OppHold;
        const auto holdTable0 = eng.OppHoldTable;
        const auto bestRun0 = recs.BestRun;

        ExchangePlayerRecord(r, toRecord);

        auto check = [&](const char* name, auto& rec, const auto& recBefore, auto& seat, const auto& seatBefore,
                         auto shared) {
            // Storing gives from the engine's seat state to the record; loading goes the other way
            // round.
            if (toRecord)
                expectExchanged(name, seat, seatBefore, rec, recBefore, shared);
            else
                expectExchanged(name, rec, recBefore, seat, seatBefore, shared);
        };
        // Second index 1 and up: position 0 of the side pile and slot 0 are not exchanged.
        auto fromPosition1 = [](const std::array<int, 2>& i) { return i[1] >= 1; };
        check("side pile", r.Side, rec0.Side, eng.OppSide, side0, fromPosition1);
        check("slots", r.Slots, rec0.Slots, eng.OppSlots, slots0, fromPosition1);
        check("hold piles", r.Hold, rec0.Hold, eng.OppHold, hold0,
              [](const std::array<int, 3>& i) { return i[1] >= 1 && i[2] >= 1; });
        check("hold table", r.HoldTable, rec0.HoldTable, eng.OppHoldTable, holdTable0,
              [](const std::array<int, 2>& i) { return i[0] >= 1 && (i[1] == 1 || i[1] == 2); });

        // The runs change rows on the way.
        SCOPED_TRACE("runs");
        for (int c = 0; c <= 5; ++c) {
            // Either way, record row 1 and run-table row 4 end with the giver's value.
            EXPECT_EQ(r.RecBestRun(1, c), toRecord ? bestRun0(4, c) : rec0.RecBestRun(1, c)) << c;
            EXPECT_EQ(recs.BestRun(4, c), toRecord ? bestRun0(4, c) : rec0.RecBestRun(1, c)) << c;
            // Record row 0 and every run-table row but 4 keep their stamps.
            EXPECT_EQ(r.RecBestRun(0, c), rec0.RecBestRun(0, c)) << c;
            for (int row = 0; row <= 5; ++row)
                if (row != 4) {
                    EXPECT_EQ(recs.BestRun(row, c), bestRun0(row, c)) << row << "," << c;
                }
        }
    }
}

TEST_F(RecordFixture, NoCommentsLeavesTheRemarksAlone) {
    // This comment-file name turns remarks off, and the engine's old remarks stay.
    eng.Player2.CommentFile = "No Comments";
    ExchangePlayerRecord(eng.Player2, false);
    EXPECT_TRUE(eng.NoComments);
    for (int i = 0; i <= 35; ++i) EXPECT_EQ(eng.Comments(i), "old");
}

struct NetCase {
    const char* name;
    int isHost;
    int expectedLevel;
};

class NetRecordTest : public RecordFixture, public ::testing::WithParamInterface<NetCase> {};

TEST_P(NetRecordTest, InternetSeatsTakeNoSoundsOrRemarks) {
    // Two peers and two connection-table entries; the expected level differs by side, 8 for the
    // host and 0 for a client.
    inet.NetPeers = 2;
    inet.IsHost = GetParam().isHost;
    inet.NetSlots(1) = {{}, 5, 7, 2, {}};
    inet.NetSlots(2) = {{}, 8, 7, 1, {}};
    eng.Pturn = 2;  // host seat 2 is connection-table seat 1
    ExchangePlayerRecord(eng.Player2, false);
    EXPECT_EQ(eng.OppLevel, GetParam().expectedLevel);
    // An internet seat takes no sounds or remarks, yet its piles still load.
    EXPECT_EQ(eng.SoundFiles(3), "oldsound");
    EXPECT_EQ(eng.Comments(1), "old");
    EXPECT_EQ(eng.OppSideCount, 17) << "piles are loaded all the same";
}

INSTANTIATE_TEST_SUITE_P(Sides, NetRecordTest,
                         ::testing::Values(NetCase{"Host", 1, 8}, NetCase{"Client", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFixture, StoringNeverTouchesNameLevelAvatarSoundsOrRemarks) {
    // Load first, then change the engine's name, level, sounds and remarks as well as its piles
    // and counters, and store back.
    ExchangePlayerRecord(eng.Player2, false);
    eng.TurnName = "Somebody else";
    eng.OppLevel = 0;
    eng.SoundFiles(2) = "changed.wav";
    eng.Comments(5) = "changed";
    eng.OppSideCount = 16;
    eng.OppSide(0, 17) = 0;
    eng.OppWildHand = 9;
    recs.BestRun(4, 5) = 42;
    ExchangePlayerRecord(eng.Player2, true);
    const PlayerRecord& r = eng.Player2;
    EXPECT_EQ(r.Name, "Varnok");
    EXPECT_EQ(r.Level, 2);
    EXPECT_EQ(r.Avatar, "varnok.gif");
    EXPECT_EQ(r.Sounds(2), "snd2.wav");
    EXPECT_EQ(r.RecComments(5), "remark 5");
    EXPECT_EQ(r.CommentFile, "Varnok.cmt");
    // Piles and counters do flow back: side count 16, the cleared side position, WildHand 9, and
    // run-table row 4's 42 into record row 1.
    EXPECT_EQ(r.RecSideCount, 16);
    EXPECT_EQ(r.Side(0, 17), 0);
    EXPECT_EQ(r.WildHand, 9);
    EXPECT_EQ(r.RecBestRun(1, 5), 42);
    EXPECT_EQ(r.RecBestRun(0, 0), 99) << "row 0 is not the exchange's";
}

TEST_F(RecordFixture, TheHumansOwnAvatarShowsWhileItIsTheHumansTurnAtBiggerTables) {
    // With seat 1 on turn, the avatar tag is the record's at two players but the human's own at
    // three.
    eng.Pturn = 1;
    eng.PlayerAvatar = "me.gif";
    eng.NumPlayers = 2;
    ExchangePlayerRecord(eng.Player2, false);
    EXPECT_EQ(frmGrisk().ImgAvatar.Tag(), "varnok.gif");
    eng.NumPlayers = 3;
    ExchangePlayerRecord(eng.Player2, false);
    EXPECT_EQ(frmGrisk().ImgAvatar.Tag(), "me.gif");
}

TEST_F(RecordFixture, ClearingTheRecordsKeepsCountersOnlyDuringARestartUndoOrReplay) {
    struct Case {
        bool* flag;
        bool keeps;
    };
    // none stands for a run with no special flag set, the case that clears everything.
    bool none = false;
    for (Case c : {Case{&none, false}, Case{&eng.KeyRestartTurn, true},
                   Case{&eng.UndoRequested, true}, Case{&eng.ReplayMode, true}}) {
        SetUp();
        *c.flag = true;
        eng.PlayerWildSide = 4;
        eng.PlayerWildHand = 5;
        ClearPlayerRecords();
        const PlayerRecord& r = eng.Player2;
        // Slots, hold piles and hold table are zeroed in every case, while the side pile and name
        // stay.
        EXPECT_EQ(r.Slots(0, 3), 0);
        EXPECT_EQ(r.Hold(1, 2, 2), 0);
        EXPECT_EQ(r.HoldTable(3, 1), 0);
        EXPECT_EQ(r.RecSideCount, 17) << "the side pile is kept";
        EXPECT_EQ(r.Side(0, 5), 105);
        EXPECT_EQ(r.Name, "Varnok");
        // Wild counters and runs are zeroed only in the case with no flag.
        EXPECT_EQ(r.WildHand, c.keeps ? 2 : 0);
        EXPECT_EQ(r.WildSide, c.keeps ? 3 : 0);
        EXPECT_EQ(r.RecBestRun(1, 2), c.keeps ? 6 : 0);
        EXPECT_EQ(eng.PlayerWildSide, c.keeps ? 4 : 0) << "the human's counters go with the seats'";
        EXPECT_EQ(eng.PlayerWildHand, c.keeps ? 5 : 0);
        *c.flag = false;
        none = false;
    }
}

TEST_F(RecordFixture, StatusSummaryWritesCountsWithTheirBlanks) {
    // 15360 is wide and 9600 narrow; only the wide width fits the Wild: caption.
    eng.ScreenWidthTw = 15360;
    eng.Player2.RecBestRun(1, 0) = 1;
    eng.Player2.RecBestRun(1, 1) = 0;
    eng.Player2.RecBestRun(1, 2) = 12;
    ShowPlayerStatus(eng.Player2);
    vb::Control& bar = frmGrisk().StatusBar1;
    // Runs 1, 0 and 12 in record row 1 give the bracketed total 13.
    EXPECT_EQ(bar.Panels(7).Text, " 1- 0- 12- [ 13 ]");
    EXPECT_EQ(bar.Panels(6).Text, "");
    EXPECT_EQ(bar.Panels(5).Text, "Varnok");
    EXPECT_EQ(bar.Panels(5).ToolTipText, "Level: Ruthless");
    // WildSide 3, then WildHand 2, each padded to two characters.
    EXPECT_EQ(bar.Panels(8).Text, "Wild:  3/ 2");
    EXPECT_EQ(bar.Panels(8).ToolTipText, "Varnok: Side/Hand");

    eng.ScreenWidthTw = 9600;
    ShowPlayerStatus(eng.Player2);
    EXPECT_EQ(bar.Panels(8).Text, " 3/ 2") << "no room for the caption on a narrow screen";
}

TEST_F(RecordFixture, StatusSummaryOfADamagedLevelShowsNoLevel) {
    // Level 7 has no entry among LevelNames 0 to 2, so the level tooltip stays empty.
    eng.Player2.Level = 7;
    ShowPlayerStatus(eng.Player2);
    EXPECT_EQ(frmGrisk().StatusBar1.Panels(5).ToolTipText, "");
}

TEST_F(RecordFixture, SeatNameByRank) {
    eng.PlayerName = "Ann";
    // Seats are found by the rank in row 1 of place 1, the pay-off top: the human 5, seat 2 7,
    // seats 3 and 4 both 9.
    eng.PlayerSlots(1, 1) = 5;
    eng.Player2.Slots(1, 1) = 7;
    eng.Player3.Name = "Grisk";
    eng.Player3.Slots(1, 1) = 9;
    eng.Player4.Name = "Orla";
    eng.Player4.Slots(1, 1) = 9;

    eng.NumPlayers = 2;
    EXPECT_EQ(GetSeatPlayerName(5), "Ann");
    EXPECT_EQ(GetSeatPlayerName(7), "") << "with two players only the human is named";

    eng.NumPlayers = 4;
    // With seat 3 on turn, rank 9 skips it and finds seat 4; at three players seat 4 is not looked
    // at.
    eng.Pturn = 3;
    eng.TurnName = "Grisk";
    EXPECT_EQ(GetSeatPlayerName(7), "Varnok");
    EXPECT_EQ(GetSeatPlayerName(9), "Orla") << "the moving seat is skipped";
    eng.NumPlayers = 3;
    EXPECT_EQ(GetSeatPlayerName(9), "") << "seat 4 only at four players";
}

// Seats are told apart by their numbers: a computer seat named like the
// human is not the human, one named like the seat on turn is not that seat.
TEST_F(RecordFixture, SeatsSharingANameAreToldApartByNumber) {
    eng.PlayerName = "Ann";
    eng.PlayerSlots(1, 1) = 5;
    eng.Player2.Name = "Grisk";
    eng.Player2.Slots(1, 1) = 4;
    eng.Player3.Name = "Ann";
    eng.Player3.Slots(1, 1) = 9;
    eng.Player4.Name = "Grisk";
    eng.Player4.Slots(1, 1) = 8;
    eng.NumPlayers = 4;
    eng.Pturn = 2;
    eng.TurnName = "Grisk";
    const struct {
        int rank, seat;
    } cases[] = {{5, 1}, {9, 3}, {8, 4}, {4, 0}, {6, 0}};
    // Rank 4 gives 0 because its seat 2 is on turn, rank 6 belongs to nobody, and ranks 9 and 8
    // give seats 3 and 4 whatever their names.
    for (const auto& c : cases) EXPECT_EQ(SeatOfPayOffRank(c.rank), c.seat) << "rank " << c.rank;
    EXPECT_EQ(GetSeatPlayerName(8), "Grisk") << "seat 4, though seat 2 on turn has the same name";
}

}  // namespace
