// A saved game put on every table of an Internet game over real
// connections: on the host, Restore (Ctrl+R, the Game menu's row) and the
// Internet menu's Send Saved Internet Game send the game chosen to every
// remote player; a restore that does not happen (the window cancelled, a
// damaged record, a restart this table cannot take) sends nothing and
// leaves the flags as they were; a remote player restores nothing.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "engine/fake_peer.h"
#include "table/frm_grisk.h"
#include "engine/open_files.h"
#include "engine/state.h"
#include "hosting_fixture.h"
#include "net/state.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "records/frm_save.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/state.h"
#include "shell/keyboard.h"
#include "shell/menu_commands.h"
#include "shell/state.h"

using namespace grisk;
using grisk_test::ScriptedPeer;

namespace {

const QString kDamaged =
    "This saved game is damaged and cannot be restored.\n\nA copy of \"backup.sav\" as it was is kept as "
    "\"backup.sav.damaged\", and the game's place is emptied the next time the file is written.";

void ctrlR() {
    int key = 'R';
    HandleKeyDown(key, vb::vbCtrlMask);
}

// The table as a saved game keeps it.
SavedGameRecord tableNow() {
    const SavedGameRecord kept = recs.SaveRecord;
    recs.SaveRecord = SavedGameRecord{};
    BuildSaveRecord();
    SavedGameRecord r = recs.SaveRecord;
    recs.SaveRecord = kept;
    r.Title.clear();
    return r;
}

class SendSavedGameTest : public grisk_test::HostingTest {
protected:
    void SetUp() override {
        HostingTest::SetUp();
        ASSERT_TRUE(BackupFile().open(tempPath("backup.sav"), kSavedGameRecordLength,
                                      vb::RecordFile::Mode::OpenOrCreate));
    }
    void TearDown() override {
        vb::forms::clearModalActions();
        HostingTest::TearDown();
        BackupFile().close();
    }

    // This machine hosts Ann and Bob, who answer the deal, the seats and a
    // saved game at once, and deals. Slot 3 holds the game saved online
    // (the human to move), which is also the game as dealt; slot 4 holds it
    // damaged, slot 5 saved here rather than online.
    void hostThreeWithSavedGames() {
        table(3);
        for (ScriptedPeer* p : {&ann, &bob}) {
            scriptDealingClient(*p, p == &ann ? "Ann" : "Bob");
            p->answers["RC"] = "RC";
        }
        const int port = hostWith(ann);
        vb::msgbox_script::pushAnswer(vb::vbYes);  // Bob may join
        bob.join(port);
        ASSERT_TRUE(grisk_test::RunEventsUntil([] { return inet.NetPeers == 2 && inet.NetSlots(2).Seat == 2; }));
        {
            grisk_test::RemoteTurnsStop stop;  // the deal is what counts here
            Game_New();
        }
        ASSERT_EQ(eng.SideCount, 20);
        recs.SaveRecord.Title = "^^3P_Tuesday";
        BuildSaveRecord();
        SavedGameRecord r = recs.SaveRecord;
        r.Pturn = 1;
        ASSERT_TRUE(BackupFile().write(3, r.encode()));
        ASSERT_TRUE(BackupFile().write(kDealtGameRecord, r.encode()));
        r.Title = "3P_Local";
        ASSERT_TRUE(BackupFile().write(5, r.encode()));
        r.StockCount = 9999;
        ASSERT_TRUE(BackupFile().write(4, r.encode()));
        ann.lines.clear();
        bob.lines.clear();
        vb::msgbox_script::clearShown();
    }
    // The restore window, the next time it opens: slot clicked and Restore,
    // or (slot 0) Cancel. Counts the openings.
    void inWindow(int slot) {
        vb::forms::queueModalAction("frmSave", [this, slot](vb::Form& w) {
            ++windowsOpened;
            auto& save = static_cast<FrmSave&>(w);
            if (slot == 0) {
                vb::UserClicks(save.Command2);
                return;
            }
            vb::UserClicks(save.Text1(slot));
            vb::UserClicks(save.cmdSave);
        });
    }
    static QStringList boxes() {
        QStringList out;
        for (const vb::ShownBox& b : vb::msgbox_script::shown()) out << b.prompt;
        return out;
    }
    // Both remote players got the game: the notice, their seats, the game
    // (the same to both) and the resume.
    void expectSentToBoth(const QString& notice) {
        for (ScriptedPeer* p : {&ann, &bob}) ASSERT_TRUE(p->got(4)) << p->lines.join(" | ").toStdString();
        for (ScriptedPeer* p : {&ann, &bob}) {
            EXPECT_EQ(p->lines[0].section('#', 1), notice);
            EXPECT_TRUE(p->lines[1].startsWith("LO  3  "));
            EXPECT_TRUE(p->lines[2].startsWith("RC  1# 3# 4#")) << p->lines[2].left(20).toStdString();
            EXPECT_EQ(p->lines[3], "RS");
        }
        EXPECT_EQ(ann.lines[2], bob.lines[2]) << "one game for all";
        EXPECT_EQ(inet.NetRestorePending, 0);
        EXPECT_TRUE(frmGrisk().Picture7(2).Enabled()) << "the host's human plays on";
    }
    // Nothing went out and no flag was left behind.
    void expectNothingSent() {
        for (ScriptedPeer* p : {&ann, &bob}) p->takeWhatCame();
        EXPECT_TRUE(ann.lines.isEmpty()) << ann.lines.join(" | ").toStdString();
        EXPECT_TRUE(bob.lines.isEmpty()) << bob.lines.join(" | ").toStdString();
        EXPECT_EQ(inet.NetRestorePending, 0);
        EXPECT_FALSE(cmd.GameRestarted);
        EXPECT_FALSE(recs.SecureSave);
        EXPECT_FALSE(eng.SkipGameSave);
        EXPECT_EQ(inet.NetPeers, 2);
    }

