// The turn of a player at another machine, played by the test over real
// connections: the mover's lines arrive one by one, each is answered (a host
// of three or four first relays it to the others), and the table shows the
// turn as the mover played it. Moves that do not fit the table end the
// connection and change nothing.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/card_census.h"
#include "engine/end_turn.h"
#include "engine/open_files.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "records/frm_save.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "remote_players.h"

using namespace grisk;
using grisk_test::Card;

namespace {

using grisk_test::RemotePlayer;
using grisk_test::RemoteTurnTest;
using grisk_test::handOf;
using grisk_test::holdOf;

// ---- The turn as the mover plays it ---------------------------------------

struct TurnCase {
    const char* name;
    std::function<void(RemoteTurnTest&)> position;  // changes to the position
    QStringList script;
    QStringList answers;
    std::function<void()> check;
    bool endsGame = false;  // a remote player then waits for the host's next game
};

const std::vector<TurnCase>& turnCases() {
    static const std::vector<TurnCase> cases{
        {"a drop only: no wait line is awaited",
         {},
         {"PC  5# 8", "OK"},
         {"PC", "OK"},
         [] {
             EXPECT_EQ(holdOf(2, 2), (std::vector<int>{Card(6, 3), Card(8, 3), Card(9, 2)}));
             EXPECT_EQ(SeatRecord(2).HoldTable(2, 2), 1) << "a Nine on an Eight breaks the run";
             EXPECT_EQ(SeatRecord(2).Slots(0, 8), Card(9, 2));
             EXPECT_EQ(handOf(2), (std::vector<int>{Card(5, 2), Card(12, 2), Card(1, 2), 0, Card(13, 2)}));
         }},
        {"a drop of a like rank keeps the run",
         [](RemoteTurnTest& t) { t.setSeatHold(2, 4, {Card(5, 4)}); },
         {"PC  2# 10", "OK"},
         {"PC", "OK"},
         [] {
             EXPECT_EQ(holdOf(2, 4), (std::vector<int>{Card(5, 4), Card(5, 2)}));
             EXPECT_EQ(SeatRecord(2).HoldTable(4, 2), 0);
         }},
        {"a reorder moves the card and plays none",
         {},
         {"PC  3# 15", "WT", "PC  2# 10", "OK"},
         {"PC", "WT", "PC", "OK"},
         [] {
             EXPECT_EQ(handOf(2), (std::vector<int>{0, Card(1, 2), Card(9, 2), Card(12, 2), Card(13, 2)}));
             EXPECT_EQ(holdOf(2, 4), (std::vector<int>{Card(5, 2)}));
             EXPECT_EQ(eng.CenterCount(2), 11);
         }},
        {"a pay-off King counts once as a wild pay-off card",
         [](RemoteTurnTest& t) { t.setSeatSide(2, {Card(2, 2), Card(13, 4)}); },
         {"PC  1# 3", "WT", "PC  2# 10", "OK"},
         {"PC", "WT", "PC", "OK"},
         [] {
             EXPECT_EQ(eng.CenterCount(3), 1);
             EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(13, 4));
             EXPECT_EQ(SeatRecord(2).WildSide, 1);
             EXPECT_EQ(SeatRecord(2).WildHand, 0);
             EXPECT_EQ(SeatRecord(2).RecSideCount, 1);
             EXPECT_EQ(SeatRecord(2).Slots(0, 1), Card(2, 2));
         }},
        {"a hand King is counted by the play",
         {},
         {"PC  6# 1", "WT", "PC  2# 10", "OK"},
         {"PC", "WT", "PC", "OK"},
         [] {
             EXPECT_EQ(eng.CenterCount(1), 4);
             EXPECT_EQ(SeatRecord(2).WildHand, 1);
             EXPECT_EQ(SeatRecord(2).WildSide, 0);
         }},
        {"the twelfth card clears its pile",
         {},
         {"PC  3# 2", "WT", "PC  2# 10", "OK"},
         {"PC", "WT", "PC", "OK"},
         [] {
             EXPECT_EQ(eng.CenterCount(2), 0);
             EXPECT_EQ(eng.UsedCount, 12);
             EXPECT_EQ(eng.Used(0, 12), Card(12, 2));
         }},
        {"a hold pile's top uncovers the card below",
         {},
         {"PC  9# 3", "WT", "PC  2# 10", "OK"},
         {"PC", "WT", "PC", "OK"},
         [] {
             EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 3));
             EXPECT_EQ(holdOf(2, 3), (std::vector<int>{Card(5, 3)}));
             EXPECT_EQ(SeatRecord(2).Slots(0, 9), Card(5, 3));
         }},
        {"the pay-off card, then a hand played empty is refilled after its wait line",
         [](RemoteTurnTest&) {
             eng.RecountHand = 1;
             for (int s = 3; s <= 6; ++s) SeatRecord(2).Slots(0, s) = SeatRecord(2).Slots(1, s) = 0;
         },
         {"PC  1# 1", "WT", "PC  2# 1", "WT", "PC  2# 10", "OK"},
         {"PC", "WT", "PC", "WT", "PC", "OK"},
         [] {
             EXPECT_EQ(eng.CenterCount(1), 5);
             EXPECT_EQ(eng.StockCount, 1) << "five cards dealt";
             EXPECT_EQ(holdOf(2, 4), (std::vector<int>{Card(8, 7)})) << "the stock's top went to hand place 2";
             EXPECT_EQ(handOf(2), (std::vector<int>{0, Card(7, 7), Card(6, 7), Card(5, 7), Card(3, 7)}));
         }},
        {"the last pay-off card ends the game after its okay line",
         [](RemoteTurnTest& t) { t.setSeatSide(2, {Card(4, 2)}); },
         {"PC  1# 1", "OK"},
         {"PC", "OK"},
         [] {
             EXPECT_EQ(inet.NetSessionGames, 1) << "the game was counted";
             EXPECT_EQ(eng.Pturn, 0) << "the game is over";
         },
         true},
    };
    return cases;
}

