// The send-and-wait rounds of an Internet game, played by the test over real
// loopback connections: a round ends on each player's own answer, whatever
// comes in the same read after it; the "WT" and "OK" of a move count only
// from the mover; and nobody is dropped for being slow.
#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/deal.h"
#include "engine/end_turn.h"
#include "net/answer_rounds.h"
#include "net/frm_chat.h"
#include "net/protocol.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "remote_players.h"
#include "shell/keyboard.h"

using namespace grisk;
using grisk_test::Card;
using grisk_test::RemotePlayer;

namespace {

class RoundTest : public grisk_test::RemoteTurnTest {
protected:
    // This machine hosts a remote player for each seat 2..players.
    void hostPlayers(int players) {
        std::vector<RemotePlayer*> raw;
        for (int seat = 2; seat <= players; ++seat) {
            remote_.push_back(std::make_unique<RemotePlayer>());
            raw.push_back(remote_.back().get());
        }
        hostGame(raw);
    }
    RemotePlayer& seat(int s) { return *remote_[static_cast<std::size_t>(s - 2)]; }
    // The human ends the turn with a hand card dropped on a hold pile.
    static void humanDiscards() {
        eng.SourceSlot = 2;
        eng.DropSlot = 9;
        eng.OutMoveFrom = 2;
        eng.OutMoveTo = 9;
        Player_EndTurn();
    }
    // Runs action once from inside the program's waits, when when() holds.
    void soonAs(std::function<bool()> when, std::function<void()> action) {
        grisk_test::WhenTrue(guard_, std::move(when), std::move(action));
    }
    // This machine, the remote player of two, makes a move on its human's
    // turn; the host's program answers its "PC" when answerMove says (and
    // every other line at once). The move goes out whole, answered, with
    // nobody dropped and no box.
    void moveAnsweredBy(const std::function<void(RemotePlayer&)>& answerMove) {
        seatTwoToMove(2);
        eng.Pturn = 1;
        eng.TurnIndex = 1;
        RemotePlayer host;
        joinGame(host);
        inet.HostName = "Hector";
        host.peer.onLine = [&](const QString& line) {
            if (line.startsWith("PC"))
                answerMove(host);
            else
                host.peer.send(line.left(2));
        };
        eng.OutMoveFrom = 3;
        eng.OutMoveTo = 2;
        Move_Transmit();
        EXPECT_EQ(host.peer.lines, (QStringList{"PC  3# 2", "WT"}));
        EXPECT_EQ(inet.NetPeers, 1);
        EXPECT_TRUE(vb::msgbox_script::shown().empty());
    }
    static int boxesSaying(const QString& prompt) {
        int n = 0;
        for (const vb::ShownBox& b : vb::msgbox_script::shown()) n += b.prompt == prompt ? 1 : 0;
        return n;
    }
    std::vector<std::unique_ptr<RemotePlayer>> remote_;
};

// ---- A round ends on each player's own answer -----------------------------

class NextMoveInTheSameReadTest : public RoundTest, public ::testing::WithParamInterface<int> {};

// The human's "OK" is answered by every other player; the next one answers
// last, its first move in the same write. The round ends and that move is
// played; every seat then takes its turn and the human is to move again.
TEST_P(NextMoveInTheSameReadTest, TheOkayRoundEndsAndTheMoveIsTaken) {
    const int players = GetParam();
    seatTwoToMove(players);
    eng.Pturn = 1;
    eng.TurnIndex = 1;
    hostPlayers(players);
    seat(2).script = {"PC  4# 3", "WT", "PC  2# 10", "OK"};
    seat(2).oksBefore = 1;
    seat(2).sameWrite = true;
    seat(2).beginWhen = [players] { return inet.NetAnswers == players - 1; };
    for (int s = 3; s <= players; ++s) {
        seat(s).script = {"PC  2# 7", "OK"};
        seat(s).oksBefore = s - 1;
    }
    for (auto& p : remote_) p->wire();
    humanDiscards();

    EXPECT_EQ(eng.Pturn, 1) << "every seat played; the human is to move";
    EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 2)) << "seat 2's first move";
    EXPECT_EQ(grisk_test::holdOf(2, 4), (std::vector<int>{Card(5, 2)}));
    for (int s = 3; s <= players; ++s)
        EXPECT_EQ(grisk_test::holdOf(s, 1), (std::vector<int>{Card(2, s + 2)})) << "seat " << s;
    EXPECT_EQ(inet.NetPeers, players - 1) << "nobody was dropped";
}

