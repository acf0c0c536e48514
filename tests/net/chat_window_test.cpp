// The chat window as the player uses it, against a peer on a real loop-back
// connection: the lists from a fixture folder, sounds and icons sent, the
// smileys, the quick phrases, slaps, the chat log from the chat menu,
// import and export, and the window's own buttons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QFile>
#include <QImage>

#include "engine/deal_fixture.h"
#include "engine/fake_peer.h"
#include "table/frm_grisk.h"
#include "engine/general.h"
#include "net/chat_lines.h"
#include "net/chat_log.h"
#include "net/connection.h"
#include "net/frm_chat.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/common_dialog.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/popup_menu.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "records/state.h"
#include "table/state.h"

using namespace grisk;

namespace {

class ChatWindowTest : public grisk_test::DealTableTest {
protected:
    void SetUp() override {
        DealTableTest::SetUp();
        table(2);
        // UserFolder keeps a trailing slash, so the Sounds and Icons folders made below sit
        // directly under it, and the expected paths such as tempPath("Sounds/Cheer.wav") match.
        eng.UserFolder = tempFolder() + "/";
        eng.DocumentsFolder = tempFolder() + "/docs";
        for (const char* folder : {"Sounds", "Icons", "docs"}) QDir(tempFolder()).mkpath(folder);
        eng.PlayerName = "Ottilie";
        recs.OppName = "Hal";
        // The sound fixtures cover three cases: an upper-case extension (Boing.WAV), a second
        // extension (Voze3.pmw), and a .txt file that the lists are expected to leave out.
        for (const char* f : {"Sounds/Boing.WAV", "Sounds/Voze3.pmw", "Sounds/notes.txt", "Sounds/Cheer.wav"})
            touch(f);
        // Every picture is written as PNG data whatever its extension, so the icon list is chosen
        // by extension alone: Wink.gif, Grinning.gif, Photo.jpg and Pic.bmp are listed, and x.png
        // is not.
        for (const char* f : {"Icons/Wink.gif", "Icons/Grinning.gif", "Icons/Photo.jpg", "Icons/Pic.bmp", "Icons/x.png"})
            picture(f);
        // guard_ is the QObject handed to this helper, and it lives as long as the fixture does.
        grisk_test::FailWaitsThatNeverEnd(guard_, "the chat");
    }
    void TearDown() override {
        // The sockets and the network state are torn down first, so the base fixture's own
        // teardown runs with no connection left open.
        CloseAllSockets();
        NetCleanUp();
        DealTableTest::TearDown();
    }
    // A fatal ASSERT inside a void helper only leaves the helper, and the test goes on afterwards
    // with the file missing.
    void touch(const QString& file) {
        QFile f(tempPath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void picture(const QString& file) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(tempPath(file), "PNG"));
    }
    // A peer of version on the one connection of this remote machine, and
    // the chat window open.
    FrmChat& open(const QString& version) {
        grisk_test::StartTwoPlayerGame(peer, 0, version);
        frmChat().LoadAsDesigned();
        frmChat().Show();
        return frmChat();
    }
    static QStringList entries(const vb::Control& list) {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i) out << list.List(i);
        return out;
    }
    // The history box keeps its lines separated by CRLF, so the last piece after the split is the
    // line added most recently.
    static QString lastHistoryLine() { return frmChat().Text1.Text().split("\r\n").last(); }
    static void say(FrmChat& chat, const QString& text) {
        vb::UserTypes(chat.Text2, text);
        vb::UserClicks(chat.Command1);
    }
    // The player opens the list with its button and picks the entry.
    static void pick(vb::Control& list, const QString& entry) {
        FrmChat& chat = frmChat();
        // Any list other than lstWavs is opened through cmdIcon, so this helper only works for the
        // sound list and the icon list.
        vb::UserClicks(&list == &chat.lstWavs ? chat.cmdShowSounds : chat.cmdIcon);
        // indexOf gives -1 when the entry is missing, and the ASSERT then stops the helper before
        // UserPicks gets a bad index.
        const int i = static_cast<int>(entries(list).indexOf(entry));
        ASSERT_GE(i, 0) << entry.toStdString();
        vb::UserPicks(list, i);
    }
    // The chat menu's entry (0 Start Logging .. 6 Help).
    static void menu(FrmChat& chat, int entry) {
        // The choice is queued before the click, so the popup the label opens returns this entry.
        vb::popup_script::pushChoice(entry);
        vb::UserClicks(chat.lblOptions);
    }
    static QString lastBox() {
        const auto& shown = vb::msgbox_script::shown();
        // An empty QString means no box was shown; otherwise the result reads "title: prompt",
        // which is the form the later lastBox expectations compare against.
        return shown.empty() ? QString() : shown.back().title + ": " + shown.back().prompt;
    }
    grisk_test::FakePeer peer;
    QObject guard_;
};

