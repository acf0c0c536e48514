// The save and restore window as the player uses it from the Game menu, its
// AutoSave box, and the refusals of the Game menu's saved-game rows and keys.
#include <gtest/gtest.h>

#include <functional>

#include "engine/general.h"
#include "engine/state.h"
#include "net/state.h"
#include "platform/keys.h"
#include "platform/loaded_forms.h"
#include "platform/msgbox.h"
#include "records/state.h"
#include "saved_game_fixture.h"
#include "shell/keyboard.h"
#include "shell/state.h"

using namespace grisk;

namespace {

// Fixture over the saved-game test base. The player's actions in the modal save window are
// scripted before the menu command that opens it, and the stored records are read back to check
// what was saved.
class SaveWindowTest : public grisk_test::SavedGameTest {
protected:
    // The titles of slots 1..10 as stored.
    static QStringList titles() {
        QStringList out;
        // Slots are 1-based, so the list's index k holds slot k + 1. Titles are trimmed, so a
        // title typed with outer spaces compares equal to its bare text.
        for (int n = 1; n <= kSaveSlots; ++n) out << stored(n).Title.trimmed();
        return out;
    }
    static void act(const std::function<void(FrmSave&)>& player) {
        // The action runs only when a "frmSave" window is shown modally, so it must be queued
        // before the menu command or key that opens the window. Each test later checks
        // pendingModalActions() is 0, which proves the window opened and used the action.
        vb::forms::queueModalAction("frmSave", [player](vb::Form& w) { player(static_cast<FrmSave&>(w)); });
    }
    // The shift mask defaults to 0, a key pressed with no modifier.
    static void key(int code, int shift = 0) { HandleKeyDown(code, shift); }
};

// What the player does in the window opened by Save, and what is saved.
TEST_F(SaveWindowTest, TheSaveWindowSavesTheSlotChosenUnderItsTitle) {
    // answers are pushed to the message-box script in order, one for each box the case expects.
    struct Case {
        const char* name;
        bool internet;
        std::function<void(FrmSave&)> player;
        std::vector<int> answers;  // to the boxes the case expects
        int slot;                  // saved into; 0 none
        QString title;             // saved under (a prefix for the Internet title)
        QStringList boxes;
    };
    // Cancel asks this only once a slot was chosen. In "no slot chosen" and "closed from its title
    // bar" no box is expected.
    const QString cancelQuestion = "Did you want to save this game?\nClick the Save button to save.";
    const Case cases[] = {
        {"a title typed", false,
         [](FrmSave& w) {
             // After deal(2, 9) the proposal is "2P_", and the caret stands at 3, just past it.
             vb::UserClicks(w.Text1(2));
             EXPECT_EQ(w.Text1(2).Text(), "2P_") << "the table's size is proposed";
             EXPECT_EQ(w.Text1(2).SelStart(), 3) << "the caret after it";
             vb::UserTypes(w.Text1(2), " 2P_Tuesday  ");
             vb::UserClicks(w.cmdSave);
         },
         {}, 2, "2P_Tuesday", {}},
        {"the proposal as it stands", false,
         [](FrmSave& w) {
             vb::UserClicks(w.Text1(6));
             vb::UserClicks(w.cmdSave);
         },
         {}, 6, "2P_", {}},
        {"a blank title", false,
         [](FrmSave& w) {
             // A title of only spaces is stored under a default built from the slot number, here
             // 3.
             vb::UserClicks(w.Text1(3));
             vb::UserTypes(w.Text1(3), "   ");
             vb::UserClicks(w.cmdSave);
         },
         {}, 3, "saved game 3", {}},
        {"no slot chosen", false,
         [](FrmSave& w) {
             // With nothing chosen, Save keeps the window open and writes its prompt into Label1,
             // and Cancel then closes it without a question.
             vb::UserClicks(w.cmdSave);
             EXPECT_EQ(w.Label1.Caption(), "Select a game slot!");
             EXPECT_TRUE(w.isLoaded());
             vb::UserClicks(w.Command2);
         },
         {}, 0, "", {}},
        {"the auto-save slot", false,
         [](FrmSave& w) {
             // The auto-save slot's box is hidden and can't be clicked, so its click handler is
             // called directly; Save still refuses it.
             EXPECT_FALSE(w.Text1(kAutoSaveSlot).Visible());
             w.Text1_Click(kAutoSaveSlot);
             vb::UserClicks(w.cmdSave);
             EXPECT_EQ(w.Label1.Caption(), "Select a game slot!") << "slot 11 is no save target";
             vb::UserClicks(w.Command2);
         },
         {}, 0, "", {}},
        {"Cancel, then No", false,
         [](FrmSave& w) {
             // The No answer queued for this case closes the window without saving slot 5.
             vb::UserClicks(w.Text1(5));
             vb::UserClicks(w.Command2);
         },
         {vb::vbNo}, 0, "", {cancelQuestion}},
        {"Cancel, then Yes and Save", false,
         [](FrmSave& w) {
             vb::UserClicks(w.Text1(5));
             vb::UserTypes(w.Text1(5), "2P_later");
             vb::UserClicks(w.Command2);
             EXPECT_TRUE(w.isLoaded()) << "Yes keeps the window open";
             vb::UserClicks(w.cmdSave);
         },
         {vb::vbYes}, 5, "2P_later", {cancelQuestion}},
        {"closed from its title bar", false,
         [](FrmSave& w) {
             vb::UserClicks(w.Text1(7));
             w.windowClosed(vb::vbFormControlMenu);
         },
         {}, 0, "", {}},
        {"NET Save", true,
         [](FrmSave& w) {
             // An Internet save hides the AutoSave box and stores the title behind a "^^" mark.
             // That mark leaves 28 of the record's 30 characters for the title.
             EXPECT_EQ(w.cmdSave.Caption(), "NET Save");
             EXPECT_FALSE(w.Check1.Visible());
             vb::UserClicks(w.Text1(4));
             EXPECT_TRUE(w.Text1(4).Text().startsWith("NET2P_"));
             // Named after the opponent, as far as the record keeps the
             // title (the date and the time take the room the system's
             // short forms take).
             const QString proposed = w.Text1(4).Text();
             // The proposal ends with the opponent's name unless it was cut at the 28-character
             // limit.
             EXPECT_TRUE(proposed.endsWith("Grisk") || proposed.size() == 28) << proposed.toStdString();
             vb::UserClicks(w.cmdSave);
         },
         {}, 4, "^^NET2P_", {}},
        // The box takes no more than the record keeps: 30 characters, 28
        // behind the mark of an Internet game.
        {"a title longer than the record keeps", false,
         [](FrmSave& w) {
             vb::UserClicks(w.Text1(9));
             // 43 characters typed are cut to 30: "2P_" plus 27 x's.
             vb::UserTypes(w.Text1(9), "2P_" + QString(40, 'x'));
             EXPECT_EQ(w.Text1(9).Text(), "2P_" + QString(27, 'x'));
             vb::UserClicks(w.cmdSave);
         },
         {}, 9, "2P_" + QString(27, 'x'), {}},
        {"NET Save, a title longer than the record keeps", true,
         [](FrmSave& w) {
             vb::UserClicks(w.Text1(10));
             // 40 typed characters are cut to 28, so "^^" plus the title fills the 30.
             vb::UserTypes(w.Text1(10), QString(40, 'n'));
             EXPECT_EQ(w.Text1(10).Text(), QString(28, 'n'));
             vb::UserClicks(w.cmdSave);
         },
         {}, 10, "^^" + QString(28, 'n'), {}},
        {"NET Save, a proposal longer than the record keeps", true,
         [](FrmSave& w) {
             // A longer opponent name forces the proposal past 28 characters, so the check that
             // SaveName equals "^^" plus the shown text proves the cut proposal is what was saved.
             eng.Player2.Name = "Quenmoor Grand Duke";
             vb::UserClicks(w.Text1(1));
             EXPECT_EQ(w.Text1(1).Text().size(), 28);
             EXPECT_TRUE(w.Text1(1).Text().startsWith("NET2P_"));
             vb::UserClicks(w.cmdSave);
             EXPECT_EQ(recs.SaveName, "^^" + w.Text1(1).Text()) << "saved as shown";
         },
         {}, 1, "^^NET2P_", {}},
    };
    // One deal serves every case, so titles saved by earlier cases stay in the file. `before`
    // captures them each round, and `expected` differs from it only in the slot the case saves
    // into.
    deal(2, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = titles();
        vb::msgbox_script::clearShown();
        for (int a : c.answers) vb::msgbox_script::pushAnswer(a);
        // The Internet flag is on only while the window runs. It is turned off right after, so the
        // checks and the next case see a local game. IsHost = 1 makes the Internet cases the
        // host's save.
        inet.NetPeers = c.internet ? 1 : 0;
        inet.IsHost = 1;
        act(c.player);
        // Menu item 3 is Save. It returns once the modal window has closed.
        MenuGameCommand(3);
        inet.NetPeers = 0;
        EXPECT_EQ(vb::forms::pendingModalActions(), 0);
        EXPECT_FALSE(IsFormLoaded("frmSave"));
        EXPECT_FALSE(eng.SkipGameSave);
        EXPECT_EQ(boxes(), c.boxes);
        QStringList expected = before;
        if (c.slot != 0) {
            const QString title = stored(c.slot).Title.trimmed();
            if (c.internet) {
                EXPECT_TRUE(title.startsWith(c.title)) << title.toStdString();
            } else {
                EXPECT_EQ(title, c.title);
            }
            // Slot numbers are 1-based and the list is 0-based.
            expected[c.slot - 1] = title;
            // The saved slot holds the table, and record slot + 20 (22 for slot 2) holds a copy of
            // record 13.
            EXPECT_EQ(untitled(stored(c.slot)), table_());
            EXPECT_EQ(untitled(stored(c.slot + 20)), untitled(stored(13))) << "the deal kept beside it";
        }
        EXPECT_EQ(titles(), expected);
    }
    // The next Save lists every slot: the titles kept, an Internet game's
    // without its mark, a slot never saved into by number.
    act([](FrmSave& w) {
        // Slot 8 was never saved into, so it shows its number; slot 3, saved blank, keeps its
        // default name.
        EXPECT_EQ(w.Text1(2).Text(), "2P_Tuesday");
        EXPECT_EQ(w.Text1(4).Text().left(6), "NET2P_");
        EXPECT_EQ(w.Text1(8).Text(), "game  8");
        EXPECT_EQ(recs.SaveNames(3), "saved game 3");
        // Choosing one slot, then another, gives the first its title back.
        vb::UserClicks(w.Text1(2));
        // Clicking slot 8 gives slot 2 back its stored title and white background; slot 8 gets the
        // "2P_" proposal and a highlight.
        vb::UserClicks(w.Text1(8));
        EXPECT_EQ(w.Text1(2).Text(), "2P_Tuesday");
        EXPECT_EQ(w.Text1(2).BackColor(), 0xFFFFFF);
        EXPECT_EQ(w.Text1(8).Text(), "2P_");
        EXPECT_NE(w.Text1(8).BackColor(), 0xFFFFFF);
        vb::UserClicks(w.Command2);
    });
    // Cancel with slot 8 chosen asks the question, and the queued No closes the window without
    // saving.
    vb::msgbox_script::pushAnswer(vb::vbNo);
    MenuGameCommand(3);
}

// What the player does in the window opened by Restore.
TEST_F(SaveWindowTest, TheRestoreWindowOffersTheGamesSavedHere) {
    deal(2, 9);
    const SavedGameRecord first = table_();
    // Slot 1 keeps the freshly dealt table. After one turn, slot 4 is saved as an Internet host
    // with an empty title, so it gets the proposal and the "^^" mark. A second turn makes `now`
    // differ from both.
    saveInto(1, "2P_first");
    playATurn();
    const SavedGameRecord second = table_();
    inet.NetPeers = 1;
    inet.IsHost = 1;
    saveInto(4, "");
    inet.NetPeers = 0;
    ASSERT_TRUE(stored(4).Title.startsWith("^^"));
    playATurn();
    const SavedGameRecord now = table_();

    struct Case {
        const char* name;
        bool developer;
        std::function<void(FrmSave&)> player;
        const SavedGameRecord* result;
        QStringList boxes;
    };
    const QString online = "Saved Internet games can only be restored online from the Internet Menu.";
    const Case cases[] = {
        {"an Internet game in a local game", false,
         [](FrmSave& w) {
             // The Internet slot is enabled, but in a local game choosing it shows the online box
             // and clears the choice: Selected returns to 0 and the background to white.
             EXPECT_TRUE(w.Text1(4).Enabled());
             vb::UserClicks(w.Text1(4));
             EXPECT_EQ(w.Selected, 0) << "the choice is dropped";
             EXPECT_EQ(w.Text1(4).BackColor(), 0xFFFFFF);
             vb::UserClicks(w.cmdSave);
             EXPECT_EQ(w.Label1.Caption(), "Select a game slot!");
             vb::UserClicks(w.Command2);
         },
         &now, {online}},
        {"an empty slot", false,
         [](FrmSave& w) {
             // An empty slot is disabled, so clicking it chooses nothing.
             EXPECT_FALSE(w.Text1(2).Enabled());
             vb::UserClicks(w.Text1(2));
             vb::UserClicks(w.cmdSave);
             EXPECT_EQ(w.Label1.Caption(), "Select a game slot!");
             vb::UserClicks(w.Command2);
         },
         &now, {}},
        {"Cancel asks nothing", false,
         [](FrmSave& w) {
             // Unlike Save, Cancel in the restore window asks nothing even with a slot chosen, and
             // the title box is locked against typing.
             vb::UserClicks(w.Text1(1));
             EXPECT_TRUE(w.Text1(1).Locked());
             vb::UserClicks(w.Command2);
         },
         &now, {}},
        {"an Internet game in developer mode", true,
         [](FrmSave& w) {
             // Developer mode lifts the online-only refusal, so slot 4 restores the table after
             // one turn.
             vb::UserClicks(w.Text1(4));
             vb::UserClicks(w.cmdSave);
         },
         &second, {}},
        {"a game saved here", false,
         [](FrmSave& w) {
             // The restoring cases come last, because each one changes the table the earlier cases
             // expect to stay at `now`.
             EXPECT_EQ(w.cmdSave.Caption(), "Restore");
             EXPECT_EQ(w.Text1(1).Text(), "2P_first");
             EXPECT_EQ(w.Text1(kAutoSaveSlot).Text(), "AutoSave");
             EXPECT_EQ(w.Check1.Value(), 1) << "the auto-save is on";
             vb::UserClicks(w.Text1(1));
             vb::UserClicks(w.cmdSave);
         },
         &first, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng.DeveloperMode = c.developer;
        vb::msgbox_script::clearShown();
        act(c.player);
        // Menu item 4 is Restore.
        MenuGameCommand(4);
        EXPECT_EQ(vb::forms::pendingModalActions(), 0);
        EXPECT_FALSE(IsFormLoaded("frmSave"));
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(table_(), *c.result);
    }
}

// The AutoSave box switches the move log: unticked, the log closes and the
// auto-save slot cannot be chosen; ticked during a game, the turn so far
// becomes the first auto-save (records 12 and 14).
TEST_F(SaveWindowTest, TheAutoSaveBoxSwitchesTheMoveLog) {
    deal(2, 9);
    // A turn is played first so that TurnCount exceeds 1, which makes the reset to 0 on unticking
    // visible.
    playATurn();
    ASSERT_GT(recs.TurnCount, 1);
    act([](FrmSave& w) {
        EXPECT_EQ(w.Check1.Value(), 1);
        // Unticking takes effect at once, before Cancel: the log closes, the turn count drops to 0
        // and slot 11 is disabled.
        vb::UserClicks(w.Check1);
        EXPECT_FALSE(recs.AutoSaveOn);
        EXPECT_EQ(recs.TurnCount, 0);
        EXPECT_FALSE(MoveLogFile().isOpen());
        EXPECT_FALSE(w.Text1(kAutoSaveSlot).Enabled());
        vb::UserClicks(w.Command2);
    });
    MenuGameCommand(4);
    ASSERT_FALSE(recs.AutoSaveOn) << "the choice stays after Cancel";

    // Records 12 and 14 are emptied, so the checks below prove that ticking the box writes them
    // again.
    store(12, SavedGameRecord{});
    store(14, SavedGameRecord{});
    // Record 11 is read raw before ticking and compared after it, which shows ticking leaves
    // record 11 unchanged.
    const QByteArray eleven = [] {
        QByteArray b;
        BackupFile().read(11, b);
        return b;
    }();
    act([](FrmSave& w) {
        EXPECT_EQ(w.Check1.Value(), 0);
        // Ticking during a game opens the log and starts the count at 1.
        vb::UserClicks(w.Check1);
        EXPECT_TRUE(recs.AutoSaveOn);
        EXPECT_TRUE(MoveLogFile().isOpen());
        EXPECT_EQ(recs.TurnCount, 1);
        EXPECT_TRUE(w.Text1(kAutoSaveSlot).Enabled());
        vb::UserClicks(w.Command2);
    });
    MenuGameCommand(4);
    EXPECT_EQ(untitled(stored(12)), table_());
    EXPECT_EQ(untitled(stored(14)), table_());
    EXPECT_EQ(stored(12).Title.trimmed(), "AutoSave");
    QByteArray now;
    BackupFile().read(11, now);
    EXPECT_EQ(now, eleven);
}

// Refusals of the Game menu's saved-game rows: each shows its box and
// changes nothing.
TEST_F(SaveWindowTest, TheSavedGameRowsRefuseWhatTheyCannotDo) {
    // arrange runs after the deal and a turn, just before the menu command; text, title and icon
    // describe the one box expected.
    struct Case {
        const char* name;
        int item;
        std::function<void()> arrange;
        const char* text;
        const char* title;
        int icon;
    };
    const Case cases[] = {
        {"Save without a game", 3, [] { eng.Pturn = 0; }, "There's no game to save!", "Grisk & Varnok", 0},
        {"Previous Turn before a turn was saved", 6, [] { recs.TurnCount = 0; }, "No move to restore!",
         "Previous Turn", vb::vbCritical},
        {"Restore of the auto-save before a turn was saved", 4,
         [] {
             recs.TurnCount = 0;
             // Restore (item 4) aimed at the auto-save slot refuses with the same box as Previous
             // Turn.
             inWindow(kAutoSaveSlot);
         },
         "No move to restore!", "Previous Turn", vb::vbCritical},
        {"Restart without a dealt game", 7, [] { store(13, SavedGameRecord{}); }, "No move to restore!",
         "Restart Game", vb::vbCritical},
        {"Restart, cancelled", 7, [] { vb::msgbox_script::pushAnswer(vb::vbCancel); },
         "Start this game over from the beginning?", "Restart Game", 0},
        {"Previous Turn from a damaged auto-save", 6,
         [] {
             // Both records 11 and 12 get the same centre count of 40. The box expected for it
             // reports the saved game as damaged.
             for (int n : {11, 12}) {
                 SavedGameRecord r = stored(n);
                 r.CenterCount(2) = 40;
                 store(n, r);
             }
         },
         "This saved game is damaged and cannot be restored.\n\nA copy of \"backup.sav\" as it was is kept as "
         "\"backup.sav.damaged\", and the game's place is emptied the next time the file is written.",
         "Previous Turn", vb::vbExclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(2, 9);
        playATurn();
        const SavedGameRecord before = table_();
        const int turnCount = recs.TurnCount;
        vb::msgbox_script::clearShown();
        c.arrange();
        // Pturn is read after arrange, since the Save case sets it to 0 and the command must leave
        // it there.
        const int pturn = eng.Pturn;
        MenuGameCommand(c.item);
        ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
        const vb::ShownBox& box = vb::msgbox_script::shown()[0];
        EXPECT_EQ(box.prompt, c.text);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon(), c.icon);
        EXPECT_FALSE(IsFormLoaded("frmSave"));
        EXPECT_EQ(eng.Pturn, pturn);
        // These undo arrange's own changes, so the comparison with `before` sees only what the
        // command did.
        eng.Pturn = 1;
        recs.TurnCount = turnCount;
        EXPECT_EQ(table_(), before);
        // A refusal must not leave the game in replay mode.
        EXPECT_FALSE(eng.ReplayMode);
    }
}

// While another seat of a local game plays (a key pressed in its pauses),
// the saved-game commands wait, as the Game menu does.
TEST_F(SaveWindowTest, TheSavedGameCommandsWaitForAnotherSeatsTurn) {
    deal(2, 9);
    playATurn();
    const SavedGameRecord before = table_();
    // Save, Restore, Previous Turn and Restart, by menu item.
    for (int item : {3, 4, 6, 7}) {
        SCOPED_TRACE(item);
        vb::msgbox_script::clearShown();
        // Seat 2 on turn with the game busy stands for another seat's turn in progress. Both are
        // reset before the checks, so a failed ASSERT doesn't leave them set.
        eng.GameBusy = true;
        eng.Pturn = 2;
        MenuGameCommand(item);
        eng.GameBusy = false;
        eng.Pturn = 1;
        ASSERT_EQ(boxes(), QStringList{"Wait!  Let me finish my turn first!"});
        EXPECT_FALSE(IsFormLoaded("frmSave"));
        EXPECT_EQ(table_(), before);
    }
}

// Ctrl+S and F4 work in a local game only. Ctrl+R restores in a local
// game; in an Internet game it is the host's Send Saved Internet Game (the
// restore window, then the game goes to every table: tests/net), and a
// remote player has nothing to restore.
TEST_F(SaveWindowTest, TheKeysOfTheSavedGames) {
    deal(2, 9);
    playATurn();
    const SavedGameRecord second = table_();
    playATurn();
    struct Case {
        const char* name;
        int peers;
        int isHost;
        int opened;  // the windows Ctrl+S and Ctrl+R open
    };
    // opened counts the windows. In a local game both keys open one (2). The host's Ctrl+S is
    // refused and only Ctrl+R opens (1). A remote player opens none.
    for (const Case& c : {Case{"local", 0, 0, 2}, Case{"host", 1, 1, 1}, Case{"remote", 1, 0, 0}}) {
        SCOPED_TRACE(c.name);
        inet.NetPeers = c.peers;
        inet.IsHost = c.isHost;
        int opened = 0;
        // Two actions cover the most windows a case can open. clearModalActions drops any left
        // unused, so the next case starts with none queued.
        for (int i = 0; i < 2; ++i)
            act([&opened](FrmSave& w) {
                ++opened;
                vb::UserClicks(w.Command2);
            });
        key('S', vb::vbCtrlMask);
        key('R', vb::vbCtrlMask);
        vb::forms::clearModalActions();
        EXPECT_EQ(opened, c.opened);
        // Every window was cancelled, so no Internet restore is pending.
        EXPECT_EQ(inet.NetRestorePending, 0) << "nothing was restored";
        inet.NetPeers = 0;
        inet.IsHost = 0;
    }
    inet.NetPeers = 1;
    // F4 (vbKeyF1 + 3) does nothing in an Internet game. Locally it goes back one turn, to the
    // table saved after the first turn.
    key(vb::vbKeyF1 + 3);
    inet.NetPeers = 0;
    EXPECT_NE(table_(), second);
    key(vb::vbKeyF1 + 3);
    EXPECT_EQ(table_(), second);
}

}  // namespace
