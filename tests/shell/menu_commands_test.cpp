// The commands of the menus: their refusals when a guard fails, Exit, Add
// Background, the Internet rows, the tutorial, the website and the website
// sub-menu's choice.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QUrl>
#include <functional>

#include "table/frm_grisk.h"
#include "engine/started_table.h"
#include "engine/state.h"
#include "net/frm_scores_net.h"
#include "net/state.h"
#include "platform/common_dialog.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/popup_menu.h"
#include "records/state.h"
#include "records/user_files.h"
#include "shell/frm_menu.h"
#include "shell/help_commands.h"
#include "shell/keyboard.h"
#include "shell/menu_commands.h"
#include "shell/state.h"
#include "shell/tutorial.h"
#include "table/animation_flow.h"
#include "table/background.h"
#include "table/frm_pic.h"
#include "table_fixture.h"

using namespace grisk;

namespace {

// Fixture for the menu command tests. It adds cleanup of the Internet scores window and the peer
// count on top of the human-to-move table, and a shortcut to the message boxes recorded by
// vb::msgbox_script.
class CommandTest : public grisk_test::HumanToMoveTest {
protected:
    // The window is unloaded only when it exists and is loaded, then released, and NetPeers goes
    // back to 0. A test that opened the scores window or faked a peer therefore leaves neither to
    // the next test.
    void TearDown() override {
        if (FrmScoresNetExists() && frmScoresNet().isLoaded()) frmScoresNet().Unload();
        ReleaseFrmScoresNet();
        inet.NetPeers = 0;
        HumanToMoveTest::TearDown();
    }
    // The boxes come back in the order they were shown, so index 0 is the first box a command
    // raised.
    static const std::vector<vb::ShownBox>& boxes() { return vb::msgbox_script::shown(); }
};

// ------------------------------------------------------------------ refusals

struct Refusal {
    // The name generator at the end of the instantiation uses this as the test's suffix, so each
    // row needs a distinct name made only of identifier characters.
    const char* name;
    // Null means the command runs on the fixture's table as it stands.
    std::function<void()> setUp;
    std::function<void()> command;
    const char* prompt;  // "" when the command shows nothing
    const char* title;
    // The style is compared only when the prompt is non-empty; rows that expect no box carry 0
    // here.
    int style;
    // A nonzero answer is queued before the command runs, so the first box that asks receives it.
    // A zero answer queues nothing.
    int answer = 0;  // queued for the box the command asks
};

// Each Refusal row gets a fresh CommandTest fixture, so one row's setUp cannot leak into another.
class RefusalTest : public CommandTest, public ::testing::WithParamInterface<Refusal> {};

// A refused command shows its box (or nothing) and changes nothing: the
// cards, the turn, the peek, the connection and the windows stay as they
// were.
TEST_P(RefusalTest, ARefusedCommandChangesNothing) {
    const Refusal& c = GetParam();
    // setUp runs before the snapshot, so the values it forces (peers, busy flags) become the
    // baseline the checks compare against.
    if (c.setUp) c.setUp();
    const auto cards = everyCard();
    const int turn = eng.Pturn;
    const int peers = inet.NetPeers;
    // The answer is queued before the command, so a yes/no box gets vb::vbNo instead of whatever
    // the script layer would give unprompted.
    if (c.answer) vb::msgbox_script::pushAnswer(c.answer);
    c.command();
    // An empty prompt means no box may appear at all. Otherwise exactly one box must appear, and
    // its prompt, title and style must match the row.
    if (*c.prompt == 0) {
        EXPECT_TRUE(boxes().empty());
    } else {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, c.prompt);
        EXPECT_EQ(boxes()[0].title, c.title);
        EXPECT_EQ(boxes()[0].style, c.style);
    }
    EXPECT_EQ(everyCard(), cards);
    EXPECT_EQ(eng.Pturn, turn);
    EXPECT_FALSE(eng.Peeking);
    EXPECT_EQ(inet.NetPeers, peers);
    // Unlike the snapshots above, these checks use fixed values. Every row must therefore start
    // with no restore pending, no ended-game save and no scores window loaded.
    EXPECT_EQ(inet.NetRestorePending, 0);
    EXPECT_FALSE(recs.EndedNetGameSave);
    // Because of the short-circuit, frmScoresNet() is only reached when FrmScoresNetExists() is
    // true.
    EXPECT_FALSE(FrmScoresNetExists() && frmScoresNet().isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Guards, RefusalTest,
    ::testing::Values(
        Refusal{"InternetScoresWithoutAScoreFile", [] { recs.ScoreFileCount = 0; },
                [] { MenuInternetCommand(1); }, "No Quenmoor scores yet to display!", "Quenmoor",
                vb::vbInformation},
        Refusal{"SaveThisGameInALocalGame", nullptr, [] { MenuInternetCommand(4); },
                "There's no Internet game to save!", "Quenmoor Online", vb::vbOKOnly},
        Refusal{"SaveThisGameWithNoGame",
                [] {
                    // A peer is present but Pturn is 0. The row expects the same refusal as a
                    // local game.
                    inet.NetPeers = 1;
                    eng.Pturn = 0;
                },
                [] { MenuInternetCommand(4); }, "There's no Internet game to save!", "Quenmoor Online",
                vb::vbOKOnly},
        Refusal{"SendSavedGameWithoutPeers", nullptr, [] { MenuInternetCommand(5); },
                "You have to connect to another player first!", "Quenmoor Not Online", vb::vbOKOnly},
        Refusal{"SendSavedGameWhileConnecting",
                [] {
                    // Even with a nonzero peer count, this host state must give the same "connect
                    // first" refusal as having no peers.
                    inet.NetPeers = 99;
                    inet.IsHost = 1;
                },
                [] { MenuInternetCommand(5); }, "You have to connect to another player first!",
                "Quenmoor Not Online", vb::vbOKOnly},
        Refusal{"StartInternetGameBeforeInternetPlayExists", nullptr, [] { MenuInternetCommand(0); }, "", "", 0},
        Refusal{"EndInternetGameAnsweredNo", [] { inet.NetPeers = 1; }, [] { MenuInternetCommand(0); },
                "Do you want to end this Quenmoor Online Game?", "TERMINATE Quenmoor Connection", vb::vbYesNo,
                vb::vbNo},
        Refusal{"PeekWhileCardsFly", [] { eng.CardMoving = true; }, [] { MenuHelpCommand(3, 0); }, "", "", 0},
        Refusal{"PeekInAnInternetGameAnsweredNo", [] { inet.NetPeers = 1; }, [] { MenuHelpCommand(3, 0); },
                "Are you sure you want to peek at your opponent's cards? They will be notified!", "Cheater",
                vb::vbYesNo, vb::vbNo},
        Refusal{"WebsiteWithNothingChosen", nullptr, [] { MenuHelpCommand(7, 0); }, "", "", 0},
        Refusal{"AddBackgroundCancelled", [] { vb::dialog_script::pushCancel(); },
                [] { MenuPreferencesCommand(11, 0); }, "", "", 0},
        Refusal{"ExitWhileATurnRuns", [] { eng.GameBusy = true; }, [] { MenuGameCommand(11); }, "", "", 0},
        Refusal{"ExitWhileANewGameIsAsked", [] { eng.RestartRequested = true; }, [] { MenuGameCommand(11); }, "",
                "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With one score file and a player name set, the window opens loaded and visible, names the player
// in its caption and raises no box.
TEST_F(CommandTest, TheInternetScoresOpenBesideTheTable) {
    recs.ScoreFileCount = 1;
    eng.PlayerName = "Ann";
    MenuInternetCommand(1);
    ASSERT_TRUE(FrmScoresNetExists());
    EXPECT_TRUE(frmScoresNet().isLoaded());
    EXPECT_TRUE(frmScoresNet().Visible());
    EXPECT_EQ(frmScoresNet().lblPlayer.Caption(), "Quenmoor Player: Ann");
    EXPECT_TRUE(boxes().empty());
}

// AppFolder points at a fresh temporary folder, so the tutorial cannot be found there. The table
// must keep its game, its turn and an unlocked menu.
TEST_F(CommandTest, TheTutorialWithoutItsScriptSaysSoAndLeavesTheTableToThePlayer) {
    eng.AppFolder = tempFolder();
    // Only the first box gets this answer; the second box is the not-found message checked below.
    vb::msgbox_script::pushAnswer(vb::vbYes);  // the game on the table may go
    MenuHelpCommand(1, 0);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].prompt, "Tutorial not found, unable to run the tutorial.");
    EXPECT_EQ(eng.Pturn, 1) << "the game on the table is still there";
    EXPECT_FALSE(frmTutorial().isLoaded());
    EXPECT_FALSE(eng.MenuLocked);
    EXPECT_FALSE(eng.TutorialOn);
}

// ------------------------------------------------------------------ the website

TEST_F(CommandTest, TheWebsiteRowsOpenTwoPagesOfTheProjectsOwn) {
    // Both schemes are routed to WebPages::open, so opening a page only records it.
    grisk_test::WebPages pages;
    QDesktopServices::setUrlHandler("https", &pages, "open");
    QDesktopServices::setUrlHandler("http", &pages, "open");
    MenuHelpCommand(7, 1);
    MenuHelpCommand(7, 3);
    MenuHelpCommand(7, 2);
    // The handlers are removed before the first ASSERT, so an early return cannot leave them
    // routed to a local that is about to be destroyed.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    // Three rows are run but only two pages are expected, so one of these three rows must open
    // nothing. The two pages must also differ.
    ASSERT_EQ(pages.opened.size(), 2);
    EXPECT_NE(pages.opened[0], pages.opened[1]);
    for (const QString& page : pages.opened) {
        EXPECT_TRUE(page.startsWith("https://")) << page.toStdString();
        EXPECT_TRUE(QUrl(page).host().endsWith(".example")) << page.toStdString();
    }
    EXPECT_GT(eng.RetVal, 32);
    EXPECT_TRUE(boxes().empty());
}

// A choice made at an earlier opening is no choice at the next: the
// sub-menu dismissed leaves the list open and runs nothing.
TEST_F(CommandTest, TheWebsiteSubMenuForgetsTheChoiceOfItsLastOpening) {
    // NetItem starts at 3 to stand for a stale choice from an earlier opening. Dismissing the
    // popup (choice -1) must clear it to 0 and leave MenuPicked false.
    frmMenu().LoadList(4);
    frmPic().NetItem = 3;
    vb::popup_script::pushChoice(-1);
    cmd.MenuPicked = false;
    frmMenu().List1_MouseDown(7);
    EXPECT_FALSE(cmd.MenuPicked);
    EXPECT_EQ(frmPic().NetItem, 0);
    // The popup choice is 0-based while NetItem is 1-based: choice 0 yields NetItem 1.
    vb::popup_script::pushChoice(0);
    frmMenu().List1_MouseDown(7);
    EXPECT_TRUE(cmd.MenuPicked);
    EXPECT_EQ(frmPic().NetItem, 1);
    // The menu form is released so it does not carry over into the next test.
    ReleaseFrmMenu();
}

// ------------------------------------------------------------------ Add Background

class AddBackgroundTest : public CommandTest {
protected:
    // UserFolder is built with a trailing slash and DocumentsFolder without one, and the paths in
    // the tests are joined to match. The two pictures exist before ListBackgroundFiles runs, so
    // the list holds both. The Ctrl+F9 test shows that index 2 is the dark yellow Oak picture.
    void SetUp() override {
        CommandTest::SetUp();
        eng.UserFolder = tempFolder() + "/User/";
        eng.DocumentsFolder = tempFolder() + "/Documents";
        ASSERT_TRUE(QDir().mkpath(eng.UserFolder + "Backgrounds"));
        ASSERT_TRUE(QDir().mkpath(eng.DocumentsFolder));
        picture(eng.UserFolder + "Backgrounds/GameBoard.gif", Qt::darkGreen);
        picture(eng.UserFolder + "Backgrounds/Oak.gif", Qt::darkYellow);
        ListBackgroundFiles();
        recs.BackgroundIdx = 2;
        recs.PrevBackground = 2;  // the backgrounds' keys were explained before
    }
    // The helper always writes PNG data, whatever extension the path has. A failed ASSERT here
    // only returns from the helper, not from the test.
    static void picture(const QString& path, Qt::GlobalColor colour) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(path, "PNG"));
    }
};

