// The host's rules window as the host uses it: the choices it hands back
// (players, centre piles, whether the running game goes on), the refusals
// of an old peer and of too many people, Cancel and the close box, the
// house rules through their dialog, and a changed table started for the
// client over a real connection.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "engine/deal_fixture.h"
#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/connection.h"
#include "net/frm_players.h"
#include "net/frm_rules_net.h"
#include "net/internet_setup.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/winsock.h"
#include "records/opponent_setup.h"
#include "scripted_peer.h"
#include "shell/frm_rules.h"

using namespace grisk;

namespace {

// One row of the host's table: the layout set before the window opens (players, centre piles,
// connected peers, the peer's version string), what the player does, and what the engine must hold
// afterwards, with the single message box expected.
struct HostRulesCase {
    const char* name;
    int players, centres, peers;
    const char* version;
    std::function<void(FrmRulesNet&)> acts;  // ends the window
    int wantPlayers, wantCentres;
    bool wantSkip;
    const char* box;  // "title: text" of the one box shown; "" none
};

class HostRulesTest : public grisk_test::DealTableTest, public ::testing::WithParamInterface<HostRulesCase> {
protected:
    // Unloads the rules window if a case left it loaded and releases it before the deal table is
    // torn down, so each case meets a fresh window.
    void TearDown() override {
        if (FrmRulesNetExists() && frmRulesNet().isLoaded()) frmRulesNet().Unload();
        ReleaseFrmRulesNet();
        DealTableTest::TearDown();
    }
};

// Closing by the close box reaches windowClosed with the control-menu reason instead of a button
// click; the cases expect it to act as Cancel does.
void closeBox(FrmRulesNet& w) { w.windowClosed(vb::vbFormControlMenu); }

// Each case sets the host's state, queues its actions for the moment frmRulesNET is shown modally,
// then checks that the window is gone and reads back the engine's counts and SkipGameSave.
TEST_P(HostRulesTest, TheChoicesAreHandedBack) {
    const HostRulesCase& c = GetParam();
    table(c.players);
    eng.NumCenters = c.centres;
    inet.NetPeers = c.peers;
    inet.IsHost = 1;
    inet.PeerVersion = c.version;
    // Starts false so that a true afterwards can only come from the window: Cancel, the close box
    // and unchanged counts leave it true, while a changed count leaves it false.
    eng.SkipGameSave = false;
    // c lives for the whole test, so capturing it by reference is enough for the queued action.
    vb::forms::queueModalAction("frmRulesNET", [&c](vb::Form& f) { c.acts(static_cast<FrmRulesNet&>(f)); });
    ShowHostRulesWindow();
    EXPECT_FALSE(frmRulesNet().isLoaded());
    EXPECT_EQ(eng.NumPlayers, c.wantPlayers);
    EXPECT_EQ(eng.NumCenters, c.wantCentres);
    EXPECT_EQ(eng.SkipGameSave, c.wantSkip);
    QStringList shown;
    // Every box shown during the run is gathered as "title: text", so an unexpected second box
    // fails the comparison as surely as a wrong text.
    for (const vb::ShownBox& b : vb::msgbox_script::shown()) shown << b.title + ": " + b.prompt;
    EXPECT_EQ(shown, std::string(c.box).empty() ? QStringList() : QStringList{QString::fromLatin1(c.box)});
}

INSTANTIATE_TEST_SUITE_P(
    Choices, HostRulesTest,
    ::testing::Values(
        HostRulesCase{"FourCentresShownButDisabledForAnOldPeer", 2, 4, 1, "74",
                      [](FrmRulesNet& w) {
                          // Two players with four piles against a peer reporting "74": the pile
                          // choice is shown and selected but cannot be changed, and Done waits for
                          // a change.
                          EXPECT_TRUE(w.fraCenters.Visible());
                          EXPECT_EQ(w.optCenters(1).Value(), 1);
                          EXPECT_FALSE(w.optCenters(1).Enabled());
                          EXPECT_FALSE(w.cmdDone.Enabled()) << "nothing to apply yet";
                          vb::UserClicks(w.CmdCancel);
                      },
                      2, 4, true, ""},
        HostRulesCase{"ACentreOnlyChangeStartsANewGame", 2, 3, 1, "96",
                      [](FrmRulesNet& w) {
                          // Only the pile count moves from 3 to 4, which is enough to enable Done;
                          // the result is 2 players, 4 piles and SkipGameSave false.
                          vb::UserClicks(w.optCenters(1));
                          ASSERT_TRUE(w.cmdDone.Enabled());
                          vb::UserClicks(w.cmdDone);
                      },
                      2, 4, false, ""},
        HostRulesCase{"TheSameCountsLetTheGameGoOn", 2, 3, 1, "96",
                      [](FrmRulesNet& w) {
                          // Option1(1) hides the pile frame; going back to Option1(0) restores the
                          // three-pile choice, so Done applies the counts already in force.
                          vb::UserClicks(w.Option1(1));
                          EXPECT_FALSE(w.fraCenters.Visible()) << "three players always play four piles";
                          vb::UserClicks(w.Option1(0));
                          EXPECT_EQ(w.optCenters(0).Value(), 1);
                          vb::UserClicks(w.cmdDone);
                      },
                      2, 3, true, ""},
        HostRulesCase{"ThreeOpponentsPlayFourPiles", 2, 3, 1, "96",
                      [](FrmRulesNet& w) {
                          // Option1(2) gives four players, and the pile count becomes 4 although
                          // it started at 3.
                          vb::UserClicks(w.Option1(2));
                          vb::UserClicks(w.cmdDone);
                      },
                      4, 4, false, ""},
        HostRulesCase{"BackToOneOpponentPlaysThreePiles", 3, 4, 1, "96",
                      [](FrmRulesNet& w) {
                          // Starting from three players the pile frame is hidden; returning to
                          // Option1(0) shows it again and ends at 2 players with 3 piles.
                          EXPECT_FALSE(w.fraCenters.Visible());
                          vb::UserClicks(w.Option1(0));
                          EXPECT_TRUE(w.fraCenters.Visible());
                          vb::UserClicks(w.cmdDone);
                      },
                      2, 3, false, ""},
        HostRulesCase{"CancelChangesNothing", 2, 3, 1, "96",
                      [](FrmRulesNet& w) {
                          // Four players are chosen, but Cancel restores the counts the window
                          // opened with.
                          vb::UserClicks(w.Option1(2));
                          vb::UserClicks(w.CmdCancel);
                      },
                      2, 3, true, ""},
        HostRulesCase{"TheCloseBoxChangesNothing", 2, 3, 1, "96",
                      [](FrmRulesNet& w) {
                          // A pile change dropped by the close box leaves 3 piles, as Cancel
                          // would.
                          vb::UserClicks(w.optCenters(1));
                          closeBox(w);
                      },
                      2, 3, true, ""},
        HostRulesCase{"AnOldPeerRefusesMorePlayersOnTheFirstChoice", 2, 3, 1, "74",
                      [](FrmRulesNet& w) {
                          // With a "74" peer the move to Option1(1) is refused with the STOP box;
                          // the choice snaps back to Option1(0), Done stays off and PlayersChoice
                          // keeps 2.
                          vb::UserClicks(w.Option1(1));
                          EXPECT_EQ(w.Option1(0).Value(), 1);
                          EXPECT_FALSE(w.cmdDone.Enabled());
                          EXPECT_EQ(w.PlayersChoice, 2);
                          vb::UserClicks(w.CmdCancel);
                      },
                      2, 3, true,
                      "STOP!: You cannot have multiple players while playing with this opponent. They are using an "
                      "old version of the game."},
        HostRulesCase{"TooManyHumansOnTheFirstChoice", 3, 4, 2, "96",
                      [](FrmRulesNet& w) {
                          // Three players with two peers connected: asking for Option1(0) is
                          // refused with the too-many-humans box.
                          vb::UserClicks(w.Option1(0));
                          EXPECT_EQ(w.Option1(1).Value(), 1) << "the count in force";
                          EXPECT_FALSE(w.cmdDone.Enabled());
                          vb::UserClicks(w.CmdCancel);
                      },
                      3, 4, true,
                      "Grisk and Varnok: You have too many humans connected. Ask a player to leave if you want to change "
                      "the layout to use less players."}),
    [](const auto& info) { return std::string(info.param.name); });

// The house rules through their dialog: a changed rule gives Done something
// to apply even with the same counts.
TEST_F(HostRulesTest, ARuleChangedInTheRulesDialogEnablesDone) {
    table(2);
    inet.NetPeers = 1;
    inet.IsHost = 1;
    inet.PeerVersion = "96";
    eng.RulesChanged = false;
    // The frmRules action is queued from inside the host window's action, before cmdRules is
    // clicked, so it is already waiting when the rules dialog opens from that window.
    vb::forms::queueModalAction("frmRulesNET", [](vb::Form& f) {
        auto& w = static_cast<FrmRulesNet&>(f);
        EXPECT_FALSE(w.cmdDone.Enabled());
        vb::forms::queueModalAction("frmRules", [&w](vb::Form& r) {
            auto& rules = static_cast<FrmRules&>(r);
            EXPECT_DOUBLE_EQ(rules.Left(), w.Left()) << "the rules open over the host's window";
            // A side option chosen and saved counts as a changed rule; the queued vbOK answers the
            // box that saving shows.
            vb::UserClicks(rules.optSide(2));
            vb::msgbox_script::pushAnswer(vb::vbOK);
            vb::UserClicks(rules.cmdSave);
        });
        vb::UserClicks(w.cmdRules);
        // With the same counts, the saved rule alone is enough to turn Done on.
        EXPECT_TRUE(w.cmdDone.Enabled());
        vb::UserClicks(w.cmdDone);
    });
    ShowHostRulesWindow();
    EXPECT_TRUE(eng.RulesChanged);
    // 14 is the engine's value after optSide(2), taken as it stands.
    EXPECT_EQ(eng.SideOption, 14);
    EXPECT_TRUE(eng.SkipGameSave) << "the layout is the same; the changed rule starts the new game";
    // Puts the flag back so the changed rule does not outlast this test.
    eng.RulesChanged = false;
}

// The rules dialog left without a change gives Done nothing to apply, at
// every table size and centre count.
TEST_F(HostRulesTest, ARulesDialogLeftUnchangedLeavesDoneOff) {
    // Every layout the window offers: two players with either pile count, and three or four
    // players with four piles.
    const std::pair<int, int> tables[] = {{2, 3}, {2, 4}, {3, 4}, {4, 4}};
    for (const auto& [players, centres] : tables) {
        SCOPED_TRACE(std::to_string(players) + " players, " + std::to_string(centres) + " centre piles");
        // The fixture's SetUp runs once for the whole loop, so each pass re-deals and resets every
        // flag itself.
        table(players);
        eng.NumCenters = centres;
        inet.NetPeers = 1;
        inet.IsHost = 1;
        inet.PeerVersion = "96";
        eng.RulesChanged = false;
        eng.SkipGameSave = false;
        bool doneOn = true;
        vb::forms::queueModalAction("frmRulesNET", [&doneOn](vb::Form& f) {
            auto& w = static_cast<FrmRulesNet&>(f);
            // cmdReturn leaves the rules dialog without saving anything.
            vb::forms::queueModalAction("frmRules", [](vb::Form& r) { vb::UserClicks(static_cast<FrmRules&>(r).cmdReturn); });
            vb::UserClicks(w.cmdRules);
            // Done is read while the window is still loaded, because Cancel unloads it.
            doneOn = w.cmdDone.Enabled();
            vb::UserClicks(w.CmdCancel);
        });
        ShowHostRulesWindow();
        EXPECT_FALSE(doneOn);
        EXPECT_EQ(eng.NumPlayers, players);
        EXPECT_EQ(eng.NumCenters, centres);
    }
}

// The host's window sits with its right edge on the table's.
TEST_F(HostRulesTest, TheWindowSitsAtTheTablesRightEdge) {
    table(2);
    inet.NetPeers = 1;
    inet.PeerVersion = "96";
    double rightEdge = 0;
    vb::forms::queueModalAction("frmRulesNET", [&rightEdge](vb::Form& f) {
        // The right edge is measured while the window is shown, before Cancel unloads it.
        rightEdge = f.Left() + f.Width();
        vb::UserClicks(static_cast<FrmRulesNet&>(f).CmdCancel);
    });
    ShowHostRulesWindow();
    const FrmGrisk& main = frmGrisk();
    // The host window's left plus width must equal the table's left plus width.
    EXPECT_DOUBLE_EQ(rightEdge, main.Left() + main.Width());
}

}  // namespace
