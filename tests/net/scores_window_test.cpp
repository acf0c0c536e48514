// The Internet scores window as the player uses it: the player's files by
// table size and competition, the next player's, the opponents sorted by
// name, the groups with their separators, and deleting an opponent, a
// group (the header's last group right, a failure keeping the file) and a
// whole file.
#include <gtest/gtest.h>

#include <QDir>

#include "engine/paths.h"
#include "engine/state.h"
#include "net/frm_scores_net.h"
#include "net/internet_scores.h"
#include "platform/msgbox.h"
#include "platform/recordfile.h"
#include "records/state.h"
#include "records/user_files.h"
#include "records/record_bytes.h"
#include "score_file_bytes.h"
#include "support/test_support.h"

using namespace grisk;
using records_test::readFile;
using records_test::writeFile;
using net_test::scoreFile;

namespace {

class ScoresWindowTest : public grisk_test::GriskTest {
protected:
    void SetUp() override {
        GriskTest::SetUp();
        // The folder ends with a slash because path() appends names to it directly, so "Bob_2.ran"
        // becomes <temp>/Bob_2.ran.
        eng.UserFolder = tempFolder() + "/";
        eng.PlayerName = "Bob";
    }
    void TearDown() override {
        // The window is checked for existence before it is asked whether it is loaded, and only a
        // loaded window is unloaded. It is released in every case, so the next test starts with no
        // window.
        if (FrmScoresNetExists() && frmScoresNet().isLoaded()) frmScoresNet().Unload();
        ReleaseFrmScoresNet();
        GriskTest::TearDown();
    }
    QString path(const QString& name) const { return eng.UserFolder + name; }
    // ASSERT_TRUE inside a helper ends only this helper on failure, not the calling test. The
    // caller's later expectations then show what went wrong.
    void put(const QString& name, const QByteArray& bytes) const { ASSERT_TRUE(writeFile(path(name), bytes)); }
    // Opens the window as the Internet menu does.
    FrmScoresNet& open() {
        // The score files are listed before the window is shown, which is the order these tests
        // rely on for the first player, the table sizes and the Next button.
        ListScoreFiles();
        frmScoresNet().Show();
        return frmScoresNet();
    }
    // Row 0 is the heading, so rows start at 1. Empty rows are kept, which lets tests check where
    // the data stops.
    static QStringList column(const vb::Control& grid, int col) {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, col);
        return out;
    }
    // Includes column 0, so a data row reads as name, played, won, lost and score.
    static QStringList row(const vb::Control& grid, int r) {
        QStringList out;
        for (int c = 0; c < grid.Cols(); ++c) out << grid.TextMatrix(r, c);
        return out;
    }
    // The combo's items are returned in the order they are shown.
    static QStringList list(const vb::Control& combo) {
        QStringList out;
        for (int i = 0; i < combo.ListCount(); ++i) out << combo.List(i);
        return out;
    }
    // Each box reads "title: prompt". The record is cleared, so the next call sees only boxes
    // shown since this one. Calling it and ignoring the result just discards the boxes seen so
    // far.
    static QStringList boxes() {
        QStringList out;
        for (const vb::ShownBox& b : vb::msgbox_script::shown()) out << b.title + ": " + b.prompt;
        vb::msgbox_script::clearShown();
        return out;
    }
    // A three-player file of two groups (records 2..4 and 5..7).
    void twoGroups(const QString& name) const { put(name, twoGroupsBytes()); }
    // The header holds Bob's totals: 2 games, 1 won, and a score of 6 + -2 = 4. Each group starts
    // with Bob's own record. The last field is 2 for the records of the first group and 5 for
    // those of the second, and the header's last field, 5, is where the last group begins.
    static QByteArray twoGroupsBytes() {
        return scoreFile({{"Bob", 2, 1, 4, 5},
                          {"Bob", 1, 1, 6, 2},
                          {"Cy", 1, 0, -6, 2},
                          {"Dee", 1, 0, -6, 2},
                          {"Bob", 1, 0, -2, 5},
                          {"Eve", 1, 1, 2, 5},
                          {"Fay", 1, 0, -2, 5}});
    }
    // That file once group 1 or 2 of it is deleted.
    static QByteArray groupDeleted(int group) {
        // Records are 38 bytes each. Record 1 is the header at bytes 0..37, the first group is
        // bytes 38..151 and the second group starts at byte 152.
        const QByteArray all = twoGroupsBytes();
        // The new header keeps the totals 2, 1, 4, and its last field becomes 2 because the
        // remaining group now starts at record 2.
        const QByteArray header = scoreFile({{"Bob", 2, 1, 4, 2}});
        // For group 1, mid(152) keeps records 5..7 unchanged, so their last field still reads 5.
        // For group 2, mid(38, 114) keeps records 2..4.
        return header + (group == 1 ? all.mid(4 * 38) : all.mid(38, 3 * 38));
    }
};