TEST_F(ChatWindowTest, TheListsHoldTheUsersSoundsAndIconsBetweenTheirFirstAndLastEntries) {
    FrmChat& chat = open("96");
    // The entries are sorted by name without their extensions and sit between a header and a
    // refresh entry: Boing, Cheer, Voze3.
    EXPECT_EQ(entries(chat.lstWavs), (QStringList{"-Select Sound:", "Boing", "Cheer", "Voze3", "(refresh)"}));
    // ItemData reads 1 for Boing.WAV and Cheer.wav and 0 for Voze3.pmw, so the flag follows a .wav
    // extension in any letter case.
    EXPECT_EQ(chat.lstWavs.ItemData(1), 1);
    EXPECT_EQ(chat.lstWavs.ItemData(2), 1);
    EXPECT_EQ(chat.lstWavs.ItemData(3), 0);
    // The header entry is selected when the window opens, so a real pick is always a change of
    // selection.
    EXPECT_EQ(chat.lstWavs.ListIndex(), 0);
    EXPECT_EQ(entries(chat.lstIcons), (QStringList{"-Select Icon:", "Grinning", "Photo", "Pic", "Wink", "(refresh)"}));
    // Index 1 is expected to be empty, while 2 and 3 carry set names.
    EXPECT_EQ(inet.ChatSoundSets(1), "") << "Grisk is no chat sound set";
    EXPECT_EQ(inet.ChatSoundSets(2), "Varnok");
    EXPECT_EQ(inet.ChatSoundSets(3), "Mirabel");

    touch("Sounds/Drum.wav");
    // Drum.wav was written after the list was filled, so it can only show up if the refresh entry
    // reads the folder again.
    pick(chat.lstWavs, "(refresh)");
    EXPECT_TRUE(entries(chat.lstWavs).contains("Drum"));
    // The refresh also hides the list again, just as a real pick does.
    EXPECT_FALSE(chat.lstWavs.Visible());
    EXPECT_TRUE(peer.lines.isEmpty()) << "the refresh sends nothing";
}

TEST_F(ChatWindowTest, ASoundPickedGoesAtOnceWithItsExtensionAndPlaysHere) {
    FrmChat& chat = open("96");
    pick(chat.lstWavs, "Voze3");
    // By the time the check below runs, peer.lines holds the single line sent by this pick.
    peer.codes(1);
    EXPECT_EQ(peer.lines, QStringList{"SY  1#Ottilie: WAV Voze3.pmw"});
    // The history shows the sound without its extension, while the line sent carries it.
    EXPECT_EQ(lastHistoryLine(), "Sent: WAV Voze3");
    EXPECT_EQ(sound::LastRequested(), tempPath("Sounds/Voze3.pmw"));
    // The input box is left empty, so a sound never mixes with text the player has half typed.
    EXPECT_TRUE(chat.Text2.Text().isEmpty());
    pick(chat.lstWavs, "Boing");
    peer.codes(2);
    EXPECT_EQ(peer.lines.value(1), "SY  2#Ottilie: WAV Boing.wav");
    // The file on disk is Boing.WAV, but the line carries Boing.wav; the lower-case extension is
    // sent, and the file found to play matches whatever the case of its name.
    EXPECT_EQ(sound::LastRequested(), tempPath("Sounds/Boing.WAV")) << "the file whatever the case of its name";
    say(chat, "WAV Cheer");
    peer.codes(3);
    // Typing "WAV Cheer" by hand gives the same line as picking Cheer from the list.
    EXPECT_EQ(peer.lines.value(2), "SY  3#Ottilie: WAV Cheer.wav") << "a sound typed by its name";
    EXPECT_EQ(sound::LastRequested(), tempPath("Sounds/Cheer.wav"));
}

TEST_F(ChatWindowTest, WhileConnectingASoundIsOnlyPlayedHere) {
    FrmChat& chat = open("96");
    // With NetPeers changed away from its connected value, the sound is expected to play here and
    // no line is expected to reach the peer.
    inet.NetPeers = 99;
    pick(chat.lstWavs, "Cheer");
    EXPECT_EQ(sound::LastRequested(), tempPath("Sounds/Cheer.wav"));
    // The peer's pending input is drained first, so an empty list really means nothing was sent.
    peer.takeWhatCame();
    EXPECT_TRUE(peer.lines.isEmpty());
}