// One case of the table, played with this machine hosting or joining.
class RemoteTurnCaseTest : public RemoteTurnTest,
                           public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

TEST_P(RemoteTurnCaseTest, EachKindOfMoveIsAnsweredAndReplayed) {
    const TurnCase& c = turnCases()[std::get<0>(GetParam())];
    const bool host = std::get<1>(GetParam());
    SCOPED_TRACE(c.name);
    RemotePlayer mover;
    seatTwoToMove(2);
    if (c.position) c.position(*this);
    twoPlayerGame(mover, host);
    mover.script = c.script;
    // The host ends the finished game for its remote players.
    if (c.endsGame && !host) mover.script << "EG";
    mover.wire();
    playRemoteTurns();
    mover.peer.codes(static_cast<int>(c.answers.size()));
    EXPECT_EQ(mover.peer.lines, c.answers);
    if (eng.Pturn != 0) {
        EXPECT_EQ(eng.Pturn, 1) << "the turn passed to the human";
    }
    c.check();
}

INSTANTIATE_TEST_SUITE_P(Moves, RemoteTurnCaseTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, turnCases().size()), ::testing::Bool()),
                         [](const auto& info) {
                             return "Case" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Host" : "RemotePlayer");
                         });

// ---- Leaving the turn -----------------------------------------------------

struct LeaveCase {
    const char* name;
    bool host;
    QString line;
    std::vector<int> boxAnswers;  // "Dealer has terminated game.", "Would you like to save this game?"
};

class LeaveTurnTest : public RemoteTurnTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTurnTest, AGoodbyeOrTheGamesEndMidTurnLeavesWithoutAnAnswer) {
    const LeaveCase& c = GetParam();
    RemotePlayer mover;
    seatTwoToMove(2);
    twoPlayerGame(mover, c.host);
    for (int a : c.boxAnswers) vb::msgbox_script::pushAnswer(a);
    mover.script = {"PC  4# 3", c.line};
    mover.wire();
    playRemoteTurns();
    mover.peer.codes(1);
    mover.peer.takeWhatCame();
    EXPECT_EQ(mover.peer.lines, (QStringList{"PC"})) << "no wait line answered";
    EXPECT_NE(eng.Pturn, 1) << "the turn did not pass";
}