TEST_F(ScoresWindowTest, ThePlayersOwnFileComesFirstAndNextGoesRoundThePlayers) {
    // Ann has files for two and three players, Bob for two and Cy for three. Next should visit
    // Bob, then Cy, then Ann, once each.
    put("Ann_2.ran", scoreFile({{"Ann", 1, 1, 3, 2}, {"Zed", 1, 1, 3, 2}}));
    put("Ann_3.ran", scoreFile({{"Ann", 0, 0, 0, 1}}));
    put("Bob_2.ran", scoreFile({{"Bob", 3, 2, 5, 4}, {"carl", 1, 1, 4, 4}, {"Abe", 1, 0, -2, 4}, {"Bea", 1, 1, 3, 4}}));
    put("Cy_3.ran", scoreFile({{"Cy", 0, 0, 0, 1}}));
    FrmScoresNet& w = open();
    // The three table sizes are listed even though no player has a file for four players.
    EXPECT_EQ(list(w.cboMulti), QStringList({"2 Player Games", "3 Player Games", "4 Player Games"}));
    EXPECT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Bob");
    EXPECT_EQ(w.cboMulti.ListIndex(), 0);
    // Sorted by name whatever the case; lost = played - won.
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 4), QStringList({"Abe", "Bea", "carl", ""}));
    // Lost is played minus won, so Abe's row reads 1 - 0 = 1.
    EXPECT_EQ(row(w.GridNET, 1), QStringList({"Abe", "1", "0", "1", "-2"}));
    EXPECT_TRUE(w.CmdNext.Enabled());

    // Next keeps the table size at two players even when the next player has no file of that size.
    vb::UserClicks(w.CmdNext);
    EXPECT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Cy");
    EXPECT_EQ(w.cboMulti.ListIndex(), 0);
    EXPECT_EQ(w.GridNET.TextMatrix(1, 0), "") << "Cy has no file of two players";
    vb::UserClicks(w.CmdNext);
    EXPECT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Ann") << "round to the first entry";
    EXPECT_EQ(w.GridNET.TextMatrix(1, 0), "Zed");
    vb::UserClicks(w.CmdNext);
    EXPECT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Bob") << "Ann's second file is skipped";
}

TEST_F(ScoresWindowTest, ASingleFileHasNoNextAndManyOpponentsGrowTheGrid) {
    // The header's last field, 15, makes records 2..15 the 14 opponents appended after it.
    QByteArray bytes = scoreFile({{"Bob", 14, 0, 0, 15}});
    for (int i = 0; i < 14; ++i) bytes += net_test::scoreBytes({"P", 1, 0, 0, 15});
    // This overwrites the first two bytes of the 15th record, which is the last opponent, renaming
    // its "P" to "Q1". The new name is used to check that the last row shown is that record.
    bytes.replace(38 * 14, 2, "Q1");
    put("Bob_2.ran", bytes);
    FrmScoresNet& w = open();
    EXPECT_FALSE(w.CmdNext.Enabled());
    // The grid grows to a heading plus 14 rows, one for each opponent.
    EXPECT_EQ(w.GridNET.Rows(), 15);
    EXPECT_EQ(w.GridNET.TextMatrix(14, 0), "Q1");
}