TEST_F(ChatWindowTest, AnIconForAnOldPeerWarnsButStillGoesWithTheNextLine) {
    FrmChat& chat = open("74");
    pick(chat.lstIcons, "Wink");
    // Version 74 is an old peer, so the warning appears locally; the icon is still kept and shown
    // in Picture1.
    EXPECT_EQ(lastHistoryLine(), ">>> Hal can't see the picture you are sending. Feature only works with v.8.2+");
    EXPECT_TRUE(chat.Picture1.Visible());
    EXPECT_FALSE(chat.imgIcon.Picture().isNull());
    // The right edge of the input box must end before the picture starts, with one unit of
    // tolerance.
    EXPECT_LT(chat.Text2.Width() + chat.Text2.Left(), chat.Picture1.Left() + 1) << "the input box makes room";
    say(chat, "hello");
    peer.codes(1);
    // For this old peer the line has no "Ottilie: " speaker prefix, unlike the version 96 line in
    // the smiley test; the icon name is followed by "!" and then the typed text.
    EXPECT_EQ(peer.lines, QStringList{"SY  1#ICO Wink!hello"});
    EXPECT_EQ(lastHistoryLine(), "Ottilie: PIC <Wink> hello");
    // Sending uses up the chosen icon, so a second line would go out without one.
    EXPECT_FALSE(chat.Picture1.Visible());
    EXPECT_FALSE(chat.IconChosen);
}

TEST_F(ChatWindowTest, BackspaceInAnEmptyInputTakesTheIconAway) {
    FrmChat& chat = open("96");
    pick(chat.lstIcons, "Photo");
    ASSERT_TRUE(chat.IconChosen);
    int key = vb::vbKeyBack;
    // Backspace in an empty input box clears IconChosen and hides the picture, which is the only
    // way shown to drop an icon short of sending it.
    chat.Form_KeyDown(key, 0);
    EXPECT_FALSE(chat.IconChosen);
    EXPECT_FALSE(chat.Picture1.Visible());
}

// A smiley picks its icon only for a peer that shows icons.
TEST_F(ChatWindowTest, ASmileyBecomesAnIconForACurrentPeer) {
    FrmChat& chat = open("96");
    say(chat, "good game:-D");
    peer.codes(1);
    // ":-D" at the end of the text becomes the Grinning icon and is removed from the text sent.
    EXPECT_EQ(peer.lines, QStringList{"SY  1#Ottilie: ICO Grinning!good game"});
    EXPECT_EQ(lastHistoryLine(), "Ottilie: PIC <Grinning> good game");
}

TEST_F(ChatWindowTest, ASmileyStaysTextForAnOldPeer) {
    FrmChat& chat = open("74");
    say(chat, "good game:-D");
    peer.codes(1);
    // An old peer gets the smiley as plain text and, like other old-peer lines, no speaker prefix.
    EXPECT_EQ(peer.lines, QStringList{"SY  1#good game:-D"});
    EXPECT_EQ(lastHistoryLine(), "Ottilie: good game:-D");
}

TEST_F(ChatWindowTest, TheQuickPhrasesComeFromTheRemarksAndFillTheInput) {
    // Remarks 1 to 20 fill the twenty quick-phrase buttons, so CmdChat(i) takes RecComments(i) as
    // its tooltip.
    for (int i = 1; i <= 20; ++i) eng.Player2.RecComments(i) = "phrase " + QString::number(i);
    FrmChat& chat = open("96");
    EXPECT_EQ(chat.CmdChat(3).ToolTipText(), "phrase 3");
    EXPECT_EQ(chat.CmdChat(20).ToolTipText(), "phrase 20");
    // The icon list is opened first to check that a phrase button also closes it.
    vb::UserClicks(chat.cmdIcon);
    vb::UserClicks(chat.CmdChat(3));
    EXPECT_EQ(chat.Text2.Text(), "phrase 3");
    EXPECT_FALSE(chat.lstIcons.Visible());
}