// The host's first player answers its "TR" last, its first move in the same
// write: the deal's round ends and the move is played.
TEST_P(NextMoveInTheSameReadTest, TheFirstPlayersRoundEndsAndItsMoveIsTaken) {
    const int players = GetParam();
    seatTwoToMove(players);
    hostPlayers(players);
    for (int s = 2; s <= players; ++s) {
        RemotePlayer& p = seat(s);
        p.beginsOn = "TR";
        p.oksBefore = 1;
        p.sameWrite = true;
        p.onRelay = [&p, s, players](const QString& line) {
            if (!line.startsWith("TR") || eng.Pturn != s) return;
            p.script = {"PC  2# 7", "OK"};
            p.beginWhen = [players] { return inet.NetAnswers == players - 1; };
        };
        p.wire();
    }
    grisk_test::RemoteTurnsStop stop(1);
    Game_New();

    const int first = eng.SeatOrder(1);
    ASSERT_NE(first, 1) << "the deal of this seed lets a remote player begin";
    EXPECT_EQ(grisk_test::holdOf(first, 1).size(), 1u) << "its drop was played";
    EXPECT_EQ(stop.reached == 0 ? eng.Pturn : stop.reached, first % players + 1) << "the turn passed on";
    EXPECT_EQ(inet.NetPeers, players - 1);
}

INSTANTIATE_TEST_SUITE_P(ThreeOrFour, NextMoveInTheSameReadTest, ::testing::Values(3, 4),
                         [](const auto& info) { return info.param == 3 ? "Three" : "Four"; });

// A remote player's round with its host: the host's answer and its own next
// line come in one write (the host moves at once when the turn passes).
TEST_F(RoundTest, ARemotePlayersOkayRoundEndsWhenTheHostsMoveComesWithTheAnswer) {
    seatTwoToMove(2);
    eng.Pturn = 1;
    eng.TurnIndex = 1;
    RemotePlayer host;
    joinGame(host);
    host.script = {"PC  4# 3", "WT", "PC  2# 10", "OK"};
    host.oksBefore = 1;
    host.sameWrite = true;
    host.wire();
    humanDiscards();
    EXPECT_EQ(eng.Pturn, 1) << "the host played its turn";
    EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 2));
    EXPECT_EQ(host.peer.lines, (QStringList{"PC  2# 9", "OK", "PC", "WT", "PC", "OK"}));
}

// ---- The mover's own lines --------------------------------------------------

struct StrayCase {
    const char* name;
    QString relayed;  // the mover's line whose relay the other player answers with a stray line
    QString stray;
};

class StrayLineTest : public RoundTest, public ::testing::WithParamInterface<StrayCase> {};