INSTANTIATE_TEST_SUITE_P(Lines, LeaveTurnTest,
                         ::testing::Values(LeaveCase{"MoverLeaves", true, "GO", {vb::vbNo}},
                                           LeaveCase{"HostLeaves", false, "GO", {vb::vbOK, vb::vbNo}},
                                           LeaveCase{"HostEndsTheGame", false, "EG", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The host ends the game -------------------------------------------------

// The host leaves as its program does: its quit notice and "GO" go out
// together, and the connection is closed at once. Here the close arrives
// while the remote player's machine is still taking the quit notice (in its
// short pause before the save is offered), the "GO" behind it not yet
// taken. Wherever the turn stands there, its player is told that the dealer
// has ended the game and is offered the save once.
enum class HostQuitsIn { TheRemotesOwnTurn, TheHostsTurn, TheHostsTurnOver };

class HostQuitsTest : public RemoteTurnTest, public ::testing::WithParamInterface<HostQuitsIn> {
protected:
    void TearDown() override {
        waits::SetClockForTests(nullptr);
        waits::SetPauseScale(0);
        RemoteTurnTest::TearDown();
    }
    static void hostQuits(RemotePlayer& host) {
        host.peer.send("SY  1#Host Quit!^\nGO");
        // The pauses run on the test clock, which closes the connection
        // once the quit notice is being taken, its "GO" still waiting.
        waits::SetPauseScale(1);
        waits::SetClockForTests([&host, now = 0.0, hungUp = false]() mutable {
            if (inet.PartialText(0).startsWith("GO") && !hungUp) {
                hungUp = true;
                host.peer.hangUp();
            }
            return now += 0.0005;
        });
    }
    static int boxesSaying(const QString& prompt) {
        int n = 0;
        for (const vb::ShownBox& b : vb::msgbox_script::shown()) n += b.prompt == prompt ? 1 : 0;
        return n;
    }
};

TEST_P(HostQuitsTest, TheRemotePlayerIsOfferedTheSaveWhereverTheTurnStands) {
    RemotePlayer host;
    seatTwoToMove(2);
    joinGame(host);
    vb::msgbox_script::setAnswerRule(
        [](const vb::ShownBox& b) { return b.title == "Save Game" ? int(vb::vbNo) : 0; });
    switch (GetParam()) {
    case HostQuitsIn::TheRemotesOwnTurn:
        eng.TurnIndex = 1;
        eng.Pturn = 1;
        hostQuits(host);
        break;
    case HostQuitsIn::TheHostsTurn:
        QTimer::singleShot(0, &guard_, [&host] { hostQuits(host); });
        playRemoteTurns();
        break;
    case HostQuitsIn::TheHostsTurnOver:
        // The host's drop is replayed; its "OK" never comes.
        host.peer.onLine = [&host](const QString& line) {
            if (line == "PC") hostQuits(host);
        };
        host.peer.send("PC  2# 10");
        playRemoteTurns();
        break;
    }
    grisk_test::RunEventsUntil([] { return inet.NetPeers == 0; });
    EXPECT_EQ(inet.NetPeers, 0) << "the Internet game is over";
    EXPECT_EQ(boxesSaying("This game has ended. Would you like to save this game?"), 1);
    EXPECT_EQ(boxesSaying("Dealer has terminated game."), 1);
    EXPECT_NE(eng.Pturn, 1) << "no turn passed to the player";
}

INSTANTIATE_TEST_SUITE_P(Turns, HostQuitsTest,
                         ::testing::Values(HostQuitsIn::TheRemotesOwnTurn, HostQuitsIn::TheHostsTurn,
                                           HostQuitsIn::TheHostsTurnOver),
                         [](const auto& info) {
                             switch (info.param) {
                             case HostQuitsIn::TheRemotesOwnTurn: return std::string("TheRemotesOwnTurn");
                             case HostQuitsIn::TheHostsTurn: return std::string("TheHostsTurn");
                             default: return std::string("TheHostsTurnOver");
                             }
                         });

// ---- Moves that do not fit the table --------------------------------------

struct BadMove {
    const char* name;
    QString line;
    std::function<void()> position;
};

const std::vector<BadMove>& badMoves() {
    static const std::vector<BadMove> cases{
        {"an Ace onto a Three", "PC  4# 1", {}},
        {"a King starting a pile under the no-wild-Ace rule", "PC  6# 3", [] { eng.NoWildAce = true; }},
        {"a card from an empty hold pile", "PC 10# 1", {}},
        {"a card from an empty hand place", "PC  3# 2",
         [] {
             eng.RecountHand = 1;
             eng.HandCount = 4;
             SeatRecord(2).Slots(0, 3) = SeatRecord(2).Slots(1, 3) = 0;
         }},
        {"a fourth centre pile on a table of three", "PC  2# 4", {}},
        {"a drop of the pay-off card", "PC  1# 7", {}},
        {"a drop from a hold pile", "PC  8# 10", {}},
        {"a drop on a full hold pile", "PC  2# 10",
         [] {
             PlayerRecord& r = SeatRecord(2);
             for (int d = 1; d <= 30; ++d) r.Hold(0, 4, d) = r.Hold(1, 4, d) = d % 13 + 1;
             r.HoldTable(4, 1) = 30;
             r.Slots(0, 10) = r.Slots(1, 10) = 4;
         }},
        {"a reorder of the pay-off card", "PC  1# 13", {}},
        {"a reorder of a hold pile's top", "PC  7# 12", {}},
        {"a card from an empty pay-off pile", "PC  1# 2",
         [] {
             PlayerRecord& r = SeatRecord(2);
             r.RecSideCount = 0;
             r.Slots(0, 1) = r.Slots(1, 1) = 0;
         }},
        {"a fifth centre pile on a table of three", "PC  2# 5", {}},
        {"a sixth centre pile on a table of three", "PC  2# 6", {}},
        {"a reorder to the place before the hand", "PC  3# 11", {}},
        {"a reorder to the place after the hand", "PC  3# 17", {}},
    };
    return cases;
}

// Where the move is refused: on this machine as the remote player of two,
// or hosting two or three players (the third stays in the game).
enum class RefusedAt { RemotePlayer, HostOfTwo, HostOfThree };
std::string refusedAtName(RefusedAt where) {
    switch (where) {
    case RefusedAt::RemotePlayer: return "RemotePlayer";
    case RefusedAt::HostOfTwo: return "Host";
    default: return "HostOfThree";
    }
}

class BadMoveTest : public RemoteTurnTest,
                    public ::testing::WithParamInterface<std::tuple<std::size_t, RefusedAt>> {};

// The connection of the player who sent it ends; the game is over for all,
// and the save is offered with the game as it stood before the line.
TEST_P(BadMoveTest, AMoveThatDoesNotFitTheTableEndsItsConnectionAndChangesNothing) {
    const BadMove& c = badMoves()[std::get<0>(GetParam())];
    const RefusedAt where = std::get<1>(GetParam());
    SCOPED_TRACE(c.name);
    RemotePlayer mover, other;
    seatTwoToMove(where == RefusedAt::HostOfThree ? 3 : 2);
    if (c.position) c.position();
    if (where == RefusedAt::HostOfThree)
        hostGame({&mover, &other});
    else
        twoPlayerGame(mover, where == RefusedAt::HostOfTwo);
    ExchangePlayerRecord(SeatRecord(2), false);
    const std::vector<int> before = tableNow();
    std::vector<int> whenSaveOffered;
    vb::msgbox_script::setAnswerRule([&](const vb::ShownBox& b) {
        if (b.title != "Save Game") return 0;
        whenSaveOffered = tableNow();
        return int(vb::vbNo);
    });
    mover.script = {c.line};
    mover.wire();
    other.wire();
    playRemoteTurns();
    EXPECT_TRUE(mover.peer.closedByThem());
    EXPECT_TRUE(mover.peer.lines.isEmpty()) << "nothing answered or relayed";
    EXPECT_EQ(whenSaveOffered, before) << "the game offered for saving is the one before the line";
    ASSERT_EQ(vb::msgbox_script::shown().size(), 2u);
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.contains("sent something this game cannot take"));
    EXPECT_EQ(vb::msgbox_script::shown()[1].prompt, "This game has ended. Would you like to save this game?");
    if (where == RefusedAt::HostOfThree) {
        EXPECT_EQ(inet.NetPeers, 1);
        EXPECT_EQ(other.peer.codes(1), (QStringList{"EG"})) << "the other player is told the game has ended";
        EXPECT_TRUE(other.peer.stillConnected());
    } else {
        EXPECT_EQ(inet.NetPeers, 0);
    }
}

// The player who keeps the game a dropped player leaves says yes to the
// offer: the save window opens on that game.
TEST_F(RemoteTurnTest, TheGameADroppedPlayerLeavesCanBeSaved) {
    RemotePlayer mover, other;
    seatTwoToMove(3);
    hostGame({&mover, &other});
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& b) { return b.title == "Save Game" ? int(vb::vbYes) : 0; });
    int windowOpened = 0;
    int turnWhenOpened = -1;
    vb::forms::queueModalAction("frmSave", [&](vb::Form& w) {
        ++windowOpened;
        turnWhenOpened = eng.Pturn;
        w.Unload();
    });
    mover.script = {badMoves()[0].line};
    mover.wire();
    other.wire();
    playRemoteTurns();
    EXPECT_TRUE(mover.peer.closedByThem());
    EXPECT_EQ(windowOpened, 1);
    EXPECT_EQ(turnWhenOpened, 2) << "the game as it stood, seat 2 to move";
    for (const vb::ShownBox& b : vb::msgbox_script::shown())
        EXPECT_NE(b.prompt, "There's no game to save!");
    EXPECT_EQ(inet.NetPeers, 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, BadMoveTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, badMoves().size()),
                                            ::testing::Values(RefusedAt::RemotePlayer, RefusedAt::HostOfTwo,
                                                              RefusedAt::HostOfThree)),
                         [](const auto& info) {
                             return "Case" + std::to_string(std::get<0>(info.param)) +
                                    refusedAtName(std::get<1>(info.param));
                         });