TEST_F(AddBackgroundTest, APictureIsCopiedIntoTheBackgroundsAndShown) {
    const QString chosen = eng.DocumentsFolder + "/Beach.JPG";
    picture(chosen, Qt::blue);
    vb::dialog_script::pushFile(chosen);
    MenuPreferencesCommand(11, 0);

    const auto& shown = vb::dialog_script::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Add Background Picture");
    EXPECT_EQ(shown[0].filter, "Pictures (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
    EXPECT_EQ(shown[0].initDir, eng.DocumentsFolder);
    EXPECT_EQ(shown[0].flags, vb::cdlOFNHideReadOnly | vb::cdlOFNFileMustExist);

    ASSERT_TRUE(QFile::exists(eng.UserFolder + "Backgrounds/Beach.JPG"));
    // The index is range-checked before Backgrounds is indexed with it. The copy keeps the chosen
    // name's upper-case extension.
    ASSERT_GE(recs.BackgroundIdx, 1);
    ASSERT_LE(recs.BackgroundIdx, recs.NumBackgrounds);
    EXPECT_EQ(recs.Backgrounds(recs.BackgroundIdx), "Beach.JPG");
    EXPECT_EQ(f().Picture().pixelColor(5, 5), QColor(Qt::blue)) << "the table shows it";
    EXPECT_TRUE(boxes().empty());
}

// The card flow and the winner's show paint over the table as it stands:
// the small picture tiled over all of it.
TEST_F(AddBackgroundTest, TheShowsPaintOnThePictureTiledOverTheWholeTable) {
    const QString chosen = eng.DocumentsFolder + "/Beach.jpg";
    picture(chosen, Qt::blue);
    vb::dialog_script::pushFile(chosen);
    MenuPreferencesCommand(11, 0);
    // The surface is more than 400 wide while the picture is 40 by 30. A blue pixel near the far
    // corner therefore shows the picture is repeated across the whole surface.
    const QImage surface = TableSurface(f());
    ASSERT_GT(surface.width(), 400);
    EXPECT_EQ(surface.pixelColor(surface.width() - 3, surface.height() - 3), QColor(Qt::blue));
}

// Ctrl+F9: the picture on the table in a window of its own, at its size.
TEST_F(AddBackgroundTest, CtrlF9ShowsTheBackgroundPicture) {
    recs.BackgroundIdx = 2;
    LoadTableBackground();
    // F1 plus 8 is F9, as the test name says. HandleKeyDown takes the code by reference, so it
    // needs a named variable.
    int code = vb::vbKeyF1 + 8;
    HandleKeyDown(code, vb::vbCtrlMask);
    FrmBackground& w = frmBackground();
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.imgBackground.Visible());
    // 40 by 30 is the size written by picture(), so the window shows the background at its own
    // size.
    EXPECT_EQ(w.imgBackground.Picture().size(), QSize(40, 30));
    EXPECT_EQ(w.imgBackground.Picture().pixelColor(1, 1), QColor(Qt::darkYellow));
    w.Unload();
}