// While seat 2 moves, seat 3 sends a "WT" or an "OK" of its own. The host
// takes the mover's lines only from the mover: nothing is relayed or
// answered before the mover has sent its line, and the turn plays on.
TEST_P(StrayLineTest, IsNotTakenAsTheMoversLine) {
    const StrayCase& c = GetParam();
    seatTwoToMove(3);
    hostPlayers(3);
    const QStringList script{"PC  4# 3", "WT", "PC  2# 10", "OK"};
    int sent = 0;
    bool answeredUnsent = false;
    grisk_test::FakePeer& mover = seat(2).peer;
    grisk_test::FakePeer& other = seat(3).peer;
    bool strayTaken = false;
    auto sendNext = [&] { mover.send(script[sent++]); };
    mover.onLine = [&](const QString& line) {
        // An answer to a line the mover has not sent yet.
        if (sent == 0 || script[sent - 1].left(2) != line) answeredUnsent = true;
        if (sent == script.size()) return;
        // The mover's next line waits until the host has taken the stray one.
        if (script[sent - 1] == c.relayed)
            soonAs([&] { return strayTaken; }, sendNext);
        else
            sendNext();
    };
    other.onLine = [&](const QString& line) {
        other.send(line.left(2));
        if (line != c.relayed) return;
        other.send(c.stray);
        soonAs([&] { return inet.LastSlot == 2 && inet.LastKind(2) == NetLineKind(c.stray); },
               [&] { strayTaken = true; });
    };
    sendNext();
    grisk_test::RemoteTurnsStop stop(1);
    playRemoteTurns();

    EXPECT_FALSE(answeredUnsent);
    EXPECT_EQ(mover.codes(4), (QStringList{"PC", "WT", "PC", "OK"}));
    EXPECT_EQ(other.lines, script) << "each line relayed once, when the mover sent it";
    EXPECT_EQ(stop.reached, 3) << "the turn passed on after the mover's own okay";
}

