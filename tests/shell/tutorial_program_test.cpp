// The tutorial in the started program: a new player's first start, the
// shipped script and positions, and the program closed in the middle of a
// lesson by each of the ways a program is closed.
#include <gtest/gtest.h>

#include <QTimer>
#include <csignal>
#include <functional>

#include "table/card_drag.h"
#include "table/frm_grisk.h"
#include "engine/rules.h"
#include "app/startup_fixture.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/eventwait.h"
#include "platform/termination.h"
#include "platform/twips.h"
#include "shell/help_commands.h"
#include "shell/state.h"
#include "shell/tutorial.h"
#include "shell/tutorial_script.h"

using namespace grisk;

namespace {

class TutorialProgramTest : public grisk_test::StartupTest {
protected:
    void TearDown() override {
        termination::StopClosingModalWindows();
        StartupTest::TearDown();
    }

    static FrmTutorial& tut() { return frmTutorial(); }
    static void next() {
        ASSERT_TRUE(tut().cmdNextTip.Visible() && tut().cmdNextTip.Enabled()) << "step " << tut().CurrentTip;
        vb::UserClicks(tut().cmdNextTip);
    }
    static void leaveTutorial() {
        vb::msgbox_script::pushAnswer(vb::vbYes);  // "Exit the tutorial?"
        vb::msgbox_script::pushAnswer(vb::vbOK);   // how to start it again
        vb::UserClicks(tut().cmdOK);
        ASSERT_FALSE(tut().isLoaded());
    }
    // Does what the step on show asks of the player: the card it lets move
    // goes where it fits on a centre pile, else (the end of a turn) onto the
    // hold pile one rank above it, or the first.
    static void playTheStep() {
        const TutorialTag tag = ReadTutorialTag(tut().Tips.at(tut().CurrentTip - 1));
        if (!tag.present || (tag.first != u'P' && tag.first != u'H')) return;
        const int slot = tag.firstNumber;
        const int rank = eng.PlayerSlots(1, slot);
        for (int c = 1; c <= eng.NumCenters; ++c) {
            if (CardFitsCentre(rank, c)) {
                DragHumanCard(slot, PileRow::Centre, c);
                return;
            }
        }
        int hold = 7;
        for (int h = 7; h <= 10; ++h)
            if (eng.PlayerSlots(1, h) == rank + 1) hold = h;
        DragHumanCard(slot, PileRow::Seat1, hold);
    }
    // On to the step, playing what each step on the way asks for.
    static void stepTo(int step) {
        while (tut().CurrentTip < step) {
            playTheStep();
            next();
        }
    }
};

// ------------------------------------------------------------ closing

// A player whose house rules deal pay-off piles of 10 with forced Aces and
// no wild Ace closes the program during a lesson, whose own rules are the
// basic ones: the next start finds the player's rules as they were set.
TEST_F(TutorialProgramTest, ClosingTheProgramDuringALessonKeepsThePlayersOwnRules) {
    struct Way {
        const char* name;
        int step;  // where the program is closed
        std::function<void()> close;
    };
    const Way ways[] = {
        // The window manager's close, which Alt+F4 asks for as well.
        {"the close box", 6, [] { frmGrisk().windowClosed(); }},
        {"the close box while Grisk plays his turn", 9,
         [] {
             waits::SetPauseScale(0.001);
             grisk_test::InsideWait close([] { return eng.Pturn == 2; }, [] { frmGrisk().windowClosed(); });
             playTheStep();  // the 10 onto a hold pile: Grisk's turn
             EXPECT_TRUE(close.ran());
         }},
        // A desktop that logs out. (A second signal would end the tests.)
        {"SIGTERM", 7,
         [] {
             EndOnSignals();
             ASSERT_EQ(::raise(SIGTERM), 0);
         }},
    };
    start("Ann");
    ASSERT_TRUE(tut().isLoaded()) << "a new player's first start";
    leaveTutorial();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        eng.SideOption = 9;
        eng.ForcedCards = 1;
        eng.NoWildAce = true;
        close();
        restart();
        ASSERT_EQ(eng.SideOption, 9) << "the player's rules are kept";

        MenuHelpCommand(1, 0);  // Help -> Tutorial
        ASSERT_TRUE(tut().isLoaded());
        stepTo(way.step);
        ASSERT_EQ(eng.SideOption, 19) << "the lesson's rules";
        way.close();
        ASSERT_TRUE(grisk_test::RunEventsUntil([] { return !frmGrisk().isLoaded(); }));

        restart();
        EXPECT_EQ(eng.SideOption, 9);
        EXPECT_EQ(eng.ForcedCards, 1);
        EXPECT_TRUE(eng.NoWildAce);
        EXPECT_FALSE(eng.TutorialOn);
        EXPECT_TRUE(frmGrisk().cmdDeal.Visible());
    }
}