TEST_F(ScoresWindowTest, TheCompetitionsAreListedByTableSize) {
    put("Bob_2.ran", scoreFile({{"Bob", 0, 0, 0, 1}}));
    put("Bob_3.ran", scoreFile({{"Bob", 0, 0, 0, 1}}));
    put("Bob_2_Cup.rcm", scoreFile({{"Bob", 1, 1, 2, 2}, {"Cy", 1, 1, 2, 2}}));
    // "bob" in lower case still counts as Bob's file, while "Bobby_2_Other" does not, because a
    // matching prefix alone is not enough.
    put("bob_3_League.rcm", scoreFile({{"Bob", 0, 0, 0, 1}}));
    put("Bob_4_Open.rcm", scoreFile({{"Bob", 0, 0, 0, 1}}));
    put("Bobby_2_Other.rcm", scoreFile({{"Bobby", 0, 0, 0, 1}}));
    FrmScoresNet& w = open();
    // Only competitions of the chosen table size are listed, after the default file, which is
    // chosen on opening. Bob_2.ran holds just its header, so the grid is empty.
    EXPECT_EQ(list(w.Combo1), QStringList({"Default Score File", "Cup"}));
    EXPECT_EQ(w.GridNET.TextMatrix(1, 0), "");
    vb::UserPicks(w.Combo1, 1);
    EXPECT_EQ(row(w.GridNET, 1), QStringList({"Cy", "1", "1", "0", "2"}));
    vb::UserPicks(w.cboMulti, 1);
    EXPECT_EQ(list(w.Combo1), QStringList({"Default Score File", "League"}));
    vb::UserPicks(w.cboMulti, 2);
    EXPECT_EQ(list(w.Combo1), QStringList({"Default Score File", "Open"}));
    // Changing the table size chooses the default file again.
    EXPECT_EQ(w.Combo1.ListIndex(), 0);
}

TEST_F(ScoresWindowTest, GroupsShowWithSeparatorsAndAreChosenWhole) {
    twoGroups("Bob_3.ran");
    FrmScoresNet& w = open();
    vb::UserPicks(w.cboMulti, 1);
    // Each group is followed by a separator row whose name cell is a single space.
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 8), QStringList({"Bob", "Cy", "Dee", " ", "Bob", "Eve", "Fay", " "}));
    // The separator colour covers the whole row, as the checks of the first column (0) and the
    // last column (4) show.
    EXPECT_EQ(w.GridNET.CellBackColor(4, 0), 0xFFFFC0);
    EXPECT_EQ(w.GridNET.CellBackColor(4, 4), 0xFFFFC0);

    vb::UserClicksCell(w.GridNET, 4, 0);
    // Clicking a separator leaves GroupStart at 0 and moves the grid to the heading row.
    EXPECT_EQ(w.GroupStart, 0) << "a separator chooses nothing";
    EXPECT_EQ(w.GridNET.Row(), 0);
    vb::UserClicksCell(w.GridNET, 6, 0);
    EXPECT_EQ(w.GroupStart, 5);
    // Row and RowSel can be either way round, so the chosen rows are compared as their smaller and
    // larger ends.
    EXPECT_EQ(std::min(w.GridNET.Row(), w.GridNET.RowSel()), 5);
    EXPECT_EQ(std::max(w.GridNET.Row(), w.GridNET.RowSel()), 7);
}

// Whatever cell is clicked, Delete Opponent removes the group the grid then
// shows chosen, or none when it shows none (an earlier choice never counts).
struct GroupClick {
    // This value is used as the suffix of each instantiated test's name.
    const char* name;
    int row, col;
    int first, last;  // the rows shown chosen; 0 0 none
    int deleted;      // the group Delete Opponent removes; 0 none
};

class GroupClicks : public ScoresWindowTest, public ::testing::WithParamInterface<GroupClick> {};

