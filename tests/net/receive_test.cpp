// Lines from the other machine: split at line feeds, held until complete,
// chat passed over, a line longer than any message dropping the peer, and
// what arrives while another machine's move goes on the table held until
// the move is whole.
#include <gtest/gtest.h>

#include "engine/fake_peer.h"
#include "table/frm_grisk.h"
#include "table/table_start.h"
#include "engine/state.h"
#include "net/connection.h"
#include "net/deal_lines.h"
#include "net/deck_exchange.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"
#include "platform/winsock.h"
#include "support/test_support.h"

using namespace grisk;

namespace {

class ReceiveTest : public grisk_test::GriskTest {
protected:
    void SetUp() override {
        GriskTest::SetUp();
        inet.NetPeers = 1;
        inet.IsHost = 0;
        inet.PeerVersion = "96";
        inet.HostName = "Hal";
        NetHandshakeDone(0);  // the host's connection, its names exchanged
        LoadPilePictures();
    }
};

TEST_F(ReceiveTest, ALineIsTakenWhenItsLineFeedArrivesAndLinesKeepTheirOrder) {
    NetReceiveText(0, "GS\nD");
    EXPECT_EQ(inet.NetState, nsGameStart);
    EXPECT_TRUE(frmGrisk().cmdDeal.Visible()) << "the host began a new game";
    EXPECT_EQ(inet.PartialText(0), "D");
    NetReceiveText(0, "K  5# 17#");
    EXPECT_EQ(inet.NetState, nsGameStart);
    NetReceiveText(0, "\r\nSY  1#hello\n");
    EXPECT_EQ(inet.NetState, nsDeck) << "a chat line leaves the game's state alone";
    EXPECT_EQ(inet.NetPayload, "5# 17#");
    EXPECT_TRUE(inet.PartialText(0).isEmpty());
}

TEST_F(ReceiveTest, ALineLongerThanAnyMessageDropsThePeer) {
    NetReceiveText(0, QString(kMaxNetLineLength, '1'));
    EXPECT_EQ(inet.NetPeers, 1) << "a long line may still end";
    NetReceiveText(0, "1");
    EXPECT_EQ(inet.NetPeers, 0);
    EXPECT_TRUE(inet.PartialText(0).isEmpty());
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_EQ(vb::msgbox_script::shown().back().prompt,
              "Hal sent something this game cannot take (a line longer than any message).\r\n"
              "The connection to Hal has been closed.");
}

TEST_F(ReceiveTest, TextForAConnectionThatDoesNotExistIsDropped) {
    NetReceiveText(9, "GS\n");
    NetReceiveText(-1, "GS\n");
    EXPECT_EQ(inet.NetState, nsIdle);
}

// The host's last line and the close of its connection reach this machine
// while another machine's move goes on the table, in the middle of a game
// (seat 2 on turn): they wait until the move is there, then are taken in
// their order (the game ended, then the host gone: no save is offered for
// a game already ended). When putting the move there fails, they are taken
// all the same once the program is back in its events.
int boxesTitled(const QString& title) {
    int n = 0;
    for (const vb::ShownBox& b : vb::msgbox_script::shown()) n += b.title == title ? 1 : 0;
    return n;
}

// The host's deck and first player that come before this player has
// clicked Deal wait for the deal: the table stays cleared, and the host
// lost then leaves no game to offer for saving. Its close or its good-bye.
TEST_F(ReceiveTest, AFirstPlayerBeforeTheDealWaitsForItAndLeavesNoGameToSave) {
    for (const char* gone : {"GO\n", ""}) {
        inet.NetPeers = 1;
        NetHandshakeDone(0);
        vb::msgbox_script::clearShown();
        NetReceiveText(0, "GS\n");
        ASSERT_TRUE(frmGrisk().cmdDeal.Visible());
        NetReceiveText(0, BuildTurnLine(1) + "\n");
        EXPECT_EQ(eng.Pturn, 0) << "no deal awaited the first player";
        if (*gone)
            NetReceiveText(0, gone);
        else
            NetConnectionLost(0);
        EXPECT_EQ(inet.NetPeers, 0);
        EXPECT_EQ(boxesTitled("Save Game"), 0) << "no cards were dealt";
        EXPECT_EQ(boxesTitled("Quenmoor"), 1) << "the host's end is told";
    }
}

class HeldEventsTest : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        host.connect(0);
        eng.Pturn = 2;
    }
    void TearDown() override {
        CloseAllSockets();
        NetCleanUp();
        ReceiveTest::TearDown();
    }
    // The move: the host's line and close arrive, and events run, as in a
    // flight's frames.
    void move() {
        host.send("EG");
        host.hangUp();
        for (int i = 0; i < 5000 && Winsock1(0).State() != vb::Winsock::sckClosing; ++i) waits::WaitEvents(1);
        for (int i = 0; i < 20; ++i) waits::WaitEvents(1);
        closedDuring = Winsock1(0).State() == vb::Winsock::sckClosing;
        peersDuring = inet.NetPeers;
        turnDuring = eng.Pturn;
    }
    grisk_test::FakePeer host;
    bool closedDuring = false;
    int peersDuring = -1;
    int turnDuring = -1;
};