// ------------------------------------------------------------ the window's place

struct Screen {
    int width, height;  // pixels
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class TutorialPlaceTest : public TutorialProgramTest, public ::testing::WithParamInterface<Screen> {
protected:
    // A control of the main window as a rectangle of the screen, in twips.
    static QRectF onScreen(const vb::Control& c) {
        const FrmGrisk& f = frmGrisk();
        const QRectF r = c.rectPx();
        return QRectF(f.Left() + f.frameWidthTw() / 2 + screen::PixelsToTwips(r.left()),
                      f.Top() + f.frameHeightTw() - f.frameWidthTw() / 2 + screen::PixelsToTwips(r.top()),
                      screen::PixelsToTwips(r.width()), screen::PixelsToTwips(r.height()));
    }
    static QRectF window() { return QRectF(tut().Left(), tut().Top(), tut().Width(), tut().Height()); }
    static bool covers(const QRectF& r) {
        const QRectF common = window().intersected(r);
        return !common.isEmpty();
    }
};

// The shipped script from its first step to its last, as a new player
// plays it on a screen of each size: the window is shown where it stays
// for the first steps (the first clicks on Next all land on Next), stays
// on the screen, and covers none of the piles a step talks about, nor the
// card the step lets move and the pointers it shows.
TEST_P(TutorialPlaceTest, TheWindowCoversNoPileItsStepTalksAbout) {
    screen::Metrics m;
    m.widthTw = screen::PixelsToTwips(GetParam().width);
    m.heightTw = screen::PixelsToTwips(GetParam().height);
    screen::Inject(m);
    enum : unsigned { C = 1, P = 2, H = 4, O = 8, G = 16 };
    // What each step's words name: the centre piles, the player's pay-off
    // pile, hand and hold piles, and Grisk's pay-off pile.
    const unsigned named[] = {0,     P | C, P | H | O,     C,         C,     C | P, P | C, H | C,
                              H | O | C, C | H, C | H,     H | C | P | O, O | C, H | C | P | O, G | C, O,
                              O | C, C,     H | C,         H | C,     H | C, P | C | H, H | C, P | C,
                              P | C, G | P, H | O | C,     P | H | O | C, P | C, P | C, G,     0};
    start("Ann");
    ASSERT_TRUE(tut().isLoaded());
    ASSERT_EQ(tut().Tips.size(), static_cast<int>(std::size(named)));
    FrmGrisk& f = frmGrisk();
    const QRectF shown = window();
    const QRectF screenArea(0, 0, m.widthTw, m.heightTw);
    for (int step = 1; step <= tut().Tips.size(); ++step) {
        SCOPED_TRACE(step);
        stepTo(step);
        ASSERT_EQ(tut().CurrentTip, step);
        if (step <= 3) {
            EXPECT_EQ(window(), shown) << "it stays where it was shown";
        }
        EXPECT_TRUE(screenArea.contains(window()));
        std::vector<const vb::Control*> piles;
        const auto add = [&](vb::ControlArray& a, int first, int last) {
            for (int i = first; i <= last; ++i) piles.push_back(&a(i));
        };
        const unsigned n = named[step - 1];
        if (n & C) add(f.PicCenter, 1, eng.NumCenters);
        if (n & P) add(f.Picture7, 1, 1);
        if (n & H) add(f.Picture7, 2, 6);
        if (n & O) add(f.Picture7, 7, 10);
        if (n & G) add(f.Picture1, 1, 1);
        const TutorialTag tag = ReadTutorialTag(tut().Tips.at(step - 1));
        if (tag.present && (tag.first == u'P' || tag.first == u'H')) add(f.Picture7, tag.firstNumber, tag.firstNumber);
        for (const vb::Control* pointer : {&f.imgTip, &f.imgTipUp})
            if (pointer->Visible()) piles.push_back(pointer);
        for (const vb::Control* pile : piles)
            EXPECT_FALSE(covers(onScreen(*pile))) << pile->Name().toStdString() << " " << pile->Index();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialPlaceTest,
                         ::testing::Values(Screen{640, 480}, Screen{800, 600}, Screen{1280, 1024}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