TEST_P(GroupClicks, DeleteTheGroupShownChosen) {
    const GroupClick& c = GetParam();
    twoGroups("Bob_3.ran");
    FrmScoresNet& w = open();
    vb::UserPicks(w.cboMulti, 1);
    // The second group is chosen first so that each case shows whether a click elsewhere replaces
    // that choice or clears it.
    vb::UserClicksCell(w.GridNET, 6, 0);  // the second group first
    vb::UserClicksCell(w.GridNET, c.row, c.col);
    const int first = std::min(w.GridNET.Row(), w.GridNET.RowSel()), last = std::max(w.GridNET.Row(), w.GridNET.RowSel());
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
    // A Yes is queued only when a deletion is expected. In the other cases no question should be
    // asked at all.
    if (c.deleted != 0) vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    if (c.deleted != 0) {
        EXPECT_EQ(readFile(path("Bob_3.ran")), groupDeleted(c.deleted));
        EXPECT_EQ(boxes(), QStringList({"DELETE OPPONENT: Are you sure you want to delete this opponent?"}));
    } else {
        EXPECT_EQ(readFile(path("Bob_3.ran")), twoGroupsBytes());
        // With nothing chosen, Delete Opponent only changes the label to ask for a player.
        EXPECT_EQ(w.lblPlayer.Caption(), "Select a player");
        EXPECT_TRUE(boxes().isEmpty());
    }
}

// The cases cover a number cell of the first group (rows 1..3), the last cell of the second group
// (rows 5..7), a separator outside the name column, an empty row past the data, and the heading.
INSTANTIATE_TEST_SUITE_P(Table, GroupClicks,
                         ::testing::Values(GroupClick{"ANumberOfTheFirstGroup", 2, 1, 1, 3, 1},
                                           GroupClick{"TheLastColumnOfTheSecondGroup", 7, 4, 5, 7, 2},
                                           GroupClick{"ASeparatorInAnotherColumn", 4, 2, 0, 0, 0},
                                           GroupClick{"AnEmptyRow", 10, 3, 0, 0, 0},
                                           GroupClick{"TheHeading", 0, 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of three players that holds its header alone (as a competition's
// first game leaves the default file) shows no group.
TEST_F(ScoresWindowTest, AFileWithoutGroupsShowsNone) {
    // The header's last field, 1, means no record follows it.
    put("Bob_3.ran", scoreFile({{"Bob", 0, 0, 0, 1}}));
    FrmScoresNet& w = open();
    vb::UserPicks(w.cboMulti, 1);
    // The first two columns are joined so that a zero in any played cell would also fail the
    // check.
    EXPECT_EQ(column(w.GridNET, 0).join("") + column(w.GridNET, 1).join(""), "") << "no rows of zeros";
    EXPECT_NE(w.GridNET.CellBackColor(1, 0), 0xFFFFC0) << "no separator";
}

TEST_F(ScoresWindowTest, DeletingAnOpponentMovesTheOthersUp) {
    put("Bob_2.ran", scoreFile({{"Bob", 3, 2, 5, 4}, {"Cy", 1, 1, 4, 4}, {"Abe", 1, 0, -2, 4}, {"Dee", 1, 1, 3, 4}}));
    FrmScoresNet& w = open();
    // Pressing Delete Opponent with no row chosen asks for a player and shows no box.
    vb::UserClicks(w.Command4);
    EXPECT_EQ(w.lblPlayer.Caption(), "Select a player");
    EXPECT_TRUE(boxes().isEmpty());

    vb::UserClicksCell(w.GridNET, 2, 0);  // Cy, sorted after Abe
    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    EXPECT_EQ(boxes(), QStringList({"DELETE OPPONENT: Are you sure you want to delete this opponent?"}));
    // The later records move up a place, and a blank record keeps the file at four records. The
    // header's last field drops from 4 to 3 while its totals 3, 2, 5 stay the same.
    EXPECT_EQ(readFile(path("Bob_2.ran")),
              scoreFile({{"Bob", 3, 2, 5, 3}, {"Abe", 1, 0, -2, 4}, {"Dee", 1, 1, 3, 4}, {"", 0, 0, 0, 0}}));
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 3), QStringList({"Abe", "Dee", ""}));

    // The file changed behind the window: the name shown is no longer there.
    vb::UserClicksCell(w.GridNET, 1, 0);
    // Abe, who is still shown in row 1, is no longer in the file.
    const QByteArray changed = scoreFile({{"Bob", 3, 2, 5, 2}, {"Dee", 1, 1, 3, 4}});
    put("Bob_2.ran", changed);
    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    // The question comes first and the Not Found box last. The file is left as it was.
    EXPECT_EQ(boxes().last(), "DELETE OPPONENT: Opponent Not Found");
    EXPECT_EQ(readFile(path("Bob_2.ran")), changed);

    vb::UserClicksCell(w.GridNET, 1, 0);
    vb::msgbox_script::pushAnswer(vb::vbNo);
    vb::UserClicks(w.Command4);
    EXPECT_EQ(readFile(path("Bob_2.ran")), changed) << "No keeps the opponent";
    // The boxes are discarded so that they do not reach later checks.
    boxes();
}

TEST_F(ScoresWindowTest, DeletingAGroupRewritesTheFileWithTheLastGroupRight) {
    twoGroups("Bob_3.ran");
    FrmScoresNet& w = open();
    vb::UserPicks(w.cboMulti, 1);
    vb::UserClicksCell(w.GridNET, 1, 0);
    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    // Removing the first group moves the second up to record 2. The header now points to it but
    // keeps its totals 2, 1, 4.
    EXPECT_EQ(readFile(path("Bob_3.ran")), scoreFile({{"Bob", 2, 1, 4, 2},
                                                       {"Bob", 1, 0, -2, 5},
                                                       {"Eve", 1, 1, 2, 5},
                                                       {"Fay", 1, 0, -2, 5}}));
    // The temporary file used for the rewrite is gone after a rewrite that succeeds.
    EXPECT_FALSE(QFile::exists(path("tempScore.ran")));
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 4), QStringList({"Bob", "Eve", "Fay", " "}));

    vb::UserClicksCell(w.GridNET, 2, 0);
    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    // When no group is left, the header's last field becomes 1.
    EXPECT_EQ(readFile(path("Bob_3.ran")), scoreFile({{"Bob", 2, 1, 4, 1}})) << "no group left";
    // The boxes were not cleared between the two deletions, so the two questions are the only
    // boxes shown. A deletion that succeeds shows no further box.
    EXPECT_EQ(boxes().size(), 2);
}

