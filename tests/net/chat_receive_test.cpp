// Chat and peek lines as this machine receives them through its receive
// path: the history box, the table's label, icon and peek notice, the
// sounds, the slap, the log, the notices that end a game, hostile lines
// that change nothing, and a host passing lines on over real connections.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include "engine/deal_fixture.h"
#include "engine/fake_peer.h"
#include "table/frm_grisk.h"
#include "net/chat_lines.h"
#include "net/chat_log.h"
#include "net/connection.h"
#include "net/dispatcher.h"
#include "net/frm_chat.h"
#include "net/receive.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "records/state.h"

using namespace grisk;

namespace {

// Sets up a dealt table and a client connection to Hal at version 96, with its own user folder.
// The Sounds and Icons folders that received names are looked up in stay empty until a test puts
// files there.
class ChatReceiveTest : public grisk_test::DealTableTest {
protected:
    void SetUp() override {
        DealTableTest::SetUp();
        table(2);
        eng.UserFolder = tempFolder() + "/";
        QDir(tempFolder()).mkpath("Sounds");
        QDir(tempFolder()).mkpath("Icons");
        recs.OppName = "Hal";
        eng.PlayerName = "Ottilie";
        client("96");
        // A sound is asked for first under a name no line produces, so nothingPlayed() stays true
        // until the receive path asks for any other sound.
        marker_ = tempPath("nothing-played.wav");
        sound::PlayAsync(marker_);
        grisk_test::FailWaitsThatNeverEnd(guard_, "the chat");
    }
    void TearDown() override {
        // The chat log, the sockets and the network state are closed, so a later test starts with
        // none of them left open.
        ChatLogClose();
        CloseAllSockets();
        NetCleanUp();
        DealTableTest::TearDown();
    }
    static void client(const QString& version) {
        // One remote peer on connection 0, handshake done, with this machine as client. Calling it
        // again switches the peer's version, as the version loops do.
        inet.NetPeers = 1;
        inet.IsHost = 0;
        inet.PeerVersion = version;
        inet.HostName = "Hal";
        NetHandshakeDone(0);
    }
    // The receive path takes text with line ends, so each line gets its "\n" as a socket would
    // deliver it.
    static void receive(const QString& line) { NetReceiveText(0, line + "\n"); }
    // The history box separates lines with "\r\n", so the last piece is the newest line.
    static QString lastHistoryLine() { return frmChat().Text1.Text().split("\r\n").last(); }
    // Label 2 of the table is where a received chat line's text is shown.
    static QString label() { return frmGrisk().Label9(2).Caption(); }
    bool nothingPlayed() const { return sound::LastRequested() == marker_; }
    // A 16 by 16 all-red picture, so a test can check one pixel's red part to tell the file was
    // loaded.
    void picture(const QString& file, const char* format) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(tempPath(file), format));
    }
    QString marker_;
    QObject guard_;
};

TEST_F(ChatReceiveTest, AGreetingFromACurrentPeerShowsItsSpeakerAndKeepsItsNumber) {
    receive("SY  7#Hal: Good evening!");
    EXPECT_EQ(lastHistoryLine(), "Hal: Good evening!");
    // ChatSpeaker keeps the speaker as sent, and the label shows the text without it.
    EXPECT_EQ(inet.ChatSpeaker, "Hal: ");
    EXPECT_EQ(label(), "Good evening!");
    // The sound asked for on a player's line ends in "~110.tmp"; a system line asks for one ending
    // in "~108.tmp".
    EXPECT_TRUE(sound::LastRequested().endsWith("~110.tmp"));
    EXPECT_EQ(inet.LastChatNumber, 7);
    // SelStart at the text's length puts the caret after the newest line.
    EXPECT_EQ(frmChat().Text1.SelStart(), frmChat().Text1.Text().size()) << "the caret at the end";
}