// ---- Moves out of turn ------------------------------------------------------

struct OutOfTurn {
    const char* name;
    int players;
    int offender;  // the seat whose machine sends a move during the host's human's turn
    QStringList lines;
};

class OutOfTurnTest : public RemoteTurnTest, public ::testing::WithParamInterface<OutOfTurn> {};

// A host takes a move only from the player whose turn it is (or the next
// one, once it has answered the "OK" ending the turn): any other is a line
// it cannot take, never kept to be replayed when that player's turn comes.
TEST_P(OutOfTurnTest, AMoveFromAPlayerWhoseTurnItIsNotEndsItsConnection) {
    const OutOfTurn& c = GetParam();
    seatTwoToMove(c.players);
    std::vector<std::unique_ptr<RemotePlayer>> remote;
    std::vector<RemotePlayer*> raw;
    for (int seat = 2; seat <= c.players; ++seat) {
        remote.push_back(std::make_unique<RemotePlayer>());
        raw.push_back(remote.back().get());
    }
    hostGame(raw);
    eng.Pturn = 1;
    eng.TurnIndex = 1;
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& b) { return b.title == "Save Game" ? int(vb::vbNo) : 0; });
    RemotePlayer& offender = *remote[static_cast<std::size_t>(c.offender - 2)];
    for (const QString& line : c.lines) offender.peer.send(line);
    EXPECT_TRUE(offender.peer.closedByThem());
    ASSERT_FALSE(vb::msgbox_script::shown().empty());
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.contains("(a move out of turn)"))
        << vb::msgbox_script::shown()[0].prompt.toStdString();
    EXPECT_EQ(inet.MoveSender, -1) << "no move kept";
    // The other players stay connected and are told the game has ended.
    EXPECT_EQ(inet.NetPeers, c.players - 2);
    for (int seat = 2; seat <= c.players; ++seat) {
        if (seat == c.offender) continue;
        RemotePlayer& other = *remote[static_cast<std::size_t>(seat - 2)];
        EXPECT_TRUE(other.peer.codes(1).contains("EG")) << "seat " << seat;
        EXPECT_TRUE(other.peer.stillConnected()) << "seat " << seat;
    }
}

// The mover sends a move behind the "OK" that ends its turn, before the
// host has answered it: the host took it while the turn was still the
// mover's, and finds it waiting when the next seat's turn begins. It is a
// move out of turn: its connection ends and the next player stays.
TEST_F(RemoteTurnTest, AMoveBehindTheMoversOwnOkayIsOutOfTurnWhenTheNextTurnBegins) {
    seatTwoToMove(3);
    RemotePlayer mover, next;
    hostGame({&mover, &next});
    // The table as the save offered holds it.
    std::vector<int> droppedOn;
    int centreThree = -1;
    vb::msgbox_script::setAnswerRule([&](const vb::ShownBox& b) {
        if (b.title != "Save Game") return 0;
        droppedOn = grisk_test::holdOf(2, 4);
        centreThree = eng.CenterCount(3);
        return int(vb::vbNo);
    });
    mover.script = {"PC  2# 10", "OK\nPC  4# 3"};
    mover.wire();
    next.wire();
    playRemoteTurns();
    EXPECT_TRUE(mover.peer.closedByThem());
    ASSERT_FALSE(vb::msgbox_script::shown().empty());
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.contains("(a move out of turn)"))
        << vb::msgbox_script::shown()[0].prompt.toStdString();
    EXPECT_EQ(droppedOn, (std::vector<int>{Card(5, 2)})) << "the mover's turn was played";
    EXPECT_EQ(centreThree, 0) << "its move out of turn was not";
    EXPECT_EQ(inet.NetPeers, 1);
    EXPECT_EQ(next.peer.codes(3), (QStringList{"PC", "OK", "EG"}));
    EXPECT_TRUE(next.peer.stillConnected());
}