TEST_F(ScoresWindowTest, AGroupThatCannotBeRewrittenKeepsTheFile) {
    twoGroups("Bob_3.ran");
    const QByteArray before = readFile(path("Bob_3.ran"));
    // A folder that holds an entry takes the temporary file's name, so that name cannot be opened
    // as a file.
    ASSERT_TRUE(QDir().mkpath(path("tempScore.ran/in")));  // no file can be written there
    FrmScoresNet& w = open();
    vb::UserPicks(w.cboMulti, 1);
    // Row 5 is the first row of the second group.
    vb::UserClicksCell(w.GridNET, 5, 0);
    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    EXPECT_EQ(readFile(path("Bob_3.ran")), before);
    EXPECT_EQ(boxes().last(), "DELETE OPPONENT: The score file could not be changed.");
}

// Deleting an opponent writes the file whole beside it: a folder in the way,
// a write that fails half-way through the new file or a rename the folder
// refuses leaves the file byte for byte, and the player is told.
TEST_F(ScoresWindowTest, AnOpponentThatCannotBeDeletedKeepsTheFileByteForByte) {
    // Each failure runs on a freshly written file with a newly opened window.
    enum Failure { FolderInTheWay, FailsHalfWay, RenameRefused };
    const QByteArray file =
        scoreFile({{"Bob", 3, 2, 5, 4}, {"Cy", 1, 1, 4, 4}, {"Abe", 1, 0, -2, 4}, {"Dee", 1, 1, 3, 4}});
    for (Failure failure : {FolderInTheWay, FailsHalfWay, RenameRefused}) {
        SCOPED_TRACE(failure);
        put("Bob_2.ran", file);
        FrmScoresNet& w = open();
        // Row 2 is Cy, the second name once the opponents are sorted by name.
        vb::UserClicksCell(w.GridNET, 2, 0);  // Cy
        if (failure == FolderInTheWay) {
            ASSERT_TRUE(QDir().mkpath(path("tempScore.ran/in")));
        }
        // The record file is made to fail part of the way through writing the new file.
        if (failure == FailsHalfWay) vb::RecordFile::FailWriteForTests(3);
        if (failure == RenameRefused) FailNextReplaceFileForTests();
        vb::msgbox_script::pushAnswer(vb::vbYes);
        vb::UserClicks(w.Command4);
        EXPECT_EQ(readFile(path("Bob_2.ran")), file);
        EXPECT_EQ(boxes().last(), "DELETE OPPONENT: The score file could not be changed.");
        // Only the blocking folder remains. After the other two failures, no temporary file is
        // left.
        EXPECT_EQ(QFile::exists(path("tempScore.ran")), failure == FolderInTheWay);
        // The grid still shows Cy, so a failed deletion leaves the window as it was.
        EXPECT_EQ(column(w.GridNET, 0).mid(0, 4), QStringList({"Abe", "Cy", "Dee", ""}));
        w.Unload();
        // Qt's removeRecursively also succeeds where no folder was made, so this assertion holds
        // in every round.
        ASSERT_TRUE(QDir(path("tempScore.ran")).removeRecursively());
    }
}

