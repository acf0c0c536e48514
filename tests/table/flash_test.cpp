// The winning computer player's picture show: which frames, in which
// order, where, from which personality's program, and how it ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "table/flash.h"
#include "engine/state.h"
#include "platform/eventwait.h"
#include "platform/personality_programs.h"
#include "platform/twips.h"
#include "engine/play_fixture.h"
#include "records/profile.h"
#include "records/state.h"
#include "table/table_geometry.h"

using namespace grisk;

namespace {

class FlashTest : public grisk_test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        table(2, 3);
        // A computer player has won.
        eng.OppSideCount = 0;
        eng.Pturn = 0;
        recs.OppTable.redim({{0, 3}, {0, 1}});
        const char* names[] = {"Grisk", "Voze", "Zozida", "Nobody"};
        for (int r = 0; r <= 3; ++r) recs.OppTable(r, 1) = names[r];
        recs.NumOpps = 3;
    }
    void TearDown() override {
        waits::SetPauseScale(0);
        PlayTest::TearDown();
    }

    static bool framesAre(const QString& name) {
        for (int i = 1; i <= 7; ++i)
            if (frmFlasher().ImgFlash(i).Picture() != pms::PersonalityFrame(name, i)) return false;
        return true;
    }
    bool frameFilesLeft() const { return !QDir(eng.DataFolder).entryList({"*.tmp"}, QDir::Files).isEmpty(); }
};

