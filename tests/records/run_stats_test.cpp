// The run statistics: a card counted by where it came from, a turn's run
// compared with the best, and a new best entered into the high-score table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "table/frm_grisk.h"
#include "engine/paths.h"
#include "engine/state.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/recordfile.h"
#include "records/score_record.h"
#include "records/state.h"
#include "records/stats.h"
#include "support/test_support.h"

namespace {

using grisk::eng;
using grisk::recs;

// Fixture that gives each test a data folder holding 20 blank high-score records and 18 blank
// score records, a status bar with eight panels, player "Ann" and seat 1 to play.
class RunStatsTest : public grisk_test::GriskTest {
protected:
    void SetUp() override {
        GriskTest::SetUp();
        eng.DataFolder = tempFolder() + "/";
        grisk::frmGrisk().StatusBar1.setPanelCount(8);
        eng.PlayerName = "Ann";
        eng.SideCount = 10;
        eng.OppSideCount = 10;
        eng.Pturn = 1;
        vb::RecordFile high;
        ASSERT_TRUE(high.open(eng.DataFolder + "highscore.ran", grisk::kHighScoreRecordLength,
                              vb::RecordFile::Mode::OpenOrCreate));
        // In these tests records 1-10 act as the run table and 11-20 as the side-card table.
        for (int n = 1; n <= 20; ++n) ASSERT_TRUE(high.write(n, grisk::HighScoreRecord{}.encode()));
        vb::RecordFile scores;
        ASSERT_TRUE(scores.open(eng.DataFolder + "scores.ran", grisk::kScoreRecordLength,
                                vb::RecordFile::Mode::OpenOrCreate));
        for (int n = 1; n <= 18; ++n) ASSERT_TRUE(scores.write(n, grisk::ScoreRecord{}.encode()));
    }
    QString panel(int n) { return grisk::frmGrisk().StatusBar1.Panels(n).Text; }
    // The values fill BestRun(row, 0..5) in order. Columns 0-2 hold a run's counts and 3-5 its
    // side-run counts.
    void setRow(int row, std::initializer_list<int> six) {
        int c = 0;
        for (int v : six) recs.BestRun(row, c++) = v;
    }
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    grisk::HighScoreRecord high(int n) {
        vb::RecordFile f;
        EXPECT_TRUE(f.open(eng.DataFolder + "highscore.ran", grisk::kHighScoreRecordLength));
        QByteArray bytes;
        f.read(n, bytes);
        return grisk::HighScoreRecord::decode(bytes);
    }
    void putHigh(int n, const QString& name, int side, int total) {
        vb::RecordFile f;
        ASSERT_TRUE(f.open(eng.DataFolder + "highscore.ran", grisk::kHighScoreRecordLength));
        grisk::HighScoreRecord r;
        r.When = 40000;
        r.PlayerName = name;
        r.Side = side;
        r.Total = total;
        ASSERT_TRUE(f.write(n, r.encode()));
    }
};

// Four cards from sources 1, 3, 6 and 9 fill player 1's counters on panel 2, with their sum of 4
// in brackets. After adds alone, columns 3-5 of the row mirror columns 0-2.
TEST_F(RunStatsTest, EachCardCountsByItsSourceOnThePlayersPanel) {
    grisk::StatsAdd(1, 1);
    grisk::StatsAdd(3, 1);
    grisk::StatsAdd(6, 1);
    grisk::StatsAdd(9, 1);
    EXPECT_EQ(panel(2), " 1- 2- 1- [ 4 ]");
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(recs.BestRun(1, c), recs.BestRun(1, c + 3));
    // Player 3's counts show on panel 6, apart from player 1's panel.
    grisk::StatsAdd(7, 3);
    EXPECT_EQ(panel(6), " 0- 0- 1- [ 1 ]");
}

// StatsCk(1, 2) compares the turn in row 1 with the best in row 2, then clears row 1. A turn of
// {1,2,0} totals 3 against a best of {0,3,0}, which also totals 3, so columns 0-2 stay. Its side
// half has 1 side card against 0, so column 3 becomes 1.
TEST_F(RunStatsTest, ATurnsRunBecomesTheBestOnlyWhenItBeatsIt) {
    setRow(1, {1, 2, 0, 1, 2, 0});
    setRow(2, {0, 3, 0, 0, 3, 0});
    grisk::StatsCk(1, 2);
    EXPECT_EQ(recs.BestRun(2, 1), 3) << "3 cards do not beat 3";
    EXPECT_EQ(recs.BestRun(2, 3), 1) << "but the side run with one side card does";
    EXPECT_EQ(panel(2), " 1- 2- 0- [ 3 ]");
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(recs.BestRun(1, c), 0) << "the run starts again";

    // This turn totals 5 (0+4+1), which beats 3, so the best becomes {0,4,1}. Its side half
    // {0,4,1} has no side card, so the side best stays.
    setRow(1, {0, 4, 1, 0, 4, 1});
    grisk::StatsCk(1, 2);
    EXPECT_EQ(recs.BestRun(2, 1), 4);
    EXPECT_EQ(recs.BestRun(2, 2), 1);
    EXPECT_EQ(panel(3), " 0- 4- 1- [ 5 ]");
    EXPECT_EQ(recs.BestRun(2, 3), 1) << "no side card: the side run stays";

    setRow(1, {0, 0, 0, 0, 0, 0});
    grisk::StatsCk(1, 2);
    EXPECT_EQ(recs.BestRun(2, 1), 4) << "an empty turn leaves the best alone";
}

// With Pturn 0 at the game end, a best of {2,3,1} (total 6) goes in at record 2, below Bob's 9 and
// above Cy's 5. In the side table its 2 side cards and 6 in all go above Bob's 2 and 4.
TEST_F(RunStatsTest, AtTheGameEndANewBestGoesIntoTheHighScores) {
    putHigh(1, "Bob", 1, 9);
    putHigh(2, "Cy", 0, 5);
    putHigh(11, "Bob", 2, 4);
    eng.Pturn = 0;
    setRow(2, {2, 3, 1, 2, 3, 1});
    setRow(0, {0, 2, 0, 0, 2, 0});
    grisk::StatsCk(2, 0);
    EXPECT_EQ(high(1).PlayerName.trimmed(), "Bob");
    EXPECT_EQ(high(2).PlayerName.trimmed(), "Ann");
    EXPECT_EQ(high(2).Total, 6);
    EXPECT_EQ(high(2).Side, 2);
    EXPECT_EQ(high(2).Hand, 3);
    EXPECT_EQ(high(2).Hold, 1);
    EXPECT_GT(high(2).When, 40000);
    EXPECT_EQ(high(3).PlayerName.trimmed(), "Cy") << "the rest moves down";
    EXPECT_EQ(high(11).PlayerName.trimmed(), "Ann") << "two side cards, six in all, beat two and four";
    EXPECT_EQ(high(12).PlayerName.trimmed(), "Bob");
    EXPECT_TRUE(grisk::frmGrisk().LabelPeek.Visible());
    EXPECT_EQ(grisk::frmGrisk().LabelPeek.Caption(), "New Stats Record!\n");
}

// A player who has no high-score table (deleted, or never made) gets one
// with the new best in it, as a table that was there would, and no box.
TEST_F(RunStatsTest, AMissingHighScoreTableIsMadeWithTheNewBest) {
    // Removing the table makes StatsCk create one. No message box may appear.
    ASSERT_TRUE(QFile::remove(eng.DataFolder + "highscore.ran"));
    eng.Pturn = 0;
    setRow(2, {2, 3, 1, 2, 3, 1});
    setRow(0, {0, 2, 0, 0, 2, 0});
    // Clearing the shown boxes means shown() holds only what this StatsCk call shows.
    vb::msgbox_script::clearShown();
    grisk::StatsCk(2, 0);
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
    EXPECT_EQ(high(1).PlayerName.trimmed(), "Ann");
    EXPECT_EQ(high(1).Total, 6);
    EXPECT_EQ(high(11).PlayerName.trimmed(), "Ann");
}

// Grisk's run {1,6,1} totals 8, beats Grisk's older entry of 7 and takes its place. Record 10 of
// scores.ran must then hold 6 and 8 in Value2 and Value4.
TEST_F(RunStatsTest, TheComputerOpponentsKeepOneEntryATable) {
    putHigh(1, "Grisk", 0, 7);
    putHigh(2, "Bob", 0, 6);
    eng.Pturn = 0;
    setRow(5, {0, 0, 0, 0, 0, 0});
    setRow(4, {1, 6, 1, 0, 0, 0});
    grisk::StatsCk(4, 5);
    EXPECT_EQ(high(1).PlayerName.trimmed(), "Grisk");
    EXPECT_EQ(high(1).Total, 8);
    EXPECT_EQ(high(2).PlayerName.trimmed(), "Bob") << "the older Grisk entry is gone, not pushed down";
    EXPECT_EQ(high(3).PlayerName.trimmed(), "");
    vb::RecordFile scores;
    ASSERT_TRUE(scores.open(eng.DataFolder + "scores.ran", grisk::kScoreRecordLength));
    QByteArray bytes;
    scores.read(10, bytes);
    const grisk::ScoreRecord best = grisk::ScoreRecord::decode(bytes);
    EXPECT_EQ(best.Value2, 6);
    EXPECT_EQ(best.Value4, 8);
}

// The loop gives totals 22-2n, from 20 at n=1 to 2 at n=10. A new 12 goes in above P5's equal 12
// and P10 drops off the end.
TEST_F(RunStatsTest, AFullTableLosesItsTenthEntryAndAnEqualTotalGoesAboveTheOlder) {
    // Ten entries, totals 20, 18, ..., 2; a new run of 12 ties the fifth.
    for (int n = 1; n <= 10; ++n) putHigh(n, "P" + QString::number(n), 0, 22 - 2 * n);
    eng.Pturn = 0;
    setRow(0, {0, 0, 0, 0, 0, 0});
    setRow(2, {0, 12, 0, 0, 0, 0});
    grisk::StatsCk(2, 0);
    QStringList names;
    for (int n = 1; n <= 10; ++n) names << high(n).PlayerName.trimmed() + ":" + QString::number(high(n).Total);
    EXPECT_EQ(names, (QStringList{"P1:20", "P2:18", "P3:16", "P4:14", "Ann:12", "P5:12", "P6:10", "P7:8", "P8:6",
                                  "P9:4"}));
    EXPECT_EQ(high(11).PlayerName.trimmed(), "") << "the side table is not touched by a run without side cards";

    // A run below the whole table enters nothing.
    for (int n = 1; n <= 10; ++n) putHigh(n, "Q", 0, 30);
    setRow(0, {0, 0, 0, 0, 0, 0});
    setRow(2, {0, 5, 0, 0, 0, 0});
    grisk::StatsCk(2, 0);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(high(n).PlayerName.trimmed(), "Q") << n;
}

// A record is a better run: one that only equals the best ever announces
// nothing and enters no second entry, game after game.
TEST_F(RunStatsTest, ARunThatOnlyEqualsTheBestIsNoRecord) {
    // The best in row 0 and the stored entries already equal the run, and two games check that
    // equality never becomes a record.
    eng.Pturn = 0;
    setRow(0, {2, 3, 1, 2, 3, 1});
    setRow(2, {2, 3, 1, 2, 3, 1});
    putHigh(1, "Ann", 2, 6);
    putHigh(11, "Ann", 2, 6);
    for (int game = 1; game <= 2; ++game) {
        setRow(2, {2, 3, 1, 2, 3, 1});
        grisk::StatsCk(2, 0);
        EXPECT_FALSE(grisk::frmGrisk().LabelPeek.Visible()) << game;
        EXPECT_EQ(high(2).PlayerName.trimmed(), "") << "no second entry of the run table, game " << game;
        EXPECT_EQ(high(12).PlayerName.trimmed(), "") << "no second entry of the side table, game " << game;
    }
    // As many side cards and more in all is a better side run.
    setRow(2, {2, 3, 2, 2, 3, 2});
    grisk::StatsCk(2, 0);
    EXPECT_TRUE(grisk::frmGrisk().LabelPeek.Visible());
    EXPECT_EQ(high(11).Total, 7);
}

// A new best that cannot be written leaves both files byte for byte and is
// told once: the table is a folder, a write fails half-way through the new
// table, or the new table cannot take the file's name.
TEST_F(RunStatsTest, ABestThatCannotBeKeptChangesNeitherFileAndIsTold) {
    enum Failure { FolderInTheWay, FailsHalfWay, RenameRefused };
    for (Failure failure : {FolderInTheWay, FailsHalfWay, RenameRefused}) {
        SCOPED_TRACE(failure);
        // SetUp runs again on each pass to rewrite both files fresh before the failure is
        // arranged.
        SetUp();
        putHigh(1, "Grisk", 0, 7);
        putHigh(2, "Bob", 0, 6);
        const QString highPath = eng.DataFolder + "highscore.ran";
        const QByteArray scores = readAll(eng.DataFolder + "scores.ran");
        const QByteArray table = readAll(highPath);
        if (failure == FolderInTheWay) {
            ASSERT_TRUE(QFile::remove(highPath));
            ASSERT_TRUE(QDir().mkpath(highPath));
        }
        const auto failNext = [failure] {
            // The best of scores.ran is written first (write 1), then the
            // new table beside the old one.
            if (failure == FailsHalfWay) vb::RecordFile::FailWriteForTests(4);
            if (failure == RenameRefused) grisk::FailNextReplaceFileForTests();
        };
        eng.Pturn = 0;
        setRow(5, {0, 0, 0, 0, 0, 0});
        setRow(4, {1, 6, 1, 0, 0, 0});
        vb::msgbox_script::clearShown();
        failNext();
        grisk::StatsCk(4, 5);
        setRow(4, {1, 6, 2, 0, 0, 0});
        failNext();
        grisk::StatsCk(4, 5);  // a second best of the run is not told again
        EXPECT_EQ(readAll(eng.DataFolder + "scores.ran"), scores) << "scores.ran byte for byte";
        // When a folder stands at the path, readAll gets nothing from it, so only the other two
        // failures compare the table bytes.
        if (failure != FolderInTheWay) {
            EXPECT_EQ(readAll(highPath), table) << "highscore.ran byte for byte";
        }
        ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
        EXPECT_TRUE(vb::msgbox_script::shown().front().prompt.contains("\"highscore.ran\" could not be written"));
        // No leftover ".new" table may remain beside highscore.ran after any of the failures.
        EXPECT_FALSE(QFile::exists(highPath + ".new"));
        // This removes the folder that the FolderInTheWay pass made, so the next pass can write
        // the table file again.
        QDir(highPath).removeRecursively();
        // The record of reported files is cleared so that the next pass's failure is told again
        // rather than held back as already told.
        grisk::recs.NotWrittenReported.clear();
    }
}

// NetPeers = 1 makes this an Internet game: the best is still kept in row 0, but the high-score
// table gets no entry.
TEST_F(RunStatsTest, AnInternetGameEntersNoHighScore) {
    grisk::inet.NetPeers = 1;
    eng.Pturn = 0;
    setRow(2, {2, 3, 1, 2, 3, 1});
    grisk::StatsCk(2, 0);
    EXPECT_EQ(recs.BestRun(0, 1), 3) << "the best is still kept";
    EXPECT_EQ(high(1).PlayerName.trimmed(), "");
}

}  // namespace