// The rewritten file cannot take the score file's name: every score stays,
// and no temporary file is left behind.
TEST_F(ScoresWindowTest, AGroupWhoseNewFileCannotTakeTheNameKeepsEveryScore) {
    twoGroups("Bob_3.ran");
    FrmScoresNet& w = open();
    vb::UserPicks(w.cboMulti, 1);
    vb::UserClicksCell(w.GridNET, 1, 0);
    // Only the last step, giving the new file the score file's name, fails. Writing the temporary
    // file succeeds.
    FailNextReplaceFileForTests();
    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command4);
    EXPECT_EQ(readFile(path("Bob_3.ran")), twoGroupsBytes());
    EXPECT_FALSE(QFile::exists(path("tempScore.ran")));
    EXPECT_EQ(boxes().last(), "DELETE OPPONENT: The score file could not be changed.");
    // Both groups are still shown because the window is not updated after a failure.
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 8), QStringList({"Bob", "Cy", "Dee", " ", "Bob", "Eve", "Fay", " "}));
}

// A header whose last record lies far past the file's end shows the records
// the file holds, no rows beyond.
TEST_F(ScoresWindowTest, ADamagedHeaderShowsWhatTheFileHolds) {
    // A last record number of 32000 lies far past the two records this file holds.
    put("Bob_2.ran", scoreFile({{"Bob", 1, 1, 6, 32000}, {"Cy", 1, 1, 6, 2}}));
    put("Bob_3.ran", scoreFile({{"Bob", 1, 1, 6, 32000}, {"Bob", 1, 1, 6, 2}, {"Cy", 1, 0, -6, 2}, {"Dee", 1, 0, -6, 2}}));
    FrmScoresNet& w = open();
    // One opponent still gives 13 rows, so the damaged header does not make the grid grow.
    EXPECT_EQ(w.GridNET.Rows(), 13);
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 2), QStringList({"Cy", ""}));
    vb::UserPicks(w.cboMulti, 1);
    EXPECT_EQ(w.GridNET.Rows(), 13);
    // Only the one group the file holds is shown, followed by its separator and then empty rows.
    EXPECT_EQ(column(w.GridNET, 0).mid(0, 5), QStringList({"Bob", "Cy", "Dee", " ", ""}));
}

TEST_F(ScoresWindowTest, AFileThatCannotTakeTheNewNameStaysAsItWas) {
    twoGroups("Bob_3.ran");
    const QByteArray before = readFile(path("Bob_3.ran"));
    put("new.ran", scoreFile({{"Bob", 0, 0, 0, 1}}));
    ASSERT_TRUE(QDir().mkpath(path("taken.ran/in")));
    // A target that is a folder holding an entry makes ReplaceFile fail. The source and the folder
    // are both left in place.
    EXPECT_FALSE(ReplaceFile(path("new.ran"), path("taken.ran")));
    EXPECT_TRUE(QFile::exists(path("new.ran")));
    EXPECT_TRUE(QDir(path("taken.ran/in")).exists());
    // An existing file as target is overwritten, and the source name is gone afterwards.
    EXPECT_TRUE(ReplaceFile(path("new.ran"), path("Bob_3.ran")));
    EXPECT_NE(readFile(path("Bob_3.ran")), before);
    EXPECT_FALSE(QFile::exists(path("new.ran")));
}