INSTANTIATE_TEST_SUITE_P(Seats, OutOfTurnTest,
                         ::testing::Values(OutOfTurn{"TwoPlayers", 2, 2, {"PC  4# 3"}},
                                           OutOfTurn{"TheNextSeat", 3, 2, {"PC  4# 3"}},
                                           OutOfTurn{"AfterAnOkayNobodyAskedFor", 3, 2, {"OK", "PC  4# 3"}},
                                           OutOfTurn{"TwoSeatsAhead", 4, 3, {"PC  2# 7"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's human ended its turn in an Internet game that is now over, the
// next player answering its "OK": nothing of that hand-over is left to the
// next game. There an "OK" nobody asked for, then a move, from the next seat
// during the human's turn is a move out of turn.
TEST_F(RemoteTurnTest, ATurnHandedOverInAnEndedGameIsNotHandedOverInTheNext) {
    seatTwoToMove(3);
    {
        RemotePlayer next, after;
        hostGame({&next, &after});
        next.wire();
        after.wire();
        eng.Pturn = 1;
        eng.TurnIndex = 1;
        eng.OutMoveFrom = 2;
        eng.OutMoveTo = 9;
        Move_Transmit_Done();
        ASSERT_EQ(next.peer.lines, (QStringList{"PC  2# 9", "OK"}));
        CloseAllSockets();
        NetCleanUp();
    }
    seatTwoToMove(3);
    RemotePlayer next, after;
    hostGame({&next, &after});
    eng.Pturn = 1;
    eng.TurnIndex = 1;
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& b) { return b.title == "Save Game" ? int(vb::vbNo) : 0; });
    next.peer.send("OK");
    next.peer.send("PC  4# 3");
    EXPECT_TRUE(next.peer.closedByThem());
    ASSERT_FALSE(vb::msgbox_script::shown().empty());
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.contains("(a move out of turn)"))
        << vb::msgbox_script::shown()[0].prompt.toStdString();
    EXPECT_EQ(inet.MoveSender, -1) << "no move kept";
}

// ---- A host of three or four ----------------------------------------------

class HostRelayTest : public RemoteTurnTest, public ::testing::WithParamInterface<int> {};

// Every remote player plays one turn; the host relays each line to the
// others and answers the mover only when all of them have answered.
TEST_P(HostRelayTest, EachLineIsRelayedAndTheMoverAnsweredOnlyAfterEveryOtherPlayer) {
    const int players = GetParam();
    seatTwoToMove(players);
    std::vector<std::unique_ptr<RemotePlayer>> remote;
    std::vector<RemotePlayer*> raw;
    for (int seat = 2; seat <= players; ++seat) {
        remote.push_back(std::make_unique<RemotePlayer>());
        raw.push_back(remote.back().get());
    }
    hostGame(raw);
    remote[0]->script = {"PC  4# 3", "WT", "PC  2# 10", "OK"};
    for (int seat = 3; seat <= players; ++seat) {
        RemotePlayer& p = *remote[static_cast<std::size_t>(seat - 2)];
        p.script = {"PC  2# 7", "OK"};
        p.oksBefore = seat - 2;
    }
    // While a relay waits for its answer, the mover has heard nothing more:
    // what the host has written to it has already come (loopback delivers a
    // write at once), so the mover takes it now.
    int early = 0;
    for (auto& p : remote) {
        p->onRelay = [&, self = p.get()](const QString&) {
            for (auto& q : remote) {
                if (q.get() == self || q->sent == 0 || !q->answerDue) continue;
                const qsizetype heard = q->peer.lines.size();
                q->peer.takeWhatCame();
                if (q->peer.lines.size() != heard) ++early;
            }
        };
    }
    for (auto& p : remote) p->wire();
    playRemoteTurns();
    EXPECT_EQ(early, 0);
    EXPECT_EQ(eng.Pturn, 1) << "every seat played; the human is to move";

    QStringList seatTwo{"PC  4# 3", "WT", "PC  2# 10", "OK"};
    EXPECT_EQ(remote[0]->peer.lines.mid(0, 4), (QStringList{"PC", "WT", "PC", "OK"}));
    for (int seat = 3; seat <= players; ++seat) {
        const QStringList got = remote[static_cast<std::size_t>(seat - 2)]->peer.lines;
        EXPECT_EQ(got.mid(0, 4), seatTwo) << "seat " << seat << " hears seat 2's lines";
    }
    // The table of every seat as its mover played it.
    EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 2));
    EXPECT_EQ(holdOf(2, 4), (std::vector<int>{Card(5, 2)}));
    for (int seat = 3; seat <= players; ++seat)
        EXPECT_EQ(holdOf(seat, 1), (std::vector<int>{Card(2, seat + 2)})) << "seat " << seat;
}

INSTANTIATE_TEST_SUITE_P(ThreeOrFour, HostRelayTest, ::testing::Values(3, 4),
                         [](const auto& info) { return info.param == 3 ? "Three" : "Four"; });

// A move from a player whose turn it is not ends that player's connection;
// it is relayed to nobody.
TEST_F(RemoteTurnTest, AMoveFromAnotherPlayerThanTheMoverIsRefused) {
    seatTwoToMove(3);
    RemotePlayer ann, bob;
    hostGame({&ann, &bob});
    bob.script = {"PC  2# 1"};
    bob.wire();
    playRemoteTurns();
    EXPECT_TRUE(bob.peer.closedByThem());
    ann.peer.codes(1);
    for (const QString& line : ann.peer.lines) EXPECT_FALSE(line.startsWith("PC")) << line.toStdString();
}

// ---- A run-time error while a line is taken ---------------------------------