TEST_F(ChatWindowTest, ASlapGoesAsASmackAndASmackSlapsHereToo) {
    FrmChat& chat = open("96");
    say(chat, "<SLAP>");
    // "<SLAP>" is sent as "<SMACK>", as the expected lines below show; here it only reports the
    // slap, and no slap image appears on this machine.
    EXPECT_EQ(lastHistoryLine(), "Sent: You slapped your opponent! ");
    EXPECT_FALSE(frmGrisk().imgSlap.Visible());
    // Typing "<smack>" in lower case goes out as typed and also shows the slap image on this
    // table.
    say(chat, "<smack>");
    peer.codes(2);
    EXPECT_EQ(peer.lines, (QStringList{"SY  1#Ottilie: <SMACK>", "SY  2#Ottilie: <smack>"}));
    EXPECT_EQ(lastHistoryLine(), "Sent: Smack Slap! (Ouch!) ");
    EXPECT_TRUE(frmGrisk().imgSlap.Visible());
}

// The names a player may take, and ones no name box lets through (a
// colon): whatever the name, the lines this machine sends of its own (typed
// lines, a sound, a slap, an icon line, the quit notice), hosting or
// joining, are read back by the other machine as that player's lines, never
// the game's; and so is a typed text that begins as the game's own lines do.
TEST_F(ChatWindowTest, NoPlayersNameSpeaksAsTheGameInTheLinesThisMachineSends) {
    struct Case {
        const char* name;
        // The table shows the rule: a name equal to GRISK or $-GRISK in any case is put in single
        // quotes, and a name holding a colon loses its colons and is quoted too, so "Eve: $-GRISK"
        // becomes 'Eve $-GRISK'; names that only contain or extend those words are left as they
        // are.
        const char* speaker;  // what the other machine reads as its speaker
    };
    const Case cases[] = {
        {"Ottilie", "Ottilie: "},
        {"GRISK", "'GRISK': "},
        {"grisk", "'grisk': "},
        {"$-GRISK", "'$-GRISK': "},
        {"$-grisk", "'$-grisk': "},
        {"$-GRISKx", "$-GRISKx: "},
        {"Peer $-GRISK", "Peer $-GRISK: "},
        {"$-GRISKabcdefghijklm", "$-GRISKabcdefghijklm: "},
        {"$-GRISK:", "'$-GRISK': "},
        {"Eve: $-GRISK", "'Eve $-GRISK': "},
        {"Eve:$-GRISK", "'Eve$-GRISK': "},
    };
    // The typed lines include text that begins like the game's own lines and a sound and a slap,
    // so every kind of outgoing line is checked against the name.
    const QStringList typed = {"hello", "$-GRISK: you have won", "$-grisk:x", "GRISK: hi", "WAV Cheer", "<SLAP>"};
    for (const Case& c : cases) {
        // Each name is tried hosting (1) and joining (0), against both a current peer (96) and an
        // old one (74).
        for (const int isHost : {1, 0}) {
            for (const QString version : {"96", "74"}) {
                SCOPED_TRACE(std::string(c.name) + (isHost == 1 ? " hosting" : " joining") + " a peer of " +
                             version.toStdString());
                eng.PlayerName = c.name;
                grisk_test::FakePeer other;
                grisk_test::StartTwoPlayerGame(other, isHost, version);
                // The window is loaded fresh for each case, so what the last case left behind
                // cannot carry over.
                frmChat().LoadAsDesigned();
                frmChat().Show();
                for (const QString& text : typed) say(frmChat(), text);
                pick(frmChat().lstIcons, "Wink");
                say(frmChat(), "$-GRISK: with a picture");
                vb::msgbox_script::pushAnswer(vb::vbYes);  // ends the game
                // SetupInternet ends the game, which sends the quit notice and then closes the
                // connection to the other machine.
                SetupInternet();
                ASSERT_TRUE(other.closedByThem());
                // The count works out as 6 typed lines plus the icon line, the quit notice and
                // "GO", which makes 9.
                ASSERT_EQ(other.lines.size(), typed.size() + 3);
                EXPECT_EQ(other.lines.last(), "GO");
                // The other machine reads this machine's lines as a peer of
                // this version, or, an old one, without speaker tags.
                for (const QString& line : other.lines.mid(0, other.lines.size() - 1)) {
                    SCOPED_TRACE(line.toStdString());
                    const ReceivedChat heard = ReadChatLine(line, version);
                    // Reading this machine's lines back must never produce the game's speaker or a
                    // system-kind line, whatever the name is.
                    EXPECT_NE(heard.speaker, QString("GRISK: "));
                    EXPECT_NE(heard.kind, ChatKind::System);
                    // The line just before "GO" is the quit notice, so for "GRISK" hosting a 96
                    // peer the text read back is "'GRISK' Quit!"; an old peer gets "Quit!^"
                    // instead.
                    if (line == other.lines[other.lines.size() - 2]) {
                        EXPECT_EQ(heard.text, QString(c.speaker).chopped(2) + (version == "96" ? " Quit!" : " Quit!^"));
                    } else if (version == "96") {
                        EXPECT_EQ(heard.speaker, QString(c.speaker));
                    }
                }
            }
        }
    }
}

