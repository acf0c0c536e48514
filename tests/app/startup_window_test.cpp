// The main window's place and size at start-up (stored placement, none,
// one stored on another screen, keep on the screen, a small screen), its
// resize event, and the tip of the day.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "table/frm_grisk.h"
#include "engine/general.h"
#include "app/startup.h"
#include "app/startup_fixture.h"
#include "engine/state.h"
#include "platform/loaded_forms.h"
#include "platform/settings.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/twips.h"
#include "records/frm_multi.h"
#include "records/score_record.h"
#include "records/state.h"
#include "shell/keyboard.h"
#include "shell/state.h"
#include "table/display_size.h"
#include "table/state.h"
#include "table/table_geometry.h"

using namespace grisk;
using grisk_test::StartupTest;

namespace {

// The window as designed: 12000 x 9000 twips at the top left corner.
constexpr double kDesignedWidth = 12000;
constexpr double kDesignedHeight = 9000;

// A screen of that many pixels, all of it work area.
void onScreen(QSize px) {
    screen::Metrics m;
    m.widthTw = px.width() * 15.0;
    m.heightTw = px.height() * 15.0;
    screen::Inject(m);
}

std::string where(const QRectF& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class PlacementTest : public StartupTest {
protected:
    void storePlacement(int value1, int width, int left, int top, int mode = 0) {
        ScoreRecord modeRecord;
        modeRecord.Value3 = 20 + mode;
        modeRecord.Value4 = 20;  // record 15 holds a placement
        writeScoreRecord(kDisplayModeRecord, modeRecord);
        ScoreRecord place;
        place.Value1 = value1;
        place.Value2 = width;
        place.Value3 = left;
        place.Value4 = top;
        writeScoreRecord(kPlacementRecord, place);
    }
    void expectDesignedSizeAndPlace() {
        EXPECT_EQ(frmGrisk().StartWindowState, 0);
        EXPECT_EQ(frmGrisk().WindowState(), 0);
        EXPECT_DOUBLE_EQ(frmGrisk().Left(), 0);
        EXPECT_DOUBLE_EQ(frmGrisk().Top(), 0);
        EXPECT_DOUBLE_EQ(frmGrisk().Width(), kDesignedWidth);
        EXPECT_DOUBLE_EQ(frmGrisk().Height(), kDesignedHeight);
    }
    QSizeF windowSize() { return QSizeF(frmGrisk().Width(), frmGrisk().Height()); }
    // The size of the window at a start with no placement stored, the size
    // the layout gives it for the profile's table on this screen. (The
    // close stores that placement.)
    QSizeF tableSizeHere() {
        ScoreRecord mode = scoreRecord(kDisplayModeRecord);
        mode.Value4 = 0;
        writeScoreRecord(kDisplayModeRecord, mode);
        restart();
        const QSizeF size = windowSize();
        close();
        return size;
    }
    // Four players, as the player seats them in the opponent set-up (F10).
    void seatFourPlayers() {
        vb::forms::queueModalAction("frmMulti", [](vb::Form& w) {
            FrmMulti& setup = static_cast<FrmMulti&>(w);
            vb::UserClicks(setup.Option1(2));
            vb::UserClicks(setup.cmdDone);
        });
        int f10 = vb::vbKeyF1 + 9;
        HandleKeyDown(f10, 0);
        ASSERT_EQ(eng.NumPlayers, 4);
    }
    // The window lies on the screen, and the table on the window above the
    // status bar: every seat's piles (the hand's places too, dealt or not),
    // every pile, label and button that shows; the background picture
    // covers the window.
    void expectTableWhole() {
        FrmGrisk& f = frmGrisk();
        if (!f.Picture().isNull()) {
            const QSizeF covered = f.pictureArea();
            EXPECT_GE(covered.width(), TableInnerRect().width()) << "the background's width";
            EXPECT_GE(covered.height(), TableInnerRect().height()) << "the background's height";
        }
        EXPECT_GE(f.Left(), 0);
        EXPECT_GE(f.Top(), 0);
        EXPECT_LE(f.Left() + f.Width(), eng.ScreenWidthTw) << "the window's right edge";
        EXPECT_LE(f.Top() + f.Height(), eng.ScreenHeightTw) << "the window's bottom edge";
        QRectF table = TableInnerRect();
        table.setBottom(table.bottom() - screen::TwipsToPixels(f.StatusBar1.heightTw()));
        std::vector<PlacedControl> parts = VisibleTableControls();
        for (int seat = 1; seat <= eng.NumPlayers; ++seat)
            for (int i = 1; i <= 10; ++i)
                parts.push_back({"seat " + QString::number(seat) + " slot", i, f.seatPictures(seat)(i).rectPx()});
        for (const PlacedControl& c : parts) {
            if (c.rect.isEmpty() || c.name == QLatin1String("StatusBar1")) continue;
            EXPECT_TRUE(table.contains(c.rect)) << c.name.toStdString() << " " << c.index << " at " << where(c.rect)
                                                << " outside the table's " << where(table);
        }
    }
};

// (On a screen where the designed size holds the table: see below for one
// where it does not.)
TEST_F(PlacementTest, AStoredPlacementWithoutASizeOpensAtTheDesignedSizeAndPlace) {
    onScreen({800, 600});
    for (int width : {0, -5}) {
        SCOPED_TRACE(width);
        storePlacement(9000, width, 100, 100);
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        expectDesignedSizeAndPlace();
        expectTableWhole();
        close();
    }
}

TEST_F(PlacementTest, WithoutAStoredPlacementTheTableFitsTheScreenAndThePathIsWritten) {
    ScoreRecord mode;
    mode.Value4 = 0;  // no placement stored: the first start
    writeScoreRecord(kDisplayModeRecord, mode);
    vb::SaveSetting("Quenmoor", "Startup", "Path", "elsewhere");
    start();
    ASSERT_TRUE(frmGrisk().isLoaded());
    EXPECT_DOUBLE_EQ(frmGrisk().Left(), 0);
    EXPECT_DOUBLE_EQ(frmGrisk().Top(), 0);
    EXPECT_DOUBLE_EQ(frmGrisk().Width(), 16665) << "the widest table on a screen wider than 15360 twips";
    EXPECT_EQ(eng.MainFormWidth, 16665);
    EXPECT_EQ(vb::GetSetting("Quenmoor", "Startup", "Path", ""), eng.AppFolder);
    close();

    // Once a placement is stored the folder is no longer written.
    vb::SaveSetting("Quenmoor", "Startup", "Path", "elsewhere");
    restart();
    ASSERT_TRUE(frmGrisk().isLoaded());
    EXPECT_EQ(vb::GetSetting("Quenmoor", "Startup", "Path", ""), "elsewhere");
}

TEST_F(PlacementTest, AWindowOffTheScreenIsBroughtBackToTheTopLeftCorner) {
    // Screen 19200 x 15360 twips; the window 16665 x 9000, which holds the
    // table laid out for this screen.
    struct Case {
        int left;
        int top;
        bool moved;
    };
    for (Case c : {Case{300, 450, false}, Case{8090, 9360, false},  // two thirds still on the screen
                   Case{8091, 450, true}, Case{300, 9361, true},     // beyond the right, the bottom
                   Case{-15, 450, true}, Case{300, -15, true},       // beyond the left, the top
                   Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        storePlacement(9000, 16665, c.left, c.top);
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        EXPECT_DOUBLE_EQ(frmGrisk().Left(), c.moved ? 0 : c.left);
        EXPECT_DOUBLE_EQ(frmGrisk().Top(), c.moved ? 0 : c.top);
        EXPECT_DOUBLE_EQ(frmGrisk().Width(), 16665);
        EXPECT_DOUBLE_EQ(frmGrisk().Height(), 9000);
        close();
    }
}

// On the screen where it was stored: a size that holds the table stays as
// it is, wherever the window stands; one that would cut the table (too
// narrow for it, or too short for it even with the player's rows moved up)
// takes the size the table needs, in the corner.
TEST_F(PlacementTest, AStoredSizeStaysWhereItHoldsTheTable) {
    start();
    close();
    for (int mode : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "display mode " << mode);
        storePlacement(9000, 16665, 0, 0, mode);
        const QSizeF needed = tableSizeHere();
        const int w = static_cast<int>(needed.width()), h = static_cast<int>(needed.height());
        struct Case {
            const char* what;
            int height, width, left, top;
            bool kept;
        };
        for (Case c : {Case{"its own size", h, w, 0, 0, true}, Case{"larger", h + 600, w + 900, 300, 450, true},
                       Case{"narrower", h, w / 2, 300, 450, false},
                       Case{"too short", h / 2, w, 300, 450, false}}) {
            SCOPED_TRACE(c.what);
            storePlacement(c.height, c.width, c.left, c.top, mode);
            restart();
            ASSERT_TRUE(frmGrisk().isLoaded());
            if (c.kept) {
                EXPECT_EQ(windowSize(), QSizeF(c.width, c.height));
                EXPECT_DOUBLE_EQ(frmGrisk().Left(), c.left);
                EXPECT_DOUBLE_EQ(frmGrisk().Top(), c.top);
            } else {
                EXPECT_DOUBLE_EQ(frmGrisk().Left(), 0);
                EXPECT_DOUBLE_EQ(frmGrisk().Top(), 0);
                EXPECT_DOUBLE_EQ(frmGrisk().Width(), w);
                if (c.height < h) {
                    EXPECT_GT(frmGrisk().Height(), c.height);
                }
            }
            expectTableWhole();
            close();
        }
    }
}

// The designed size, where a window closed minimized (or a placement
// without a size) opens, gives way to the size the table needs where it
// would cut the table: on this screen the table is wider than it.
TEST_F(PlacementTest, TheDesignedSizeGivesWayWhereItWouldCutTheTable) {
    start();
    close();
    const QSizeF needed = tableSizeHere();
    ASSERT_GT(needed.width(), kDesignedWidth);
    for (int value1 : {1, 9000}) {
        SCOPED_TRACE(value1);
        storePlacement(value1, 0, 300, 450);
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        EXPECT_DOUBLE_EQ(frmGrisk().Left(), 0);
        EXPECT_DOUBLE_EQ(frmGrisk().Top(), 0);
        EXPECT_EQ(windowSize(), needed);
        expectTableWhole();
        close();
    }
}

// The player closes the program on one screen and starts it on another:
// the size stored stays where the table laid out for the new screen fits
// it, else the window takes the size the table needs there: as wide as a
// start with no placement stored makes it, in the corner, the whole table
// on it.
struct ScreenChange {
    int players;
    QSize from, to;  // the screens, in pixels
    QSize resized;   // the window's size as the player left it, if they resized it
    bool kept;
};

std::ostream& operator<<(std::ostream& os, const ScreenChange& c) {
    return os << c.players << " players, " << c.from.width() << "x" << c.from.height() << " to " << c.to.width()
              << "x" << c.to.height();
}

class ScreenChangeTest : public PlacementTest, public ::testing::WithParamInterface<ScreenChange> {};

TEST_P(ScreenChangeTest, TheWindowOpensWithTheWholeTable) {
    const ScreenChange& c = GetParam();
    onScreen(c.from);
    start();
    close();
    restart();
    if (c.players == 4) seatFourPlayers();
    if (c.resized.isValid()) frmGrisk().Move(0, 0, c.resized.width() * 15.0, c.resized.height() * 15.0);
    close();
    const ScoreRecord stored = scoreRecord(kPlacementRecord);
    const ScoreRecord mode = scoreRecord(kDisplayModeRecord);
    ASSERT_EQ(mode.Value4, 20);
    ASSERT_GT(stored.Value1, 2);
    const QSizeF storedSize(stored.Value2, stored.Value1);

    onScreen(c.to);
    const QSizeF needed = tableSizeHere();
    ASSERT_NE(needed, storedSize) << "the screens' tables differ";
    // The placement stored on the first screen, as that close left it.
    writeScoreRecord(kDisplayModeRecord, mode);
    writeScoreRecord(kPlacementRecord, stored);
    restart();
    ASSERT_TRUE(frmGrisk().isLoaded());
    EXPECT_EQ(frmGrisk().WindowState(), 0);
    if (c.kept) {
        EXPECT_EQ(windowSize(), storedSize);
        EXPECT_DOUBLE_EQ(frmGrisk().Left(), stored.Value3);
        EXPECT_DOUBLE_EQ(frmGrisk().Top(), stored.Value4);
    } else {
        EXPECT_DOUBLE_EQ(frmGrisk().Width(), needed.width());
        EXPECT_DOUBLE_EQ(frmGrisk().Left(), 0);
        EXPECT_DOUBLE_EQ(frmGrisk().Top(), 0);
    }
    expectTableWhole();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenChangeTest,
    ::testing::Values(ScreenChange{4, {640, 480}, {800, 600}, {}, false},  // too narrow for the larger table
                      ScreenChange{2, {640, 480}, {800, 600}, {}, false},
                      ScreenChange{4, {800, 600}, {640, 480}, {}, false},  // wider than the smaller screen
                      ScreenChange{2, {800, 600}, {640, 480}, {}, false},
                      ScreenChange{4, {800, 600}, {1280, 1024}, {}, false},
                      ScreenChange{2, {1280, 1024}, {800, 600}, {}, false},
                      // made as large as the smaller screen by the player
                      ScreenChange{2, {1280, 1024}, {800, 600}, {800, 600}, true},
                      ScreenChange{4, {1280, 1024}, {800, 600}, {800, 600}, true}),
    [](const ::testing::TestParamInfo<ScreenChange>& info) {
        const ScreenChange& c = info.param;
        return "p" + std::to_string(c.players) + "from" + std::to_string(c.from.width()) + "to" +
               std::to_string(c.to.width()) + (c.resized.isValid() ? "resized" : "");
    });

TEST_F(StartupTest, ASmallScreenStartsTheSmallTable) {
    struct Case {
        double screenWidthTw;
        int storedMode;
        bool forced;  // the small table forced, the status bar's panels narrowed
        bool locked;  // the display-size items 0 and 1 disabled
    };
    // A small table stored on a small screen stays small too: the items
    // that would make it large are disabled as well.
    for (Case c : {Case{9600, 0, true, true}, Case{9999, 1, true, true}, Case{10000, 0, false, false},
                   Case{9600, 2, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.screenWidthTw << " twips, mode " << c.storedMode);
        screen::Metrics m;
        m.widthTw = c.screenWidthTw;
        m.heightTw = 7200;
        screen::Inject(m);
        ScoreRecord mode;
        mode.Value3 = 20 + c.storedMode;
        writeScoreRecord(kDisplayModeRecord, mode);
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        EXPECT_EQ(tbl.DisplayMenuEnabled[0], !c.locked) << "Move Cards Up";
        EXPECT_EQ(tbl.DisplayMenuEnabled[1], !c.locked) << "Make Display Smaller";
        if (c.forced) {
            EXPECT_TRUE(tbl.SmallDisplay);
            EXPECT_EQ(tbl.CardSpacing, 66);
            for (int panel : {1, 4, 5, 8}) EXPECT_EQ(frmGrisk().StatusBar1.Panels(panel).MinWidth, 700) << panel;
            EXPECT_EQ(frmGrisk().StatusBar1.Panels(5).Text, "Grisk:");
        } else {
            EXPECT_EQ(frmGrisk().StatusBar1.Panels(1).MinWidth, FrmGrisk().StatusBar1.Panels(1).MinWidth)
                << "the panel keeps its designed width";
        }
        close();
    }
}

// A display-size change hides the window while it lays the table out and
// shows it again; at start-up, where the stored display size is applied
// before the window has its size, the window shows only once it has.
TEST_F(StartupTest, ADisplaySizeChangeShowsTheWindowAgainOnlyWhereItShowed) {
    start();
    ASSERT_TRUE(frmGrisk().isLoaded());
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        if (!shown) frmGrisk().Hide();
        ASSERT_EQ(frmGrisk().Visible(), shown);
        for (int which : {1, 1, 0, 0}) {
            ChangeDisplayMode(which);
            EXPECT_EQ(frmGrisk().Visible(), shown) << "after ChangeDisplayMode(" << which << ")";
        }
    }
}

TEST_F(StartupTest, TheResizeEventFollowsTheWindow) {
    start();
    ASSERT_TRUE(frmGrisk().isLoaded());
    FrmGrisk& f = frmGrisk();

    // A normal window: the new size is kept and the idle timer stops.
    vb::Form menu("frmMenu");
    menu.Load();
    f.Timer1.Enabled = true;
    f.picPanel.setVisible(true);
    f.Move(300, 300, 13000, 9500);
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_FALSE(menu.isLoaded()) << "the pop-up command list closes";
    EXPECT_FALSE(f.picPanel.Visible()) << "and the menu strip goes";
    EXPECT_EQ(eng.MainFormWidth, 13000);
    EXPECT_EQ(eng.MainFormHeight, 9500);
    EXPECT_EQ(f.scaleMode(), vb::ScaleMode::Pixels);
    EXPECT_TRUE(eng.FlowClicked);

    // Minimized: the companion windows close and the last size stays.
    vb::Form hold("frmHold");
    vb::Form counter("frmCounter");
    hold.Load();
    counter.Load();
    f.Timer1.Enabled = true;
    f.setWindowState(1);
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_FALSE(hold.isLoaded());
    EXPECT_FALSE(counter.isLoaded());
    EXPECT_EQ(eng.MainFormWidth, 13000);
    EXPECT_EQ(eng.MainFormHeight, 9500);
    EXPECT_EQ(f.scaleMode(), vb::ScaleMode::Pixels);

    // While the window loads the event does nothing.
    f.setWindowState(0);
    cmd.FormLoading = true;
    f.Timer1.Enabled = true;
    f.Move(0, 0, 12500, 9000);
    EXPECT_TRUE(f.Timer1.Enabled);
    EXPECT_EQ(eng.MainFormWidth, 13000);
    cmd.FormLoading = false;
}

TEST_F(StartupTest, TheTipOfTheDayFollowsItsSetting) {
    start();
    close();
    for (const char* setting : {"0", "1"}) {
        vb::SaveSetting("Quenmoor", "Options10", "Show Tips at Startup", setting);
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        EXPECT_TRUE(frmGrisk().cmdDeal.Visible());
        EXPECT_EQ(IsFormLoaded("frmTip"), QString(setting) == "1") << setting;
        close();
    }
}

}  // namespace