INSTANTIATE_TEST_SUITE_P(Lines, StrayLineTest,
                         ::testing::Values(StrayCase{"WaitOfAnother", "PC  4# 3", "WT"},
                                           StrayCase{"OkayOfAnother", "PC  2# 10", "OK"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A repeat is the same kind twice in a row from one connection: the second
// is dropped (it is not kept for the game twice); a seat list to a remote
// player is never one.
TEST_F(RoundTest, ARepeatedLineIsDroppedButASeatListIsAppliedAgain) {
    seatTwoToMove(2);
    RemotePlayer host;
    joinGame(host);
    struct Step {
        QString line;
        int kept;  // nsOkay kept after it (1) or not (0); -1: not looked at
    };
    for (const Step& s : {Step{"OK", 1}, Step{"OK", 0}, Step{"PC  2# 7", -1}, Step{"OK", 1}}) {
        NetTakeLine(nsOkay);
        NetProcessMessage(0, s.line);
        if (s.kept >= 0) {
            EXPECT_EQ(NetLineKept(nsOkay), s.kept == 1) << s.line.toStdString();
        }
    }
    NetProcessMessage(0, BuildSeatList(3, 1, {"Ann", "Bob"}));
    EXPECT_EQ(eng.NumPlayers, 3);
    NetProcessMessage(0, BuildSeatList(4, 2, {"Ann", "Bob", "Cy"}));
    EXPECT_EQ(eng.NumPlayers, 4) << "the second seat list is applied too";
    EXPECT_EQ(inet.MySeat, 2);
    EXPECT_EQ(host.peer.codes(2), (QStringList{"LO", "LO"}));
}

// On a host a repeat is the same kind twice in a row from one connection:
// a line of another connection in between makes the next one no repeat. An
// "LO" answer is never one, so each seat list's round ends on it.
TEST_F(RoundTest, OnAHostARepeatIsTheSameKindTwiceInARowFromOneConnection) {
    seatTwoToMove(3);
    hostPlayers(3);
    struct Step {
        int slot;
        const char* line;
        bool kept;  // the mover's okay kept after it
    };
    // Seat 2, on connection 1, is to move.
    for (const Step& s : {Step{1, "OK", true}, Step{1, "OK", false}, Step{2, "OK", false}, Step{1, "OK", true}}) {
        NetTakeLine(nsOkay);
        NetProcessMessage(s.slot, s.line);
        EXPECT_EQ(NetLineKept(nsOkay), s.kept) << "connection " << s.slot;
    }
    // Connection 1 answers last and then first: two "LO" in a row.
    for (int round = 1; round <= 2; ++round) {
        NetBeginAnswerRound(nsSeatList);
        for (int slot : round == 1 ? std::array{2, 1} : std::array{1, 2}) NetProcessMessage(slot, "LO");
        EXPECT_TRUE(NetEveryPeerAnswered()) << "seat list " << round;
    }
    EXPECT_EQ(inet.NetPeers, 2);
}

// ---- Nobody is dropped for being slow ----------------------------------------

// The other machine (its player in a window of the program, say) answers
// the human's move only after more than the answer limit: the table says
// whom it waits for, nobody is dropped, and the game goes on when the
// answer comes.
TEST_F(RoundTest, ALateAnswerIsWaitedForAndTheTableSaysWhomItWaitsFor) {
    QString shown;
    f().StatusMsg.setVisible(false);
    moveAnsweredBy([&](RemotePlayer& host) {
        grisk_test::AdvanceTestClock(NetAnswerLimit() + 60);
        soonAs([&] { return f().StatusMsg.Visible(); },
               [&] {
                   shown = f().StatusMsg.Caption();
                   host.peer.send("PC");
               });
    });
    EXPECT_EQ(shown, "Waiting for Hector to answer... F11 ends the connection.");
    EXPECT_FALSE(f().StatusMsg.Visible()) << "the status as it was once the answer came";
}

// A host of three relays the mover's first move; the other player's
// machine (its player in a window of the program) answers the relay only
// after more than the answer limit. The table names that player, nobody is
// dropped, and the mover is answered and plays on once the answer comes.
TEST_F(RoundTest, AHostWaitsPastTheLimitForTheOtherPlayersAnswerToARelay) {
    seatTwoToMove(3);
    hostPlayers(3);
    seat(2).script = {"PC  4# 3", "WT", "PC  2# 10", "OK"};
    QString shown;
    bool late = true;
    seat(3).peer.onLine = [&](const QString& line) {
        if (!late) {
            seat(3).peer.send(line.left(2));
            return;
        }
        late = false;
        EXPECT_EQ(line, "PC  4# 3");
        grisk_test::AdvanceTestClock(NetAnswerLimit() + 60);
        soonAs([this] { return f().StatusMsg.Visible() && f().StatusMsg.Caption().contains("F11"); },
               [&] {
                   shown = f().StatusMsg.Caption();
                   seat(2).peer.takeWhatCame();
                   EXPECT_EQ(seat(2).peer.lines, QStringList{}) << "the mover is answered after the relay";
                   seat(3).peer.send("PC");
               });
    };
    seat(2).wire();
    grisk_test::RemoteTurnsStop stop(1);
    playRemoteTurns();

    EXPECT_EQ(shown, "Waiting for " + SeatRecord(3).Name + " to answer... F11 ends the connection.");
    EXPECT_EQ(seat(2).peer.codes(4), (QStringList{"PC", "WT", "PC", "OK"}));
    EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 2)) << "the move was played";
    EXPECT_EQ(stop.reached, 3) << "the turn passed on";
    EXPECT_EQ(inet.NetPeers, 2) << "nobody was dropped";
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
}

// This machine, the remote player of two, is the one waited for: its
// player opens a window (the speed window) during the host's turn and
// keeps it open past the answer limit while the host's move comes. The
// host's wait goes on; when the window closes the move is answered and
// the host's turn plays on to its end.
TEST_F(RoundTest, AWindowOpenOnTheMachineWaitedForLetsTheGameGoOnWhenItCloses) {
    seatTwoToMove(2);
    RemotePlayer host;
    joinGame(host);
    host.script = {"PC  4# 3", "WT", "PC  2# 10", "OK"};
    host.oksBefore = 1;
    host.beginsOn = "--";  // begins when the test says
    host.wire();
    bool windowOpen = false;
    vb::forms::queueModalAction("frmSpeed", [&](vb::Form& w) {
        windowOpen = true;
        host.sendNext();
        EXPECT_TRUE(grisk_test::RunEventsUntil([] { return inet.MoveSender >= 0; })) << "the move came";
        grisk_test::AdvanceTestClock(3 * 60);
        windowOpen = false;
        w.Unload();
    });
    soonAs([] { return true; },
           [] {
               int f5 = vb::vbKeyF1 + 4;
               HandleKeyDown(f5, 0);
           });
    playRemoteTurns();

    EXPECT_FALSE(windowOpen);
    EXPECT_EQ(host.peer.codes(4), (QStringList{"PC", "WT", "PC", "OK"})) << "every line of the host's turn answered";
    EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 2));
    EXPECT_EQ(eng.Pturn, 1) << "the human is to move";
    EXPECT_EQ(inet.NetPeers, 1);
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
}