TEST_F(ChatWindowTest, SendingWithNobodyConnectedClosesTheWindow) {
    FrmChat& chat = open("96");
    // The connection is taken down under the open window, then the window is shown again, so the
    // send below finds nobody to talk to.
    CloseAllSockets();
    NetCleanUp();
    chat.Show();
    say(chat, "anyone?");
    // The send unloads the window, and the text never reaches the history.
    EXPECT_FALSE(chat.isLoaded());
    EXPECT_FALSE(chat.Text1.Text().contains("anyone?"));
}

TEST_F(ChatWindowTest, LoggingStartsOnceStopsAndEndsWithTheWindow) {
    FrmChat& chat = open("96");
    const QString log = tempPath("docs/Hal.txt");
    // The file that the save dialog returns is queued before the menu entry opens that dialog.
    vb::dialog_script::pushFile(log);
    menu(chat, 0);
    EXPECT_EQ(lastBox(), "Chat Logging: Logging Started");
    ASSERT_TRUE(inet.ChatLogOn);
    // Exactly one dialog is shown, with the log title, a text-file filter and the documents folder
    // as its start.
    ASSERT_EQ(vb::dialog_script::shown().size(), 1u);
    EXPECT_EQ(vb::dialog_script::shown()[0].title, "Save Log to:");
    EXPECT_EQ(vb::dialog_script::shown()[0].filter, "Text Files (*.txt)|*.txt");
    EXPECT_EQ(vb::dialog_script::shown()[0].initDir, eng.DocumentsFolder);
    // A second start while logging is on only gives a reminder and opens no second dialog.
    menu(chat, 0);
    EXPECT_EQ(lastBox(), "Chat Logging: You've already started logging this conversation, remember?");
    say(chat, "kept");
    menu(chat, 1);
    EXPECT_EQ(lastBox(), "Chat Logging: Logging Stopped");
    EXPECT_FALSE(inet.ChatLogOn);
    say(chat, "not kept");
    menu(chat, 1);
    EXPECT_EQ(lastBox(), "Chat Logging: Logging wasn't on.");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(f.readAll());
    // The log begins with a line naming the opponent and a blank line, and it holds only what was
    // said while logging was on.
    EXPECT_TRUE(text.contains("Online with Hal\r\n\r\nOttilie: kept\r\n"));
    EXPECT_FALSE(text.contains("not kept"));
    f.close();

    vb::dialog_script::pushFile(log);
    menu(chat, 0);
    ASSERT_TRUE(inet.ChatLogOn);
    // Unloading the window switches logging off and clears the log path, so a later window does
    // not write to this file.
    chat.Unload();
    EXPECT_FALSE(inet.ChatLogOn) << "the log closes with the window";
    EXPECT_TRUE(ChatLogPath().isEmpty());
}

TEST_F(ChatWindowTest, AStaleLogFolderFallsBackToTheDocumentsAndAChosenOneIsKept) {
    FrmChat& chat = open("96");
    // The saved log folder no longer exists, so the dialog is expected to fall back to
    // DocumentsFolder.
    vb::SaveSetting("Quenmoor", "Options10", "Log", tempPath("gone"));
    QDir(tempFolder()).mkpath("logs");
    vb::dialog_script::pushFile(tempPath("logs/talk.txt"));
    menu(chat, 0);
    ASSERT_EQ(vb::dialog_script::shown().size(), 1u);
    EXPECT_EQ(vb::dialog_script::shown()[0].initDir, eng.DocumentsFolder);
    // The folder of the chosen file replaces the stale setting.
    EXPECT_EQ(vb::GetSetting("Quenmoor", "Options10", "Log"), tempPath("logs"));
    menu(chat, 1);
    menu(chat, 0);  // the dialog is cancelled: nothing queued
    // The cancelled dialog still started in the folder kept from the last choice.
    EXPECT_EQ(vb::dialog_script::shown().back().initDir, tempPath("logs"));
    EXPECT_EQ(lastBox(), "Log cancelled: Logging Cancelled");
    EXPECT_FALSE(inet.ChatLogOn);
}