    ScriptedPeer ann, bob;
    int windowsOpened = 0;
};

const QString kSecureNotice = "$-GRISK: This is a secure saved game, saved as: 3P_Tuesday";

// Each way the host asks for a saved game puts the one chosen on every table.
TEST_F(SendSavedGameTest, EachWayTheHostRestoresSendsTheGameToBothRemotePlayers) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+R", [] { ctrlR(); }},
        {"Send Saved Internet Game", [] { MenuInternetCommand(5); }},
        {"the Game menu's Restore row",
         [] {
             cmd.MenuNum = 1;
             cmd.MenuItem = 4;
             MenuPanelClick();
         }},
    };
    hostThreeWithSavedGames();
    for (const auto& [name, ask] : ways) {
        SCOPED_TRACE(name);
        ann.lines.clear();
        bob.lines.clear();
        inWindow(3);
        ask();
        EXPECT_EQ(windowsOpened, 1);
        windowsOpened = 0;
        expectSentToBoth(kSecureNotice);
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
    }
}

// A game saved here rather than online goes out as not secure, and its
// title is kept whole.
TEST_F(SendSavedGameTest, AGameSavedOfflineGoesOutAsNotSecure) {
    hostThreeWithSavedGames();
    inWindow(5);
    ctrlR();
    expectSentToBoth("$-GRISK: This is NOT a secure saved game.");
    EXPECT_EQ(eng.MsgText, "3P_Local");
}

// The window cancelled or a damaged record chosen: nothing goes out, no
// flag is left set, and the next Ctrl+R sends the game it chooses.
TEST_F(SendSavedGameTest, ARestoreThatDoesNotHappenSendsNothingAndLeavesNoFlag) {
    struct Case {
        const char* name;
        int slot;
        QStringList boxes;
    };
    const Case cases[] = {{"cancelled", 0, {}}, {"a damaged record", 4, {kDamaged}}};
    hostThreeWithSavedGames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::msgbox_script::clearShown();
        const SavedGameRecord before = tableNow();
        inWindow(c.slot);
        ctrlR();
        EXPECT_EQ(boxes(), c.boxes);
        expectNothingSent();
        EXPECT_TRUE(tableNow() == before) << "the table stays as it was";

        inWindow(3);
        ctrlR();
        expectSentToBoth(kSecureNotice);
        ann.lines.clear();
        bob.lines.clear();
    }
}

// A restart the table cannot take (a player has left since the deal) is
// refused; the next Ctrl+R asks which game again rather than sending the
// restart.
TEST_F(SendSavedGameTest, ARefusedRestartIsNotSentByTheNextRestore) {
    hostThreeWithSavedGames();
    vb::msgbox_script::pushAnswer(vb::vbNo);  // "save this game?" when Bob has gone
    bob.sendLine("GO");
    ASSERT_TRUE(grisk_test::RunEventsUntil([] { return inet.NetPeers == 1; }));
    // (the game's end goes out to Ann when Bob leaves; on a busy machine it
    // may reach her after this point)
    ASSERT_TRUE(grisk_test::RunEventsUntil([this] {
        ann.takeWhatCame();
        return ann.lines.contains(QStringLiteral("EG"));
    }));
    ann.lines.clear();
    vb::msgbox_script::clearShown();
    MenuInternetCommand(9);  // Restart Current Game; the question is answered OK
    EXPECT_EQ(boxes(), (QStringList{"Start the Internet game over from the beginning?",
                                    "You don't have enough players to play this saved game.\n"
                                    "Connect to all players first, then Send the Saved game."}));
    EXPECT_FALSE(cmd.GameRestarted);
    EXPECT_EQ(inet.NetRestorePending, 0);

    vb::msgbox_script::clearShown();
    inWindow(0);
    ctrlR();
    EXPECT_EQ(windowsOpened, 1) << "the host chooses the game again";
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
    ann.takeWhatCame();
    EXPECT_TRUE(ann.lines.isEmpty()) << ann.lines.join(" | ").toStdString();
}

// A remote player has no game to restore: Ctrl+R does nothing (as Ctrl+S),
// the Game menu's row points to the Internet menu, and the host hears
// nothing.
TEST_F(SendSavedGameTest, ARemotePlayerRestoresNothing) {
    table(2);
    grisk_test::FakePeer host;
    grisk_test::StartTwoPlayerGame(host, 0, "96");
    eng.Pturn = 1;
    inWindow(3);
    ctrlR();
    EXPECT_TRUE(boxes().isEmpty());
    cmd.MenuNum = 1;
    cmd.MenuItem = 4;
    MenuPanelClick();
    EXPECT_EQ(boxes(), QStringList{"Please use the Internet Menu during Internet games."});
    EXPECT_EQ(windowsOpened, 0);
    host.takeWhatCame();
    EXPECT_TRUE(host.lines.isEmpty()) << host.lines.join(" | ").toStdString();
    EXPECT_EQ(inet.NetRestorePending, 0);
    vb::forms::clearModalActions();
}

}  // namespace