// Socket events run under the error guard of every other event: an error
// raised while a line of one player is taken (here its box fails) is shown,
// that player's connection ends, and the game and the others go on.
TEST_F(RemoteTurnTest, AnErrorWhileALineIsTakenEndsThatConnectionOnly) {
    seatTwoToMove(3);
    eng.Pturn = 1;
    eng.TurnIndex = 1;
    RemotePlayer ann, bob;
    hostGame({&ann, &bob});
    bob.wire();
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& b) { return b.title == "Save Game" ? int(vb::vbNo) : 0; });
    vb::msgbox_script::failNextBox(vb::ErrSubscript);
    ann.peer.send("NM Ann again");  // refused, and the box that says so fails
    EXPECT_TRUE(ann.peer.closedByThem());
    ASSERT_FALSE(vb::msgbox_script::shown().empty());
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.startsWith("Unanticipated error in GetNetCode:"))
        << vb::msgbox_script::shown()[0].prompt.toStdString();
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.endsWith("The connection to " + SeatRecord(2).Name +
                                                              " has been closed."));
    EXPECT_EQ(inet.NetPeers, 1);
    EXPECT_EQ(bob.peer.codes(1), (QStringList{"EG"}));
    EXPECT_TRUE(bob.peer.stillConnected());
}

// ---- A move cut off ------------------------------------------------------------

// Every card of the decks lies on the table once, or none does on a table
// cleared for the next game (whose seats keep the count of their last
// pay-off piles until the deal).
void expectWholeOrCleared(const std::string& when) {
    const CardCensus census = TakeCardCensus();
    if (eng.Pturn == 0 && eng.SideCount == 0) {
        for (std::size_t n = 1; n < census.where.size(); ++n) {
            const CardPlace& at = census.where[n].place;
            if (at.kind != CardPlace::None && !(at.kind == CardPlace::Side && at.seat >= 2))
                ADD_FAILURE() << when << ": card " << n << " in " << at.name().toStdString() << " of a cleared table";
        }
        return;
    }
    if (census.faults.empty()) return;
    QStringList faults;
    for (const QString& fault : census.faults) faults << fault;
    ADD_FAILURE() << when << ": " << faults.mid(0, 4).join("; ").toStdString() << (faults.size() > 4 ? " ..." : "");
}

// A pile counts a place that holds no card: the count of the table says
// something is wrong, as it does of a card missing or lying twice. A hand
// place, and the top of an empty hold pile, may be empty.
TEST_F(RemoteTurnTest, TheCensusFlagsACountedPlaceThatHoldsNoCard) {
    struct Break {
        const char* name;
        std::function<void(RemoteTurnTest&)> change;
        bool flagged;
    };
    const Break breaks[] = {
        {"the stock counted before the used pile's cards came to it",
         [](RemoteTurnTest& t) {
             std::vector<int> used;
             for (int i = 1; i <= eng.UsedCount; ++i) used.push_back(eng.Used(0, i));
             for (int i = 1; i <= eng.StockCount; ++i) used.push_back(eng.Deck(0, i));
             t.setUsed(used);
             t.setStock({});
             eng.StockCount = eng.UsedCount;
         },
         true},
        {"the stock one over its cards", [](RemoteTurnTest&) { eng.StockCount += 1; }, true},
        {"the used pile one over its cards", [](RemoteTurnTest&) { eng.UsedCount += 1; }, true},
        {"an empty centre pile counting one", [](RemoteTurnTest&) { eng.CenterCount(3) = 1; }, true},
        {"a seat's pay-off pile one over", [](RemoteTurnTest&) { SeatRecord(2).RecSideCount += 1; }, true},
        {"the human's pay-off pile one over", [](RemoteTurnTest&) { eng.SideCount += 1; }, true},
        {"a seat's empty hold pile counting one", [](RemoteTurnTest&) { SeatRecord(2).HoldTable(4, 1) = 1; }, true},
        {"the human's hold pile with cards under an empty top",
         [](RemoteTurnTest&) {
             for (int f = 0; f <= 1; ++f) {
                 eng.PlayerHold(f, 1, 1) = eng.PlayerSlots(f, 2);
                 eng.PlayerSlots(f, 2) = 0;
             }
             eng.PlayerHoldCount(1) = 1;
         },
         true},
        {"an empty hand place, its card on the used pile",
         [](RemoteTurnTest&) {
             eng.UsedCount += 1;
             for (int f = 0; f <= 1; ++f) {
                 eng.Used(f, eng.UsedCount) = SeatRecord(2).Slots(f, 3);
                 SeatRecord(2).Slots(f, 3) = 0;
             }
         },
         false},
    };
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.name);
        eng.LiveSeat = 0;
        seatTwoToMove(2);
        setCentre(3, {});  // what the case before changed besides
        setUsed({});
        grisk_test::WholeDecks();
        ASSERT_TRUE(TakeCardCensus().faults.empty());
        b.change(*this);
        const CardCensus census = TakeCardCensus();
        int blank = 0;
        for (const QString& fault : census.faults) blank += fault.contains("holds no card") ? 1 : 0;
        EXPECT_EQ(blank > 0, b.flagged);
        EXPECT_EQ(census.faults.size(), static_cast<std::size_t>(blank));
    }
}