TEST_F(AddBackgroundTest, APictureTheListDoesNotTakeLeavesTheBackgroundAsItWas) {
    // The .png extension is not in the dialog's filter list. The index stays at 2 and no copy is
    // left in Backgrounds.
    const QString chosen = eng.DocumentsFolder + "/Beach.png";
    picture(chosen, Qt::blue);
    vb::dialog_script::pushFile(chosen);
    MenuPreferencesCommand(11, 0);
    EXPECT_EQ(recs.BackgroundIdx, 2);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(QFile::exists(eng.UserFolder + "Backgrounds/Beach.png")) << "no copy is left unused";
}

TEST_F(AddBackgroundTest, AFailedCopySaysWhyAndChangesNothing) {
    // Gone.jpg is never written, so the copy fails. The box carries the error text under an
    // exclamation icon, and neither the index nor the folder changes.
    vb::dialog_script::pushFile(eng.DocumentsFolder + "/Gone.jpg");
    MenuPreferencesCommand(11, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "Here's the problem:\r\nError 53: File not found");
    EXPECT_EQ(boxes()[0].icon(), vb::vbExclamation);
    EXPECT_EQ(recs.BackgroundIdx, 2);
    EXPECT_FALSE(QFile::exists(eng.UserFolder + "Backgrounds/Gone.jpg"));
}

// ------------------------------------------------------------------ Exit

class ExitTest : public grisk_test::StartedTableTest {};

// ExitTest builds on StartedTableTest rather than CommandTest. F12 (F1 plus 11) is refused while
// GameBusy is set and then closes the form once it clears, setting Quitting.
TEST_F(ExitTest, F12ClosesTheProgramUnlessATurnRuns) {
    eng.GameBusy = true;
    int f12 = vb::vbKeyF1 + 11;
    HandleKeyDown(f12, 0);
    EXPECT_TRUE(f().isLoaded());
    eng.GameBusy = false;
    HandleKeyDown(f12, 0);
    EXPECT_FALSE(f().isLoaded());
    EXPECT_TRUE(eng.Quitting) << "the shut-down ran";
}

}  // namespace