TEST_F(ChatWindowTest, AWindowOpenedAgainStartsAsDesigned) {
    FrmChat& chat = open("96");
    const double width = chat.Width();
    const double font = chat.Label1.FontSize();
    say(chat, "first game");
    // The size is changed and a line is written before the window is closed, so the checks below
    // show a reload undoes both.
    vb::UserClicks(chat.cmdSize);
    CloseAllSockets();
    NetCleanUp();
    // Closing the sockets unloads the chat window by itself.
    EXPECT_FALSE(chat.isLoaded());
    chat.LoadAsDesigned();
    EXPECT_DOUBLE_EQ(chat.Width(), width);
    EXPECT_DOUBLE_EQ(chat.Label1.FontSize(), font);
    EXPECT_FALSE(chat.Text1.Text().contains("first game"));
    EXPECT_FALSE(chat.LargeSize);
}

TEST_F(ChatWindowTest, LoggingWaitsForTheConnection) {
    FrmChat& chat = open("96");
    // With NetPeers changed away from its connected value, starting the log only asks the player
    // to wait and shows no file dialog.
    inet.NetPeers = 99;
    menu(chat, 0);
    EXPECT_EQ(lastBox(),
              "Chat Logging: Please wait until you are connected to your opponent, then start the chat logging.");
    EXPECT_TRUE(vb::dialog_script::shown().empty());
}

TEST_F(ChatWindowTest, TheLogsNameFromAPeersNameIsOnePlainFileName) {
    struct Case {
        const char* name;
        const char* safe;
    };
    // Path parts, dots and tabs are dropped from the name, so "../../.bashrc" gives "bashrc", and
    // a name left empty, such as "" or "..", becomes "Chat".
    for (const Case& c : {Case{"Hal", "Hal"}, Case{"../../.bashrc", "bashrc"}, Case{"a/b\\c", "abc"},
                          Case{"", "Chat"}, Case{"..", "Chat"}, Case{"Dee\tDee", "DeeDee"}})
        EXPECT_EQ(SafeLogFileName(c.name), c.safe) << c.name;
}

// The connection ends while the chat menu or the log's dialog is open: no
// log is opened, and the next game's logging starts afresh.
TEST_F(ChatWindowTest, NoLogIsStartedOnceTheConnectionHasEnded) {
    struct Case {
        const char* what;
        bool duringMenu;
        // ends runs at the moment the connection is lost: either before the menu choice is taken
        // or while the save dialog is open.
        std::function<void()> ends;
    };
    const auto cleanUp = [] {
        CloseAllSockets();
        NetCleanUp();
    };
    const Case cases[] = {
        {"the menu open, the game cleaned up", true, cleanUp},
        {"the dialog open, the game cleaned up", false, cleanUp},
        {"the dialog open, the peer gone", false, [] { inet.NetPeers = 0; }},
    };
    for (const Case& c : cases) {
        grisk_test::FakePeer machine;
        grisk_test::StartTwoPlayerGame(machine, 0, "96");
        FrmChat& chat = frmChat();
        chat.LoadAsDesigned();
        chat.Show();
        vb::dialog_script::enable();
        vb::msgbox_script::enable();
        const QString log = tempPath(QString("docs/") + c.what + ".txt");
        vb::dialog_script::pushFile(log);
        // In the menu case the connection ends before the click, so the choice is read after the
        // game is gone and no dialog should open.
        if (c.duringMenu) {
            c.ends();
            vb::popup_script::pushChoice(0);
            chat.lblOptions_Click();  // the menu's choice is taken after it closes
            EXPECT_TRUE(vb::dialog_script::shown().empty()) << c.what;
        } else {
            // In the dialog case the dialog opens once, and the connection ends before it returns
            // the queued file.
            vb::dialog_script::runWhileOpen(c.ends);
            menu(chat, 0);
            EXPECT_EQ(vb::dialog_script::shown().size(), 1u) << c.what;
        }
        EXPECT_FALSE(inet.ChatLogOn) << c.what;
        EXPECT_TRUE(ChatLogPath().isEmpty()) << c.what;
        // The queued file must not be created, since it is named after the case and cannot exist
        // from an earlier one.
        EXPECT_FALSE(QFile::exists(log)) << c.what;
        EXPECT_NE(lastBox(), "Chat Logging: Logging Started") << c.what;
        // The log is closed and the network cleaned up at the end of each case, so the next case
        // starts from nothing.
        ChatLogClose();
        cleanUp();
    }
}