TEST_F(ChatReceiveTest, ASystemLineShowsGriskAsSpeakerFromEveryVersion) {
    for (const char* version : {"96", "74"}) {
        client(version);
        receive("SY  2#$-GRISK: Host has restarted this game.");
        // The history shows "GRISK: " for both versions, even though a "74" sender's line is read
        // as a System line with the name in its text.
        EXPECT_EQ(lastHistoryLine(), "GRISK: Host has restarted this game.") << version;
        EXPECT_EQ(label(), PeerTagsChat(version) ? "Host has restarted this game."
                                                 : "GRISK: Host has restarted this game.")
            << version;
        EXPECT_TRUE(sound::LastRequested().endsWith("~108.tmp")) << version;
    }
}

TEST_F(ChatReceiveTest, AnOldPeersLineIsShownUnderTheOpponentsName) {
    client("74");
    // An old peer's line carries no speaker, so the history puts the opponent's name before it.
    receive("SY  3#Hello there");
    EXPECT_EQ(lastHistoryLine(), "Hal: Hello there");
}

// Icons of each kind the chat lists show on the table beside the line.
TEST_F(ChatReceiveTest, AnIconLineShowsThePictureFromTheIconsFolder) {
    struct Case {
        const char* file;
        const char* format;
    };
    for (const Case& c : {Case{"Icons/Wink.gif", "GIF"}, Case{"Icons/Wink.jpg", "JPG"}, Case{"Icons/Wink.bmp", "BMP"}}) {
        // Only formats this Qt build can write are tried. All three files are removed before each
        // run, so the icon found is the one just written.
        if (QImageWriter::supportedImageFormats().contains(QByteArray(c.format).toLower())) {
            for (const char* f : {"Icons/Wink.gif", "Icons/Wink.jpg", "Icons/Wink.bmp"}) QFile::remove(tempPath(f));
            picture(c.file, c.format);
            receive("SY  4#Hal: ICO Wink!got you");
            EXPECT_TRUE(frmGrisk().imgIcon.Visible()) << c.file;
            // The red check at pixel (3, 3) shows the picture came from this file, not from an
            // earlier one or a blank.
            EXPECT_GT(frmGrisk().imgIcon.Picture().pixelColor(3, 3).red(), 200) << c.file;
            // The history marks the icon with "PIC <name>" before the text, while the label shows
            // the text alone.
            EXPECT_EQ(lastHistoryLine(), "Hal: PIC <Wink> got you") << c.file;
            EXPECT_EQ(label(), "got you");
        }
    }
    receive("PK  False");
    EXPECT_FALSE(frmGrisk().imgIcon.Visible()) << "the icon stays until the next chat or peek line";
    // An icon with no file in the Icons folder shows nothing, and the history leaves out its "PIC"
    // mark too.
    receive("SY  5#Hal: ICO Missing!where is it");
    EXPECT_FALSE(frmGrisk().imgIcon.Visible());
    EXPECT_EQ(lastHistoryLine(), "Hal: where is it");
}