class WindowHereTest : public RoundTest, public ::testing::WithParamInterface<bool> {};

// The player here opens a window (the speed window) while the human's move
// waits for its answer, and keeps it open past the answer limit; the
// answer comes while the window is open, or only after it has closed. The
// wait goes on when the window closes, nobody is dropped and the game goes
// on once the answer has come.
TEST_P(WindowHereTest, AWaitWithAWindowOpenHereGoesOnWhenItCloses) {
    const bool answerWhileOpen = GetParam();
    bool windowOpen = false;
    moveAnsweredBy([&](RemotePlayer& host) {
        vb::forms::queueModalAction("frmSpeed", [&](vb::Form& w) {
            windowOpen = true;
            grisk_test::AdvanceTestClock(3 * 60);
            if (answerWhileOpen) {
                host.peer.send("PC");
                EXPECT_TRUE(grisk_test::RunEventsUntil([] { return NetEveryPeerAnswered(); }));
            } else {
                // Once the table says whom it waits for.
                soonAs([this] { return f().StatusMsg.Visible() && f().StatusMsg.Caption().contains("F11"); },
                       [&host] { host.peer.send("PC"); });
            }
            windowOpen = false;
            w.Unload();
        });
        soonAs([] { return true; },
               [] {
                   int f5 = vb::vbKeyF1 + 4;
                   HandleKeyDown(f5, 0);
               });
    });
    EXPECT_FALSE(windowOpen);
}

INSTANTIATE_TEST_SUITE_P(Answer, WindowHereTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WhileOpen" : "AfterItCloses"; });

// A host of three waits past the limit for one player's answer: F11 ends
// that connection only. The player is gone as one who quit (the save is
// offered); the other stays connected and is told the game has ended.
TEST_F(RoundTest, FElevenEndsOnlyTheConnectionWaitedFor) {
    seatTwoToMove(3);
    eng.Pturn = 1;
    eng.TurnIndex = 1;
    hostPlayers(3);
    seat(3).wire();  // answers everything at once
    seat(2).peer.onLine = [&](const QString&) {
        grisk_test::AdvanceTestClock(NetAnswerLimit() + 1);
        soonAs([&] { return f().StatusMsg.Visible() && f().StatusMsg.Caption().contains("F11"); },
               [&] {
                   vb::msgbox_script::pushAnswer(vb::vbYes);  // end the connection to seat 2
                   vb::msgbox_script::pushAnswer(vb::vbNo);   // the game ended: not saved
                   int f11 = vb::vbKeyF1 + 10;
                   HandleKeyDown(f11, 0);
               });
    };
    eng.OutMoveFrom = 3;
    eng.OutMoveTo = 2;
    Move_Transmit();

    ASSERT_GE(vb::msgbox_script::shown().size(), 2u);
    EXPECT_EQ(vb::msgbox_script::shown()[0].title, "TERMINATE Quenmoor Connection");
    EXPECT_EQ(vb::msgbox_script::shown()[0].prompt, "Do you want to end the connection to " + SeatRecord(2).Name + "?");
    EXPECT_EQ(boxesSaying("This game has ended. Would you like to save this game?"), 1);
    EXPECT_TRUE(seat(2).peer.closedByThem());
    EXPECT_EQ(seat(2).peer.lines.last(), "GO");
    EXPECT_EQ(inet.NetPeers, 1);
    EXPECT_TRUE(seat(3).peer.codes(3).contains("EG")) << "the other player is told";
    EXPECT_TRUE(seat(3).peer.stillConnected());
}

}  // namespace