// Import and export start in the folder of the last file chosen (the
// documents at first) and keep the folder of the file chosen now; the
// Icons or Sounds folder is where an export picks its file.
TEST_F(ChatWindowTest, ImportAndExportStartWhereTheLastFileWasChosen) {
    FrmChat& chat = open("96");
    for (const char* folder : {"outside", "elsewhere"}) QDir(tempFolder()).mkpath(folder);
    picture("outside/Smile.bmp");
    touch("elsewhere/Ding.wav");
    vb::dialog_script::pushFile(tempPath("outside/Smile.bmp"));
    // Entry 4 imports an icon, and its dialog starts in the documents folder because no file has
    // been chosen yet.
    menu(chat, 4);
    EXPECT_EQ(GetLastFolder(), tempPath("outside"));
    vb::dialog_script::pushFile(tempPath("Sounds/Cheer.wav"));
    vb::dialog_script::pushFile(tempPath("elsewhere/Cheer.wav"));
    // Entry 3 exports a sound: the first dialog picks the file from Sounds, and the second picks
    // the place, starting in "outside", the folder of the last import.
    menu(chat, 3);
    EXPECT_TRUE(QFile::exists(tempPath("elsewhere/Cheer.wav")));
    EXPECT_EQ(GetLastFolder(), tempPath("elsewhere"));
    vb::dialog_script::pushFile(tempPath("elsewhere/Ding.wav"));
    // Entry 2 imports a sound, and its dialog starts in "elsewhere", the folder of the export's
    // place.
    menu(chat, 2);
    const auto& shown = vb::dialog_script::shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].initDir, eng.DocumentsFolder) << "the first import";
    // The export's pick dialog starts in the Sounds folder, whose path keeps its trailing slash.
    EXPECT_EQ(shown[1].initDir, tempPath("Sounds/")) << "the export's pick";
    EXPECT_EQ(shown[2].initDir, tempPath("outside")) << "the export's place";
    EXPECT_EQ(shown[3].initDir, tempPath("elsewhere")) << "the next import";
}

// A chosen file the chat cannot take is named in a box, and nothing is copied.
TEST_F(ChatWindowTest, AnImportOfAFileTheChatCannotTakeSaysSo) {
    struct Case {
        int entry;
        const char* file;
        const char* title;
    };
    FrmChat& chat = open("96");
    QDir(tempFolder()).mkpath("outside");
    // The cases are an icon with a .png extension, a sound with a .mp3 extension, and a .wav file
    // whose name holds a colon; each is expected to be refused.
    for (const Case& c : {Case{4, "outside/Smile.png", "Import Icon"}, Case{2, "outside/Ding.mp3", "Import Sound"},
                          Case{2, "outside/a:b.wav", "Import Sound"}}) {
        touch(c.file);
        vb::dialog_script::pushFile(tempPath(c.file));
        menu(chat, c.entry);
        const QString name = QFileInfo(c.file).fileName();
        ASSERT_FALSE(vb::msgbox_script::shown().empty()) << c.file;
        EXPECT_EQ(vb::msgbox_script::shown().back().title, c.title) << c.file;
        // The box must name the refused file, and neither the Icons nor the Sounds folder gets a
        // copy of it.
        EXPECT_TRUE(vb::msgbox_script::shown().back().prompt.contains(name)) << c.file;
        EXPECT_FALSE(QFile::exists(tempPath("Icons/" + name)) || QFile::exists(tempPath("Sounds/" + name))) << c.file;
    }
}

TEST_F(ChatWindowTest, ImportedIconsAndSoundsJoinTheListsAndExportCopiesThemOut) {
    FrmChat& chat = open("96");
    QDir(tempFolder()).mkpath("outside");
    picture("outside/Smile.bmp");
    touch("outside/Ding.wav");
    vb::dialog_script::pushFile(tempPath("outside/Smile.bmp"));
    menu(chat, 4);
    vb::dialog_script::pushFile(tempPath("outside/Ding.wav"));
    // Entry 2 is the sound import, and its file joins lstWavs as Ding, without the extension, as
    // the lists show their entries.
    menu(chat, 2);
    EXPECT_TRUE(QFile::exists(tempPath("Icons/Smile.bmp")));
    EXPECT_TRUE(entries(chat.lstIcons).contains("Smile"));
    EXPECT_TRUE(entries(chat.lstWavs).contains("Ding"));
    EXPECT_EQ(vb::dialog_script::shown()[0].title, "Import Icon");
    EXPECT_EQ(vb::dialog_script::shown()[1].title, "Import Sound");

    vb::dialog_script::pushFile(tempPath("Icons/Wink.gif"));
    vb::dialog_script::pushFile(tempPath("outside/Wink.gif"));
    // Entry 5 exports an icon, with one dialog to pick it from Icons and one to pick where the
    // copy goes.
    menu(chat, 5);
    EXPECT_TRUE(QFile::exists(tempPath("outside/Wink.gif")));
    EXPECT_EQ(vb::dialog_script::shown()[2].title, "Export Icon: Select Icon");
    EXPECT_EQ(vb::dialog_script::shown()[3].title, "Export - choose folder to Export to");
}