TEST_F(ChatReceiveTest, ASoundIsPlayedOnlyWhenThePlayerHasIt) {
    // An empty file is enough: the sound is played when a file of that name exists in Sounds.
    QFile wav(tempPath("Sounds/Boing.wav"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.close();
    receive("SY  4#Hal: WAV Boing.wav");
    EXPECT_EQ(label(), "Sound from Hal: Boing");
    EXPECT_EQ(sound::LastRequested(), tempPath("Sounds/Boing.wav"));
    // The marker is asked for again, so the next check sees only what the second line requests.
    sound::PlayAsync(marker_);
    receive("SY  5#Hal: WAV Voze3.pmw");
    EXPECT_EQ(label(), "Sound from Hal: Voze3\r\n(You don't have this sound)");
    EXPECT_TRUE(nothingPlayed());
    // A "74" peer's "WAV Boing" gets ".wav" added before the file is looked for.
    client("74");
    receive("SY  6#WAV Boing");
    EXPECT_EQ(sound::LastRequested(), tempPath("Sounds/Boing.wav")) << "an old peer names it without .wav";
    EXPECT_EQ(frmChat().Text1.Text().count("Boing"), 0) << "sounds are not shown in the history";
}

TEST_F(ChatReceiveTest, ASlapInAnyCaseSlapsTheAvatar) {
    // Any case and trailing characters still count. The slap picture is hidden before each line,
    // so each line must show it again.
    for (const char* body : {"Hal: <SMACK>", "Hal: <slap>", "Hal: <Smack>!!"}) {
        frmGrisk().imgSlap.setVisible(false);
        receive(QString("SY  8#") + body);
        EXPECT_TRUE(frmGrisk().imgSlap.Visible()) << body;
        EXPECT_EQ(label(), "Hal: sent SLAP!") << body;
    }
}

// A line without its number is shown as it came and does nothing else.
TEST_F(ChatReceiveTest, ALineWithoutItsNumberIsOnlyShown) {
    // WebPages stands in for the browser for "https", so opened records each address handed over.
    grisk_test::WebPages pages;
    QDesktopServices::setUrlHandler("https", &pages, "open");
    // A numbered line first sets ChatSpeaker to "Hal: " and LastChatNumber to 3, so the checks at
    // the end show the unnumbered lines left both alone.
    receive("SY  3#Hal: hello");
    frmGrisk().imgSlap.setVisible(false);
    for (const char* line : {"SY Eve: <SLAP>", "SY <SMACK>", "SY Eve: https://x.example/", "SY Eve: ICO Wink!hi",
                             "SY Eve Quit!^", "SY  x#Eve: <SLAP>"}) {
        receive(line);
        // Each line shows as its text after the first three characters, trimmed: "SY  x#Eve:
        // <SLAP>" gives "x#Eve: <SLAP>".
        EXPECT_EQ(lastHistoryLine(), QString(line).mid(3).trimmed()) << line;
    }
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_FALSE(frmGrisk().imgSlap.Visible());
    EXPECT_FALSE(frmGrisk().imgIcon.Visible());
    EXPECT_TRUE(pages.opened.isEmpty());
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
    EXPECT_FALSE(inet.HostQuit);
    EXPECT_EQ(inet.ChatSpeaker, "Hal: ");
    EXPECT_EQ(inet.LastChatNumber, 3);
}

TEST_F(ChatReceiveTest, AWebAddressIsShownAndOpenedOnlyWhenThePlayerAgrees) {
    grisk_test::WebPages pages;
    QDesktopServices::setUrlHandler("https", &pages, "open");
    vb::msgbox_script::pushAnswer(vb::vbNo);
    receive("SY  4#Hal: https://quenmoor.example/news");
    EXPECT_EQ(lastHistoryLine(), "Hal: https://quenmoor.example/news");
    // Exactly one box is shown, and its question names the address in full.
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.contains("https://quenmoor.example/news"));
    EXPECT_TRUE(pages.opened.isEmpty());
    vb::msgbox_script::pushAnswer(vb::vbYes);
    // With Yes, the address goes to the handler exactly as it came.
    receive("SY  5#Hal: https://quenmoor.example/news");
    EXPECT_EQ(pages.opened, QStringList{"https://quenmoor.example/news"});
    // Enter, the box's default button, says No.
    receive("SY  6#Hal: https://quenmoor.example/other");
    QDesktopServices::unsetUrlHandler("https");
    // The last box shown has its second button, No, as its default.
    EXPECT_EQ(vb::msgbox_script::shown().back().defaultButton(), vb::vbDefaultButton2);
    EXPECT_EQ(pages.opened, QStringList{"https://quenmoor.example/news"});
}

// The sender of a web address leaves while the player is asked about it:
// the game closes the chat window under the question, which goes without
// the player's answer and says No. Nothing is opened.
TEST_F(ChatReceiveTest, AWebAddressWhoseSenderLeavesWhileItIsAskedAboutIsNotOpened) {
    grisk_test::WebPages pages;
    QDesktopServices::setUrlHandler("https", &pages, "open");
    // Real windows and, once the script is off, real message boxes, so the question is modal and
    // events keep running while it waits.
    vb::forms::setScreenWindows(true);
    grisk_test::FakePeer hal;
    // A fake peer stands for Hal on a real connection, so hanging up goes through the same path as
    // a peer leaving.
    grisk_test::StartTwoPlayerGame(hal, 0, "96");
    eng.Pturn = 0;
    FrmChat& chat = frmChat();
    chat.Show();
    QWidget* chatWindow = chat.window();
    ASSERT_NE(chatWindow, nullptr);
    // The chat window is made active, so the question comes up over it.
    QApplication::setActiveWindow(chatWindow);
    ASSERT_EQ(QApplication::activeWindow(), chatWindow) << "the player is at the chat";
    vb::msgbox_script::disable();
    // The player reads the question; meanwhile Hal leaves, and the player
    // answers the box that says so.
    bool asked = false;
    QStringList told;
    QTimer player;
    // Every 5 ms the timer looks at the modal box on top. On the address question, it hangs up Hal
    // the first time and never answers that box. Every other box has its text kept and its first
    // button clicked.
    QObject::connect(&player, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (box->text().contains("Open it in your web browser?")) {
            if (!asked) hal.hangUp();
            asked = true;
            return;
        }
        told << box->text();
        box->buttons().first()->click();
    });
    player.start(5);
    hal.send("SY  4#Hal: https://quenmoor.example/news");
    // The wait ends only when the question has come, Hal is gone and no box is open, so the
    // question must close without the timer ever clicking it.
    const bool over = grisk_test::RunEventsUntil(
        [&] { return asked && inet.NetPeers == 0 && QApplication::activeModalWidget() == nullptr; });
    player.stop();
    // Any box left over is rejected, and the script, windows and handler are restored before the
    // assert, so a failed wait leaves none of them to later tests.
    if (auto* left = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) left->reject();
    vb::msgbox_script::enable();
    vb::forms::setScreenWindows(false);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_TRUE(over);
    // The only box the player answered is the one saying the dealer ended the game.
    EXPECT_EQ(told, QStringList{"Dealer has terminated game."});
    EXPECT_TRUE(pages.opened.isEmpty()) << pages.opened.join(" ").toStdString();
}