// This machine a remote player; the host's machine plays seat 2, on a
// table that holds every card of the decks once. Each save offered is
// answered No once the table has been counted.
class CutMoveTest : public RemoteTurnTest {
protected:
    void SetUp() override {
        RemoteTurnTest::SetUp();
        vb::msgbox_script::setAnswerRule([this](const vb::ShownBox& b) {
            if (b.title != "Save Game") return 0;
            ++savesOffered;
            expectWholeOrCleared("the game offered for saving");
            return int(vb::vbNo);
        });
    }
    void seatTwoOnAWholeTable(int players, const std::function<void(RemoteTurnTest&)>& position = {}) {
        eng.LiveSeat = 0;  // no seat's cards are loaded before the turn
        seatTwoToMove(players);
        if (position) position(*this);
        grisk_test::WholeDecks();
        eng.CompDelay = 0.01;  // an Internet game's pace
        expectWholeOrCleared("the table before the turn");
    }
    int savesOffered = 0;
};

// The mover's lines before the host sends a bare "LO", the answer of a
// remote player that no host sends, to this machine, a remote player of
// three: it refuses the line and ends the connection, and the game it
// offers for saving holds the moves replayed so far whole.
struct Cut {
    const char* name;
    std::function<void(RemoteTurnTest&)> position;
    QStringList before;
};

const std::vector<Cut>& cuts() {
    static const std::vector<Cut> cases{
        {"before any move", {}, {}},
        {"after a hand card played", {}, {"PC  6# 3"}},
        {"after its wait line", {}, {"PC  6# 3", "WT"}},
        {"after a hold pile's top played", {}, {"PC  9# 3"}},
        {"after the twelfth card cleared its pile", {}, {"PC  3# 2"}},
        {"after a reorder", {}, {"PC  3# 15"}},
        {"after the drop", {}, {"PC  2# 10"}},
        {"after a hand played empty was filled again",
         [](RemoteTurnTest&) {
             eng.RecountHand = 1;
             for (int s = 3; s <= 6; ++s) SeatRecord(2).Slots(0, s) = SeatRecord(2).Slots(1, s) = 0;
         },
         {"PC  1# 1", "WT", "PC  2# 1", "WT"}},
        {"after the last pay-off card", [](RemoteTurnTest& t) { t.setSeatSide(2, {Card(4, 2)}); }, {"PC  1# 1"}},
    };
    return cases;
}

class CutByABareSeatListTest : public CutMoveTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CutByABareSeatListTest, TheLineIsRefusedAndTheGameOfferedForSavingIsWhole) {
    const Cut& c = cuts()[GetParam()];
    SCOPED_TRACE(c.name);
    seatTwoOnAWholeTable(3, c.position);
    RemotePlayer host;
    joinGame(host);
    host.script = c.before;
    host.script << "LO";
    host.wire();
    playRemoteTurns();
    EXPECT_TRUE(host.peer.closedByThem());
    ASSERT_FALSE(vb::msgbox_script::shown().empty());
    EXPECT_TRUE(vb::msgbox_script::shown()[0].prompt.contains("(a seat list without its seats)"))
        << vb::msgbox_script::shown()[0].prompt.toStdString();
    EXPECT_EQ(savesOffered, 1);
    EXPECT_EQ(inet.NetPeers, 0);
    EXPECT_EQ(eng.Pturn, 0) << "no turn left in force";
    expectWholeOrCleared("the table after");
}

INSTANTIATE_TEST_SUITE_P(Steps, CutByABareSeatListTest, ::testing::Range<std::size_t>(0, cuts().size()),
                         [](const auto& info) { return "Case" + std::to_string(info.param); });

// The turn as a player sees it, its pauses and flights paced by a test
// clock that moves 2 ms at each look and wakes the wait that follows (no
// real time passes), on this machine the remote player of two. The host's
// line that ends the exchange comes at the first look at the cutAt-th state
// of the table in seat 2's turn, wherever a pause or a flight lets events
// run in the middle of a move. Whatever the line does, the table holds each
// card once (or, cleared, none); a turn of fewer states plays to its end.
constexpr int kMostTurnStates = 10;