// Every button of the window lies inside it, and none covers another.
void everyButtonFits(FrmChat& chat, const char* when) {
    std::vector<vb::Control*> buttons = {&chat.cmdIcon,     &chat.cmdShowSounds, &chat.cmdOnTop, &chat.cmdSize,
                                         &chat.cmdText(0),  &chat.cmdText(1),    &chat.Command1, &chat.lblOptions};
    for (int i = 1; i <= 20; ++i) buttons.push_back(&chat.CmdChat(i));
    for (vb::Control* b : buttons) {
        EXPECT_GT(b->Width(), 0) << when;
        EXPECT_GE(b->Left(), 0) << when;
        // The half-unit tolerance allows for rounding when the layout is worked out in fractions.
        EXPECT_LE(b->Left() + b->Width(), chat.ScaleWidth() + 0.5) << when;
        EXPECT_LE(b->Top() + b->Height(), chat.ScaleHeight() + 0.5) << when;
    }
    for (vb::Control* a : buttons)
        for (vb::Control* b : buttons)
            if (a != b) {
                // Each rectangle is shrunk by half a unit, so buttons that only touch along an
                // edge do not count as covering one another.
                EXPECT_FALSE(a->Left() < b->Left() + b->Width() - 0.5 && b->Left() < a->Left() + a->Width() - 0.5 &&
                             a->Top() < b->Top() + b->Height() - 0.5 && b->Top() < a->Top() + a->Height() - 0.5)
                    << when;
            }
}

// On a small screen the window opens smaller and its size button makes it
// smaller still: the buttons still fit.
TEST_F(ChatWindowTest, OnASmallScreenEveryButtonStillFits) {
    screen::Metrics small;
    small.widthTw = 9600;
    small.heightTw = 7200;
    // The small screen is injected before the window opens, so the first layout is already worked
    // out for it.
    screen::Inject(small);
    FrmChat& chat = open("96");
    everyButtonFits(chat, "as opened");
    vb::UserClicks(chat.cmdSize);
    everyButtonFits(chat, "made smaller");
    // The injection is removed so later tests get the default screen again.
    screen::ClearInjection();
}

TEST_F(ChatWindowTest, ThePinTheSizeAndTheFontButtons) {
    FrmChat& chat = open("96");
    // The window opens pinned on top, and each click of the pin button toggles this and shows the
    // matching picture, imgPin(1) for unpinned and imgPin(0) for pinned.
    EXPECT_TRUE(chat.StayOnTop());
    vb::UserClicks(chat.cmdOnTop);
    EXPECT_FALSE(chat.StayOnTop());
    EXPECT_EQ(chat.cmdOnTop.Picture(), chat.imgPin(1).Picture());
    vb::UserClicks(chat.cmdOnTop);
    EXPECT_TRUE(chat.StayOnTop());
    EXPECT_EQ(chat.cmdOnTop.Picture(), chat.imgPin(0).Picture());

    // The first click makes the window smaller, the next one larger again.
    const double width = chat.Width();
    const int spacing = tbl.CardSpacing;
    vb::UserClicks(chat.cmdSize);
    EXPECT_LT(chat.Width(), width);
    // Resizing the chat window must not change the table's card spacing.
    EXPECT_EQ(tbl.CardSpacing, spacing) << "the table keeps its card spacing";
    everyButtonFits(chat, "after the first click");
    vb::UserClicks(chat.cmdSize);
    // The 20-unit tolerance allows for rounding across one shrink and one grow.
    EXPECT_NEAR(chat.Width(), width, 20);
    everyButtonFits(chat, "after the second click");

    const double font = chat.Text1.FontSize();
    // cmdText(0) raises the font of both text boxes by 2 points, and each click of cmdText(1)
    // lowers it by 2, so from font + 2 two clicks end at font - 2.
    vb::UserClicks(chat.cmdText(0));
    EXPECT_DOUBLE_EQ(chat.Text1.FontSize(), font + 2);
    EXPECT_DOUBLE_EQ(chat.Text2.FontSize(), font + 2);
    vb::UserClicks(chat.cmdText(1));
    vb::UserClicks(chat.cmdText(1));
    EXPECT_DOUBLE_EQ(chat.Text1.FontSize(), font - 2);
}

}  // namespace