TEST_F(HeldEventsTest, WhatArrivesDuringAMoveIsTakenInItsOrderOnceTheMoveIsWhole) {
    NetApplyWhole([this] { move(); });
    ASSERT_TRUE(closedDuring) << "the line and the close came during the move";
    EXPECT_EQ(peersDuring, 1);
    EXPECT_EQ(turnDuring, 2) << "nothing was taken during the move";
    EXPECT_EQ(inet.NetPeers, 0) << "taken after it";
    EXPECT_EQ(eng.Pturn, 0);
    EXPECT_EQ(boxesTitled("Save Game"), 0) << "the game ended before the host was gone";
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_EQ(vb::msgbox_script::shown()[0].prompt, "Dealer has terminated game.");
}

TEST_F(HeldEventsTest, WhatArrivesDuringAMoveThatFailsIsTakenAfterIt) {
    EXPECT_THROW(NetApplyWhole([this] {
                     move();
                     vb::raise(vb::ErrSubscript);
                 }),
                 vb::Error);
    ASSERT_TRUE(closedDuring);
    EXPECT_EQ(peersDuring, 1);
    EXPECT_TRUE(grisk_test::RunEventsUntil([] { return inet.NetPeers == 0; }));
    EXPECT_EQ(boxesTitled("Save Game"), 0);
}

// The host's stock of a reshuffle as this remote player takes it: the
// used pile's cards come back, as the host's version sends them (by number,
// by number kept reduced to 1..52, by rank); a stock of other cards would
// put a card on the table twice and lose one of the used pile, and is
// refused as damaged.
struct ReshuffleStock {
    const char* name;
    const char* version;
    std::vector<int> sent;
    InternetLink::HostStock taken;
    friend void PrintTo(const ReshuffleStock& c, std::ostream* os) { *os << c.name; }
};

class ReshuffleStockTest : public ReceiveTest, public ::testing::WithParamInterface<ReshuffleStock> {};

TEST_P(ReshuffleStockTest, TheHostsStockIsTheUsedPilesCards) {
    const ReshuffleStock& c = GetParam();
    inet.PeerVersion = c.version;
    const std::vector<int> used{5, 60, 18};
    vb::Array<int, 2> stock{{0, 2}, {0, static_cast<int>(c.sent.size())}};
    for (int i = 1; i <= static_cast<int>(used.size()); ++i) {
        eng.Used(0, i) = used[static_cast<std::size_t>(i - 1)];
        eng.Used(1, i) = (eng.Used(0, i) - 1) % 13 + 1;
        stock(0, i) = c.sent[static_cast<std::size_t>(i - 1)];
        stock(1, i) = (stock(0, i) - 1) % 13 + 1;
    }
    eng.UsedCount = static_cast<int>(used.size());
    NetReceiveText(0, BuildDeckLine(stock, eng.UsedCount, c.version, std::nullopt) + "\n");
    EXPECT_EQ(TakeStockFromHost(eng.UsedCount), c.taken);
    if (c.taken == InternetLink::HostStock::Damaged) {
        EXPECT_EQ(eng.Deck(0, 1), 0) << "the stock stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ReshuffleStockTest,
    ::testing::Values(ReshuffleStock{"Numbers", "62", {18, 5, 60}, InternetLink::HostStock::Taken},
                      ReshuffleStock{"NumbersOfOtherCards", "62", {18, 5, 61}, InternetLink::HostStock::Damaged},
                      ReshuffleStock{"NumbersReduced", "96", {8, 18, 5}, InternetLink::HostStock::Taken},
                      ReshuffleStock{"NumbersWhole", "96", {60, 18, 5}, InternetLink::HostStock::Taken},
                      ReshuffleStock{"NumbersOfACardTwice", "96", {18, 5, 57}, InternetLink::HostStock::Damaged},
                      ReshuffleStock{"Ranks", "40", {8, 5, 5}, InternetLink::HostStock::Taken},
                      ReshuffleStock{"RanksOfOtherCards", "40", {8, 5, 6}, InternetLink::HostStock::Damaged}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