class CutInFlightTest : public CutMoveTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(CutInFlightTest, EachCardLiesOnceWhereverTheLineComes) {
    const QString cut = std::get<0>(GetParam());
    const int cutAt = std::get<1>(GetParam());
    seatTwoOnAWholeTable(2);
    RemotePlayer host;
    joinGame(host);
    host.script = {"PC  3# 2", "WT", "PC  9# 3", "WT", "PC  2# 10", "OK"};
    int states = 0;
    long looks = 0;
    bool sent = false;
    std::vector<QString> last;
    double now = 0;
    waits::SetPauseScale(1);
    waits::SetClockForTests([&] {
        // A wait that never ends fails the test instead of spinning on.
        if (++looks > 200000) {
            if (!eng.Quitting) ADD_FAILURE() << "the turn never ended";
            eng.Quitting = true;
            return now;
        }
        if (eng.Pturn == 2) {
            std::vector<QString> table;
            const CardCensus census = TakeCardCensus();
            for (const CardSpot& spot : census.where) table.push_back(spot.place.name() + QString::number(spot.pos));
            table.insert(table.end(), census.faults.begin(), census.faults.end());
            if (table != last) {
                last = table;
                if (++states == cutAt) {
                    sent = true;
                    host.peer.send(cut);
                }
            }
        }
        QTimer::singleShot(0, &guard_, [] { waits::WakeAll(); });
        return now += 0.002;
    });
    host.wire();
    playRemoteTurns();
    waits::SetClockForTests(nullptr);
    waits::SetPauseScale(0);
    expectWholeOrCleared("the table after");
    if (sent) {
        EXPECT_EQ(eng.Pturn, 0) << "no turn left in force";
    } else {
        EXPECT_EQ(eng.Pturn, 1) << "the turn played to its end";
        EXPECT_LT(states, cutAt);
    }
    if (cutAt == kMostTurnStates) {
        EXPECT_FALSE(sent) << "the turn has fewer states than the cases try";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CutInFlightTest,
                         ::testing::Combine(::testing::Values("LO", "GO", "EG"),
                                            ::testing::Range(1, kMostTurnStates + 1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "AtState" +
                                    std::to_string(std::get<1>(info.param));
                         });


// ---- A reshuffle cut off ------------------------------------------------------

// A hand is filled from a stock that has run out: seat 2's at the start of
// its turn, or the player's own once a play has emptied it. The used pile
// is reshuffled into a new stock, by the host, which sends it, or by the
// host's word, which a remote player waits for. The other machine leaves in
// the reshuffle's pause or while this machine waits (for the host's stock,
// or for the answer to it): the game offered for saving holds each card
// once and can be restored, and the Internet game ends without another
// word (a stalemate of the emptied table).
class CutReshuffleTest : public CutMoveTest,
                         public ::testing::WithParamInterface<std::tuple<bool, double, bool>> {
protected:
    void SetUp() override {
        CutMoveTest::SetUp();
        ASSERT_TRUE(BackupFile().open(tempPath("backup.sav"), kSavedGameRecordLength,
                                      vb::RecordFile::Mode::OpenOrCreate));
        vb::forms::setModalScripting(true);
        // The player keeps the game: it goes into the third slot.
        vb::msgbox_script::setAnswerRule([this](const vb::ShownBox& b) {
            if (b.title != "Save Game") return 0;
            ++savesOffered;
            expectWholeOrCleared("the game offered for saving");
            return int(vb::vbYes);
        });
        vb::forms::queueModalAction("frmSave", [](vb::Form& w) {
            auto& save = static_cast<FrmSave&>(w);
            vb::UserClicks(save.Text1(kSlot));
            vb::UserTypes(save.Text1(kSlot), "Reshuffled");
            vb::UserClicks(save.cmdSave);
        });
    }
    void TearDown() override {
        waits::SetClockForTests(nullptr);
        waits::SetPauseScale(0);
        BackupFile().close();
        CutMoveTest::TearDown();
    }
    static constexpr int kSlot = 3;
};

TEST_P(CutReshuffleTest, TheGameOfferedForSavingHoldsEachCardOnce) {
    const bool host = std::get<0>(GetParam());
    const double after = std::get<1>(GetParam());  // seconds after the reshuffle shows
    const bool ownHand = std::get<2>(GetParam());
    seatTwoOnAWholeTable(2, [ownHand](RemoteTurnTest& t) {
        for (int s = 4; s <= 6; ++s) SeatRecord(2).Slots(0, s) = SeatRecord(2).Slots(1, s) = 0;
        if (!ownHand) return;
        // The player to move, a Four in hand for centre pile 1 (at 3).
        t.setHand({Card(4, 1)});
        eng.TurnIndex = 1;
        eng.Pturn = 1;
    });
    // The stock has run out: its cards lie on the used pile.
    std::vector<int> used;
    for (int i = 1; i <= eng.UsedCount; ++i) used.push_back(eng.Used(0, i));
    for (int i = 1; i <= eng.StockCount; ++i) used.push_back(eng.Deck(0, i));
    setStock({});
    setUsed(used);
    ASSERT_GE(eng.UsedCount, 3);
    expectWholeOrCleared("the table before the turn");
    RemotePlayer other;
    twoPlayerGame(other, host);
    // The other machine answers this one's move, never its stock.
    other.peer.onLine = [&other](const QString& line) {
        if (line.startsWith("PC") || line == "WT") other.peer.send(line.left(2));
    };
    bool sent = false;
    double now = 0;
    double shown = -1;
    waits::SetPauseScale(1);
    waits::SetClockForTests([&] {
        if (shown < 0 && frmGrisk().Label9(0).Caption().endsWith("Reshuffled")) shown = now;
        if (!sent && shown >= 0 && now >= shown + after) {
            sent = true;
            other.peer.send("GO");
        }
        QTimer::singleShot(0, &guard_, [] { waits::WakeAll(); });
        return now += 0.002;
    });
    if (ownHand)
        play(2, 1);
    else
        playRemoteTurns();
    grisk_test::RunEventsUntil([] { return inet.NetPeers == 0; });
    waits::SetClockForTests(nullptr);
    waits::SetPauseScale(0);
    EXPECT_TRUE(sent);
    EXPECT_EQ(inet.NetPeers, 0);
    EXPECT_EQ(savesOffered, 1);
    SavedGameRecord saved;
    ASSERT_TRUE(ReadSavedGame(BackupFile(), kSlot, saved));
    EXPECT_TRUE(saved.Title.trimmed().endsWith("Reshuffled"));
    EXPECT_TRUE(PlayableSavedGame(saved)) << "the game saved can be restored";
    QStringList titles;
    for (const vb::ShownBox& b : vb::msgbox_script::shown()) titles << b.title + ": " + b.prompt;
    EXPECT_EQ(titles.filter("Stalemate").size() + titles.filter("Dealer Error").size(), 0)
        << titles.join(" | ").toStdString();
    EXPECT_EQ(eng.Pturn, 0) << "no turn left in force";
    expectWholeOrCleared("the table after");
}

INSTANTIATE_TEST_SUITE_P(Machines, CutReshuffleTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0.1, 1.0), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Host" : "RemotePlayer") +
                                    (std::get<1>(info.param) < 0.5 ? "InThePause" : "Waiting") +
                                    (std::get<2>(info.param) ? "OfTheOwnHand" : "OfSeat2sHand");
                         });

}  // namespace