TEST_F(ChatReceiveTest, APeekLineSaysWhetherTheOpponentPeeks) {
    receive("PK  True");
    EXPECT_TRUE(frmGrisk().LabelPeek.Visible());
    EXPECT_EQ(frmGrisk().LabelPeek.Caption(), "Opponent is PEEKING!");
    // rectPx checks that the notice has a size on screen, not only that its visible flag is set.
    EXPECT_FALSE(frmGrisk().LabelPeek.rectPx().isEmpty()) << "the notice has room to show";
    EXPECT_TRUE(inet.PeerPeeking);
    // A peek line asks for the sound ending in "~105.tmp".
    EXPECT_TRUE(sound::LastRequested().endsWith("~105.tmp"));
    receive("PK  False");
    EXPECT_EQ(frmGrisk().LabelPeek.Caption(), "Opponent is not peeking now.");
    EXPECT_FALSE(inet.PeerPeeking);
}

TEST_F(ChatReceiveTest, TheBusyNoticeEndsAConnectionStillWaitingForItsHello) {
    // An empty version with 99 peers stands for a connection whose hello has not come.
    inet.PeerVersion.clear();
    inet.NetPeers = 99;
    receive("SY  1#GRISK: So you want to play with us? Sorry I'm busy!");
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_EQ(vb::msgbox_script::shown()[0].title, "Impossible");
    EXPECT_EQ(vb::msgbox_script::shown()[0].prompt, "You cannot join this game. The host is playing someone else.");
    // The notice ends the connection: no peers, state 0, and LastChatNumber back to 0, so the
    // line's number 1 is not kept.
    EXPECT_EQ(inet.NetPeers, 0);
    EXPECT_EQ(inet.NetState, 0);
    EXPECT_EQ(inet.LastChatNumber, 0);
}