TEST_F(ScoresWindowTest, DeletingAFileMovesOnAndTheLastClosesTheWindow) {
    put("Bob_2.ran", scoreFile({{"Bob", 0, 0, 0, 1}}));
    put("Cy_2.ran", scoreFile({{"Cy", 1, 1, 1, 2}, {"Dee", 1, 1, 1, 2}}));
    FrmScoresNet& w = open();
    vb::msgbox_script::pushAnswer(vb::vbNo);
    // Answering No to Delete Player leaves the file where it is.
    vb::UserClicks(w.Command2);
    EXPECT_TRUE(QFile::exists(path("Bob_2.ran")));
    boxes();

    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command2);
    EXPECT_EQ(boxes(), QStringList({"DELETE PLAYER: Are you sure you want to delete this entire score file?",
                                    "DELETE Score File: Score file eliminated."}));
    EXPECT_FALSE(QFile::exists(path("Bob_2.ran")));
    // The file count drops, and the window moves on to the next remaining player's file.
    EXPECT_EQ(recs.ScoreFileCount, 1);
    EXPECT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Cy");
    EXPECT_EQ(w.GridNET.TextMatrix(1, 0), "Dee");

    vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command2);
    boxes();
    EXPECT_EQ(recs.ScoreFileCount, 0);
    // Deleting the last score file closes the window.
    EXPECT_FALSE(w.isLoaded());
}

// Deleting a file that is not there, or that cannot go, is never reported
// as done: the window and the list stay as they were.
struct FileNotDeleted {
    const char* name;
    // When asked is true, Bob_2.ran is a folder holding an entry. It exists but cannot be deleted,
    // so the player is asked first and then told of the failure.
    bool asked;     // the question comes first (the player answers Yes)
    const char* box;
};

class FilesNotDeleted : public ScoresWindowTest, public ::testing::WithParamInterface<FileNotDeleted> {};

TEST_P(FilesNotDeleted, AreToldAsSuch) {
    const FileNotDeleted& c = GetParam();
    // Only Bob_3.ran is a file. The window opens on two players, so Delete Player targets
    // Bob_2.ran.
    put("Bob_3.ran", scoreFile({{"Bob", 0, 0, 0, 1}}));  // Bob has no file of two players...
    if (c.asked) {
        ASSERT_TRUE(QDir().mkpath(path("Bob_2.ran/in")));  // ...or one that cannot be deleted
    }
    FrmScoresNet& w = open();
    ASSERT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Bob");
    if (c.asked) vb::msgbox_script::pushAnswer(vb::vbYes);
    vb::UserClicks(w.Command2);
    QStringList want;
    if (c.asked) want << "DELETE PLAYER: Are you sure you want to delete this entire score file?";
    want << QString::fromLatin1(c.box);
    EXPECT_EQ(boxes(), want);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(QFile::exists(path("Bob_3.ran")));
    // Bob_2.ran exists only in the asked case, where it is the folder.
    EXPECT_EQ(QFile::exists(path("Bob_2.ran")), c.asked);
    // The folder named Bob_2.ran is not counted as a score file, so the count stays at 1.
    EXPECT_EQ(recs.ScoreFileCount, 1);
    EXPECT_EQ(w.lblPlayer.Caption(), "Quenmoor Player: Bob");
}

// The first case has no file of that size, so no question is asked. The second has one that cannot
// be removed.
INSTANTIATE_TEST_SUITE_P(
    Table, FilesNotDeleted,
    ::testing::Values(FileNotDeleted{"NoFileOfThatSize", false, "DELETE Score File: There is no score file to delete."},
                      FileNotDeleted{"AFileThatCannotGo", true, "DELETE Score File: The score file could not be deleted."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
