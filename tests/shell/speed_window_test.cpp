// The speed window: F5 opens it, its two bars set the computer's pause and
// the card animation's steps at once, and Done closes it.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "records/profile.h"
#include "records/state.h"
#include "shell/frm_speed.h"
#include "shell/keyboard.h"
#include "table/animation.h"
#include "table_fixture.h"

using namespace grisk;

namespace {

class SpeedWindowTest : public grisk_test::HumanToMoveTest {
protected:
    void TearDown() override {
        ReleaseFrmSpeed();
        HumanToMoveTest::TearDown();
    }
    // F5 pressed on the table; the player does what acts does to the window.
    static void pressF5(const std::function<void(FrmSpeed&)>& acts) {
        vb::forms::queueModalAction("frmSpeed", [acts](vb::Form& f) { acts(static_cast<FrmSpeed&>(f)); });
        int key = vb::vbKeyF1 + 4;
        HandleKeyDown(key, 0);
        EXPECT_EQ(vb::forms::pendingModalActions(), 0) << "the window opened";
    }
};

// Each step of the upper bar to the right makes the computer play faster:
// a shorter pause between its moves, at once, under a name of its own. The
// step is kept, and the window opens at it again.
TEST_F(SpeedWindowTest, EachStepOfTheSpeedBarMakesTheComputerFaster) {
    recs.SpeedOption = 2;
    std::vector<double> pauses;
    QStringList names;
    pressF5([&](FrmSpeed& w) {
        EXPECT_EQ(w.HScroll1.Value(), 2) << "the window opens at the speed in force";
        const QString shownFirst = w.Label1.Caption();
        EXPECT_FALSE(shownFirst.isEmpty());
        for (int bar = w.HScroll1.Min(); bar <= w.HScroll1.Max(); ++bar) {
            vb::UserScrolls(w.HScroll1, bar == 2 ? 3 : 2);  // away first, so that each move is new
            vb::UserScrolls(w.HScroll1, bar);
            EXPECT_EQ(recs.SpeedOption, bar);
            pauses.push_back(eng.CompDelay);
            names << w.Label1.Caption();
        }
        EXPECT_EQ(names.at(2), shownFirst) << "the name shown at opening is the step's own";
        vb::UserScrolls(w.HScroll1, 4);
        vb::UserClicks(w.Command1);
        EXPECT_FALSE(w.isLoaded()) << "Done closes the window";
    });
    ASSERT_EQ(pauses.size(), 6u) << "six speeds, coma to light";
    for (std::size_t i = 1; i < pauses.size(); ++i) {
        EXPECT_LT(pauses[i], pauses[i - 1]) << "step " << i << " is faster than the one before";
        EXPECT_GT(pauses[i], 0.0) << "even the fastest step lets the player see a move";
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 6) << "every step has a name of its own";

    pressF5([&](FrmSpeed& w) {
        EXPECT_EQ(w.HScroll1.Value(), 4) << "the step chosen last";
        EXPECT_EQ(w.Label1.Caption(), names.at(4));
        w.Unload();
    });
}

// How many steps a card takes from the human's hand to a centre pile of
// the table, at the animation speed in force.
int flightSteps() {
    const FrmGrisk& f = frmGrisk();
    return static_cast<int>(
        FlightPath(f.Picture7(2).rectPx().topLeft(), f.PicCenter(1).rectPx().topLeft(), recs.AnimSpeed).size());
}

// The upright bar: the top flies a card in a few steps, each step down
// takes at least as many as the one above, and the bottom many more; the
// label shows the bar's step. The step chosen last stays in force.
TEST_F(SpeedWindowTest, EachStepDownTheAnimationBarFliesACardSlower) {
    recs.AnimSpeed = 250;
    std::vector<int> steps;
    pressF5([&](FrmSpeed& w) {
        EXPECT_EQ(w.VScroll1.Value(), w.VScroll1.Max()) << "the slowest flight: the bottom of the bar";
        for (int position = w.VScroll1.Min(); position <= w.VScroll1.Max(); ++position) {
            vb::UserScrolls(w.VScroll1, position);
            EXPECT_EQ(w.lblAni.Caption(), QString::number(position));
            steps.push_back(flightSteps());
        }
        vb::UserScrolls(w.VScroll1, 4);
        w.Unload(vb::vbFormControlMenu);
    });
    ASSERT_EQ(steps.size(), 11u);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_GE(steps[i], steps[i - 1]) << "step " << i << " is no faster than the one above";
    EXPECT_LE(steps.front(), 5) << "the top of the bar: a card all but jumps";
    EXPECT_GE(steps.back(), 20 * steps.front()) << "the bottom: a slow flight";
    const int chosen = steps[4];
    EXPECT_EQ(flightSteps(), chosen) << "the last position stays in force";
}

// Where the animation bar opens: at the flight speed in force, whichever
// step set it; an unset speed is the program's default one; a speed that
// is none of the bar's leaves the bar at its top and the speed as it was.
TEST_F(SpeedWindowTest, TheAnimationBarOpensAtTheSpeedInForce) {
    for (int position = 0; position <= 10; ++position) {
        pressF5([&](FrmSpeed& w) {
            vb::UserScrolls(w.VScroll1, position == 0 ? 1 : 0);
            vb::UserScrolls(w.VScroll1, position);
            w.Unload();
        });
        const int speed = recs.AnimSpeed;
        pressF5([&](FrmSpeed& w) {
            EXPECT_EQ(w.VScroll1.Value(), position);
            EXPECT_EQ(w.lblAni.Caption(), QString::number(position));
            w.Unload();
        });
        EXPECT_EQ(recs.AnimSpeed, speed) << "opening the window changes no speed";
    }

    recs.AnimSpeed = 0;
    pressF5([](FrmSpeed& w) { w.Unload(); });
    EXPECT_EQ(recs.AnimSpeed, kDefaultAnimSpeed) << "an unset speed";

    const int none = 33;
    recs.AnimSpeed = none;
    pressF5([](FrmSpeed& w) {
        EXPECT_EQ(w.VScroll1.Value(), 0);
        EXPECT_EQ(w.lblAni.Caption(), "0");
        w.Unload();
    });
    EXPECT_EQ(recs.AnimSpeed, none) << "a speed none of the bar's stays";
}

// The speed window's "light" pauses 0.02 s; the same speed put into force
// from the profile pauses not at all.
TEST_F(SpeedWindowTest, LightFromTheWindowAndFromTheProfile) {
    pressF5([](FrmSpeed& w) {
        vb::UserScrolls(w.HScroll1, 5);
        vb::UserClicks(w.Command1);
    });
    EXPECT_DOUBLE_EQ(eng.CompDelay, 0.02);
    ApplyOptions();
    EXPECT_EQ(recs.SpeedOption, 5);
    EXPECT_DOUBLE_EQ(eng.CompDelay, 0.0);
}

}  // namespace