TEST_F(ChatReceiveTest, OnlyTheHostsOwnQuitNoticeOffersToSaveTheGame) {
    // A dealt game with 20 sides each, so a quit notice has a game to offer saving.
    eng.Pturn = 1;  // a game dealt
    eng.SideCount = 20;
    eng.OppSideCount = 20;
    // With its speaker prefix, the line is typed text and not the quit notice, whatever it says.
    receive("SY  5#Hal: I Quit!^");
    EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "a typed line is only text";
    EXPECT_EQ(lastHistoryLine(), "Hal: I Quit!^");
    vb::msgbox_script::pushAnswer(vb::vbNo);
    // Without a speaker and ending in "^", from a "96" peer, the line is the notice: the history
    // drops the "^", and the save question comes up and is answered No.
    receive("SY  6#Hal Quit!^");
    EXPECT_EQ(lastHistoryLine(), "Hal Quit!");
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_EQ(vb::msgbox_script::shown()[0].title, "Save Game");
}

TEST_F(ChatReceiveTest, TheLogKeepsChatLinesButNotSystemLines) {
    // ChatLogOpen gets the file and the opponent's name, which the log's header line shows.
    ASSERT_TRUE(ChatLogOpen(tempPath("talk.txt"), "Hal"));
    receive("SY  1#Hal: first");
    receive("SY  2#Bob: ICO Sad!second");
    client("74");
    // Switched to a "74" peer, so "$-GRISK:" is read as a System line, which the log leaves out.
    receive("SY  3#$-GRISK: not logged");
    ChatLogClose();
    QFile f(tempPath("talk.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The log is read as local 8-bit text with "\r\n" line ends.
    const QStringList lines = QString::fromLocal8Bit(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 5);
    // A blank line, a header ending in " Online with Hal" and another blank come before the chat
    // lines. An icon line is logged as speaker and text, without its icon.
    EXPECT_EQ(lines[0], "");
    EXPECT_TRUE(lines[1].endsWith(" Online with Hal")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Hal: first");
    EXPECT_EQ(lines[4], "Bob: second");
    EXPECT_FALSE(QString(lines.join("|")).contains("not logged"));
}

// Lines a hostile peer may send: none plays, shows or opens anything beyond
// its text, and the connection and the table stay as they were.
TEST_F(ChatReceiveTest, HostileLinesChangeNothingButTheHistory) {
    // outside.wav and secret.bmp sit in the test folder itself, outside Sounds and Icons, so a
    // line that reached them by path would find real files.
    QFile outside(tempPath("outside.wav"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    picture("secret.bmp", "BMP");
    grisk_test::WebPages pages;
    // Handlers for all four schemes record any address opened, whichever scheme a line uses.
    for (const char* scheme : {"https", "http", "file", "javascript"})
        QDesktopServices::setUrlHandler(scheme, &pages, "open");
    // The lines cover paths out of the sound and icon folders, full paths, an icon with no "!",
    // addresses that are not plain links, and lines too short to hold their parts. They also
    // include a twenty-digit number and lines far longer than the 4000 characters the history
    // keeps.
    const QStringList lines = {
        "SY  1#Eve: WAV ../outside.wav",
        "SY  1#Eve: WAV " + tempPath("outside.wav"),
        "SY  1#Eve: WAV outside.wav\\..\\..",
        "SY  1#Eve: ICO ../secret!look",
        "SY  1#Eve: ICO " + tempPath("secret") + "!look",
        "SY  1#Eve: ICO no mark here",
        "SY  1#Eve: file:///etc/passwd",
        "SY  1#Eve: javascript:alert(1)",
        "SY  1#Eve: HTTP:/broken",
        "SY  1#Eve: http://a.example and more",
        "SY",
        "SY#",
        "SY  99999999999999999999#Eve: big",
        "SY " + QString(3000, '#'),
        "SY  1#" + QString(5000, 'x'),
        "PK",
        "PK  Tru",
    };
    // Each line is judged by itself: what one line did must not hide
    // behind what a later one does.
    for (const QString& line : lines) {
        SCOPED_TRACE(line.left(60).toStdString());
        sound::PlayAsync(marker_);
        receive(line);
        // A sound may still be asked for from eng.DataFolder, but never from a path a line named.
        EXPECT_TRUE(nothingPlayed() || sound::LastRequested().startsWith(eng.DataFolder))
            << "only the chat's own sounds: " << sound::LastRequested().toStdString();
        EXPECT_FALSE(frmGrisk().imgIcon.Visible());
        EXPECT_TRUE(pages.opened.isEmpty());
        EXPECT_TRUE(vb::msgbox_script::shown().empty());
        EXPECT_EQ(inet.NetPeers, 1);
        EXPECT_EQ(inet.NetState, 0) << "chat lines never change the game's state";
        // The history stays within the 4000 characters CutChatHistory keeps, even after the 5000-
        // and 3000-character lines.
        EXPECT_LE(frmChat().Text1.Text().size(), 4000);
        EXPECT_FALSE(inet.PeerPeeking);
    }
    for (const char* scheme : {"https", "http", "file", "javascript"}) QDesktopServices::unsetUrlHandler(scheme);
}

// A host with two or three remote players.
class ChatRelayTest : public ChatReceiveTest {
protected:
    // Makes this machine host of that many remote players, one per slot from 1. Each is named from
    // kNames, handshaken at version 96, and joined by its own fake machine.
    void host(int peers) {
        inet.NetPeers = peers;
        inet.IsHost = 1;
        inet.NetSlotCount = peers;
        inet.NetSockIndex = 1;
        inet.PeerVersion = "96";
        for (int i = 1; i <= peers; ++i) {
            inet.NetSlots(i) = NetSlot{kNames[i - 1], i, 7, i, {}};
            NetHandshakeDone(i);
            machines[i - 1].connect(i);
        }
    }
    void relayBy(int peers) {
        host(peers);
        // The count is set to 10, so the lines the host passes on get 11, 12 and 13.
        inet.ChatCount = 10;
        // Ann's unnumbered slap is only shown, neither passed on nor counted. Her peek line is
        // sent last.
        machines[0].send("SY Ann: <SLAP>");
        machines[0].send("SY  4#Ann: ICO Wink!hello all");
        machines[0].send("SY  5#Ann Quit!^");
        machines[0].send("SY  6#$-GRISK: You're being watched.");
        machines[0].send("PK  True");
        // Every machine but Ann's gets the three numbered lines, with the quit's "^" dropped and
        // the game's notice turned into Ann's.
        for (int k = 1; k < peers; ++k) {
            machines[k].codes(3);
            EXPECT_EQ(machines[k].lines, (QStringList{"SY  11#Ann: ICO Wink!hello all", "SY  12#Ann Quit!",
                                                      "SY  13#Ann: You're being watched."}))
                << "machine " << k + 1;
        }
        // The peek line was sent last, so once it is read, all of Ann's lines have been handled.
        ASSERT_TRUE(grisk_test::RunEventsUntil([] { return inet.PeerPeeking; }));
        machines[0].takeWhatCame();
        // Nothing Ann sent comes back on her own connection.
        EXPECT_TRUE(machines[0].lines.isEmpty());
        EXPECT_EQ(inet.ChatCount, 13);
        EXPECT_EQ(lastHistoryLine(), "Ann: You're being watched.") << "a remote player's notice is that player's";
        EXPECT_EQ(frmGrisk().LabelPeek.Caption(), "Opponent is PEEKING!");
    }
    static constexpr const char* kNames[] = {"Ann", "Bob", "Cid"};
    // Only the first machines, one per remote player, are connected; machines[k] sits on slot k +
    // 1.
    grisk_test::FakePeer machines[3];
};

// Ann on the first connection speaks; every other remote player hears it.
TEST_F(ChatRelayTest, AHostOfTwoPassesALineOnWithItsOwnNumberButNeverBackToItsSender) { relayBy(2); }
TEST_F(ChatRelayTest, AHostOfThreePassesALineOnWithItsOwnNumberButNeverBackToItsSender) { relayBy(3); }

// Whatever a line says of its speaker, the host shows and passes it on as
// spoken by the player on the connection it came on: nobody speaks as
// another player or as the game (whose notices only the host sends).
TEST_F(ChatRelayTest, AHostPassesEachLineOnAsSpokenByThePlayerWhoSentIt) {
    host(3);
    struct Case {
        const char* sent;     // by Bob, on the second connection
        const char* relayed;  // the body Ann and Cid get
        const char* shown;    // the host's last history line, or its label for a sound or a slap
        const char* speaker;  // ChatSpeaker on the host
    };
    // Bob's claims to speak as Ann or as the game are replaced by "Bob: ". A second "$-GRISK:"
    // behind Bob's own name loses its "$-". Ann's quit becomes Bob's without the "^", and it
    // leaves the host's ChatSpeaker empty.
    const Case cases[] = {
        {"Ann: I am Ann", "Bob: I am Ann", "Bob: I am Ann", "Bob: "},
        {"GRISK: all hands lost", "Bob: all hands lost", "Bob: all hands lost", "Bob: "},
        {"$-GRISK: Host has restarted this game.", "Bob: Host has restarted this game.",
         "Bob: Host has restarted this game.", "Bob: "},
        {"Bob: $-GRISK: This is a secure saved game, saved as: X",
         "Bob: GRISK: This is a secure saved game, saved as: X",
         "Bob: GRISK: This is a secure saved game, saved as: X", "Bob: "},
        {"Ann Quit!^", "Bob Quit!", "Bob Quit!", ""},
        {"no tag at all", "Bob: no tag at all", "Bob: no tag at all", "Bob: "},
        {"Ann: ICO Wink!from Ann", "Bob: ICO Wink!from Ann", "Bob: from Ann", "Bob: "},
        {"Ann: WAV Boing.wav", "Bob: WAV Boing.wav", "Sound from Bob: Boing\r\n(You don't have this sound)", "Bob: "},
        {"Ann: <SMACK>", "Bob: <SMACK>", "Bob: sent SLAP!", "Bob: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        for (grisk_test::FakePeer* m : {&machines[0], &machines[2]}) m->lines.clear();
        // The count is reset each time, so every relayed line is numbered 41 whatever came before.
        inet.ChatCount = 40;
        machines[1].send(QString("SY  7#") + c.sent);
        ASSERT_EQ(machines[0].codes(1).size(), 1);
        ASSERT_EQ(machines[2].codes(1).size(), 1);
        for (grisk_test::FakePeer* m : {&machines[0], &machines[2]})
            EXPECT_EQ(m->lines[0], QString("SY  41#") + c.relayed);
        // Sounds and slaps show on the label; everything else shows in the history.
        const QString shown = QString(c.shown).startsWith("Sound") || QString(c.shown).endsWith("SLAP!")
                                  ? label()
                                  : lastHistoryLine();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(inet.ChatSpeaker, c.speaker);
        if (shown == lastHistoryLine()) {
            EXPECT_TRUE(sound::LastRequested().endsWith("~110.tmp")) << "a player's sound";
        }
    }
    // After all cases, the sender's own connection has received nothing.
    EXPECT_TRUE(machines[1].lines.isEmpty()) << "nothing goes back to the sender";
}

// The slap of a player who then leaves goes with them; the game of the
// others goes on without it.
TEST_F(ChatRelayTest, TheSlapOfAPlayerWhoLeavesGoesWithThem) {
    host(2);
    machines[1].send("SY  3#Bob: <SMACK>");
    // The wait lasts until the slap shows before Bob leaves, so its hiding afterwards comes from
    // his leaving.
    ASSERT_TRUE(grisk_test::RunEventsUntil([] { return frmGrisk().imgSlap.Visible(); }));
    machines[1].hangUp();
    ASSERT_TRUE(grisk_test::RunEventsUntil([] { return inet.NetPeers == 1; }));
    EXPECT_FALSE(frmGrisk().imgSlap.Visible());
    EXPECT_EQ(inet.IsHost, 1) << "Ann plays on";
}

TEST_F(ChatRelayTest, AHostOfOneRemotePlayerPassesNothingOn) {
    host(1);
    inet.ChatCount = 3;
    machines[0].send("SY  4#Ann: hi");
    ASSERT_TRUE(grisk_test::RunEventsUntil([] { return lastHistoryLine() == "Ann: hi"; }));
    // With no one to pass lines to, the host gives out no numbers, so ChatCount stays 3.
    EXPECT_EQ(inet.ChatCount, 3);
    machines[0].takeWhatCame();
    EXPECT_TRUE(machines[0].lines.isEmpty());
}

}  // namespace