TEST_F(FlashTest, TheDefaultOpponentShowsItsOwnFramesForwardAndBack) {
    Flash(0);
    EXPECT_EQ(frmFlasher().FramesShown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(framesAre("Grisk"));
    EXPECT_FALSE(eng.FlashLoaded) << "its frames are the program's own";
    EXPECT_FALSE(frameFilesLeft());
    EXPECT_TRUE(f().Picture().isNull()) << "the table's drawing comes back";
    EXPECT_TRUE(f().PicCenter(1).Visible());
}

TEST_F(FlashTest, ALoopingPersonalityShowsItsFramesTwiceForward) {
    eng.SoundFiles(0) = "1";
    Flash(0);
    EXPECT_EQ(frmFlasher().FramesShown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
}

// "Zozida" shows the frames "Voze"'s program writes; the files are taken
// in and deleted, and the program runs only for the first show.
TEST_F(FlashTest, ZozidaShowsVozesFramesFromItsProgramOnce) {
    Flash(2);
    EXPECT_TRUE(framesAre("Voze"));
    EXPECT_TRUE(eng.FlashLoaded);
    EXPECT_EQ(eng.FlashLoadedFor, 2);
    EXPECT_FALSE(frameFilesLeft());
    EXPECT_EQ(frmFlasher().FramesShown.size(), 13u);

    const QImage marked = pms::PersonalityFrame("Grisk", 4);
    frmFlasher().ImgFlash(1).setPicture(marked);
    Flash(2);
    EXPECT_EQ(frmFlasher().ImgFlash(1).Picture(), marked) << "the same winner again: no second run";

    // Back to the default opponent: its frames as designed.
    Flash(0);
    EXPECT_TRUE(framesAre("Grisk"));
    EXPECT_FALSE(eng.FlashLoaded);
}

// A personality without a program has no frames to load: the show plays
// the pictures the window holds, and the program is tried again next time.
TEST_F(FlashTest, APersonalityWithoutAProgramShowsTheFramesThereAre) {
    Flash(3);
    EXPECT_FALSE(eng.FlashLoaded);
    EXPECT_TRUE(framesAre("Grisk"));
    EXPECT_EQ(frmFlasher().FramesShown.size(), 13u);
}

// The default opponent chosen in the set-up puts its frames back.
TEST_F(FlashTest, ChoosingTheDefaultOpponentPutsItsFramesBack) {
    Flash(1);
    ASSERT_TRUE(framesAre("Voze"));
    eng.Player2.Name = "Grisk";
    ChangePerson();
    EXPECT_FALSE(eng.FlashLoaded);
    EXPECT_TRUE(framesAre("Grisk"));
}

TEST_F(FlashTest, ARowThatIsNotInTheTableShowsNothing) {
    for (int row : {-1, 4, 99}) {
        Flash(row);
        EXPECT_TRUE(frmFlasher().FramesShown.empty()) << row;
    }
}

// The show is painted over the table's middle, beside the centre board,
// wherever the table leaves it room: whole inside the window, under no
// pile, frame or name, and hiding no pile; on a table without such room it
// lies over the board and hides just the centre piles it covers and the
// board, which would otherwise be drawn over it. Closing
// in the middle leaves the first frame as it stands.
TEST_F(FlashTest, TheShowStandsBesideTheCentreAndHidesOnlyThePilesItCovers) {
    struct Case {
        int players, centres, mode;
        double widthTw;
    };
    const Case cases[] = {{2, 3, 0, 19200}, {2, 3, 0, 12000}, {2, 3, 2, 9600}, {2, 4, 0, 19200}, {2, 4, 2, 9600},
                          {3, 4, 0, 19200}, {3, 4, 0, 12000}, {3, 4, 2, 9600}, {4, 4, 0, 19200}, {4, 4, 0, 15360}, {4, 4, 0, 12000},
                          {4, 4, 2, 9600}};
    waits::SetPauseScale(0.001);
    const QImage frame = pms::PersonalityFrame("Grisk", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.centres << " centres, mode " << c.mode
                                        << ", " << c.widthTw << " twips");
        buildTable(c.players, c.centres, c.mode, c.widthTw);
        f().setPicture(QImage());
        std::vector<const vb::Control*> shownBefore;
        for (const vb::Control* ctl : f().controls())
            if (ctl->Visible()) shownBefore.push_back(ctl);
        QTimer::singleShot(0, [] { eng.Quitting = true; });
        Flash(0);
        eng.Quitting = false;
        ASSERT_EQ(frmFlasher().FramesShown, std::vector<int>{1});

        // Where the frame was painted.
        const QImage table = f().Picture();
        ASSERT_FALSE(table.isNull());
        QRect at;
        for (int y = 0; y + frame.height() <= table.height() && at.isNull(); ++y)
            for (int x = 0; x + frame.width() <= table.width() && at.isNull(); ++x)
                if (table.pixel(x + frame.width() / 2, y + frame.height() / 2) ==
                        frame.pixel(frame.width() / 2, frame.height() / 2) &&
                    table.copy(x, y, frame.width(), frame.height()) == frame)
                    at = QRect(x, y, frame.width(), frame.height());
        ASSERT_FALSE(at.isNull()) << "the first frame is painted whole";
        EXPECT_TRUE(tableArea().contains(QRectF(at)));
        // Beside the centre board: no further from it than the show is tall.
        const QRectF board = grisk_test::pixelRect(f().imgCenter);
        const QRectF near = board.adjusted(-at.height(), -at.height(), at.height(), at.height());
        EXPECT_TRUE(near.intersects(QRectF(at))) << "the show at " << at.x() << "," << at.y() << " is far from the board";

        // No picture painted over it (the board neither), and nothing
        // hidden but the centre piles and the board under it.
        for (const vb::Control* ctl : shownBefore) {
            const bool centre = (ctl->Name() == "PicCenter" && ctl->Index() >= 1) || ctl == &f().imgCenter;
            const bool under = ctl->rectPx().intersects(QRectF(at));
            if (centre && under) {
                EXPECT_FALSE(ctl->Visible()) << ctl->Name().toStdString() << "(" << ctl->Index() << ") under the show";
            } else {
                EXPECT_TRUE(ctl->Visible()) << ctl->Name().toStdString() << "(" << ctl->Index() << ") was hidden";
            }
            const vb::Kind k = ctl->kind();
            // Pictures, and the frames round the hold rows and the stock.
            const bool picture = k == vb::Kind::PictureBox || k == vb::Kind::Image || k == vb::Kind::Shape ||
                                 ctl->Name() == "Label3" || ctl == &f().Label1;
            if (ctl->Visible() && picture && ctl->Name() != "StatusBar1") {
                EXPECT_FALSE(under) << ctl->Name().toStdString() << "(" << ctl->Index() << ") lies over the show";
            }
        }
    }
}

// A new game with another seat to move ends the show; the table comes back.
TEST_F(FlashTest, ANewGameWithAnotherSeatToMoveEndsTheShow) {
    waits::SetPauseScale(0.001);
    QTimer::singleShot(0, [] {
        eng.OppSideCount = 20;
        eng.Pturn = 2;
    });
    Flash(0);
    EXPECT_EQ(frmFlasher().FramesShown.size(), 1u);
    EXPECT_TRUE(f().Picture().isNull());
    EXPECT_TRUE(f().PicCenter(1).Visible());
    EXPECT_TRUE(f().imgCenter.Visible());
}

}  // namespace
