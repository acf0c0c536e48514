// The game reaches Internet play only through its link: a link that says
// other machines play gets the human's moves and the remote seats' turns,
// whatever Internet play's own state holds.
#include <gtest/gtest.h>

#include "engine/internet_link.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "net/game_link.h"
#include "net/state.h"
#include "play_fixture.h"

using namespace grisk;
using grisk_test::Card;

namespace {

// A link to one other machine that records what the game asks of it and
// replays no remote turn (the turns stop there). This machine hosts unless
// told otherwise; as a client it gets the host's stock as `stock` says (the
// host's new stock holds the used pile's cards in their order) and the
// host's word on a stalemate as `decision` says.
class RecordingLink final : public InternetLink {
public:
    int Peers() const override { return 1; }
    bool IsHost() const override { return host; }
    int SeatConnection(int) const override { return 0; }
    bool OldPeer() const override { return false; }
    bool GameEnded() const override { return false; }
    bool GameInterrupted() const override { return false; }
    bool PeerLost() const override { return false; }
    bool IsClient() const override { return !host; }
    QString HostName() const override { return QStringLiteral("Dealer"); }
    int MySeat() const override { return host ? 1 : 2; }
    bool SavedGameReceived() const override { return false; }
    bool CanPlaySavedGame(int, int) override { return true; }
    void SendPlayCard() override { asked.push_back("play card"); }
    void SendMove() override { asked.push_back("move"); }
    void SendTurnEnd() override { asked.push_back("turn end"); }
    bool PlayRemoteTurn() override {
        asked.push_back("remote turn of seat " + std::to_string(eng.Pturn));
        return false;
    }
    bool TakeTurnOver() override {
        asked.push_back("turn over");
        return false;
    }
    void AwaitHostsDecision() override { asked.push_back("await the host's decision"); }
    void ForgetLastLine() override {}
    void TableCleared() override {}
    void AnnounceNewGame() override { asked.push_back("announce new game"); }
    bool AwaitDealButtons() override { return false; }
    HostsGame AnswerHostsGame() override { return HostsGame::Ended; }
    void SavedGameResumes() override {}
    void DealBegins() override {}
    bool SendDeck() override { return false; }
    bool TakeDeck() override { return false; }
    bool TakeFirstPlayer() override { return false; }
    bool SendFirstPlayer() override { return false; }
    void SendStock() override {
        asked.push_back("send stock of " + std::to_string(eng.StockCount));
        sentStock.clear();
        for (int i = 1; i <= eng.StockCount; ++i) sentStock.push_back(eng.Deck(0, i));
    }
    HostStock TakeStock(int size) override {
        asked.push_back("take stock of " + std::to_string(size));
        if (stock == HostStock::Taken)
            for (int i = 1; i <= size; ++i)
                for (int f = 0; f <= 1; ++f) eng.Deck(f, i) = eng.Used(f, i);
        return stock;
    }
    void AnswerStock() override { asked.push_back("answer stock of " + std::to_string(eng.StockCount)); }
    void RefuseHostCards(const QString& text) override { asked.push_back("refuse: " + text.toStdString()); }
    void SendStalemateRecovery() override { asked.push_back("stalemate recovered"); }
    int AwaitStalemateDecision() override {
        asked.push_back("stalemate decision");
        return decision;
    }
    bool ChatSendEnabled() const override { return false; }
    void SetChatSend(bool) override {}
    QString CountGame(const QString&) override {
        asked.push_back("count game");
        return {};
    }
    bool AwaitHostsNextGame() override { return true; }
    void GameEndReleased() override {}

    bool host = true;
    HostStock stock = HostStock::Taken;
    int decision = 1;
    std::vector<std::string> asked;
    std::vector<int> sentStock;
};

class InternetLinkTest : public grisk_test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        table(2, 3);
        humanToMove();
        InstallInternetLink(&link);
    }
    void TearDown() override {
        // Internet play's link again, as every test starts with it.
        InstallInternetPlay();
        PlayTest::TearDown();
    }
    RecordingLink link;
};

TEST_F(InternetLinkTest, TheDiscardGoesOutThroughTheLinkAndTheNextSeatIsReplayedFromIt) {
    ASSERT_EQ(inet.NetPeers, 0);  // Internet play's own state says nothing of this game
    const int card = eng.PlayerSlots(0, 2);
    discard(2, 1);
    EXPECT_EQ(link.asked, (std::vector<std::string>{"turn end", "remote turn of seat 2"}));
    // The discard lies on the hold pile; the computer did not play seat 2.
    EXPECT_EQ(eng.PlayerSlots(0, 7), card);
    EXPECT_EQ(eng.Pturn, 2);
}

TEST_F(InternetLinkTest, WithoutTheLinkTheSameDiscardIsALocalTurn) {
    InstallInternetLink(nullptr);
    std::vector<int> played;
    TurnWatch watch;
    watch.before = [&](int seat) { played.push_back(seat); };
    SetTurnWatch(watch);
    discard(2, 1);
    SetTurnWatch({});
    EXPECT_TRUE(link.asked.empty());
    // The computer played seat 2's turn here.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), 2);
}

}  // namespace

namespace {

// The human plays the last card of its hand (a Four onto a Three) and the
// hand is refilled from an empty stock: the used pile's eight cards become
// the stock, or with no used pile the game is stalemated.
class LinkReshuffleTest : public InternetLinkTest {
protected:
    void lastCardPlayed(bool usedPile) {
        setHand({Card(4, 1)});
        setCentre(1, {Card(1, 1), Card(2, 1), Card(3, 1)});
        setStock({});
        std::vector<int> used;
        if (usedPile)
            for (int r = 5; r <= 12; ++r) used.push_back(Card(r, 4));
        setUsed(used);
        show();
        play(2, 1);
    }
    // Where the link is left out, the game is a local one.
    void localGame() { InstallInternetLink(nullptr); }
};

using Asked = std::vector<std::string>;
const std::string kRefused = "refuse: Oops! Sorry, I dropped the cards and can't redeal. Please start a new game.";

struct ReshuffleCase {
    const char* name;
    bool link;
    bool host;
    InternetLink::HostStock stock;
    Asked asked;
    bool reshuffled;  // the used pile became the stock and refilled the hand
    friend void PrintTo(const ReshuffleCase& c, std::ostream* os) { *os << c.name; }
};

class LinkReshuffleCases : public LinkReshuffleTest, public ::testing::WithParamInterface<ReshuffleCase> {};

TEST_P(LinkReshuffleCases, TheReshuffleGoesThroughTheLinkOnlyInAnInternetGame) {
    const ReshuffleCase& c = GetParam();
    if (!c.link) localGame();
    link.host = c.host;
    link.stock = c.stock;
    link.decision = -1;  // a client left without a stock waits no further
    lastCardPlayed(true);
    EXPECT_EQ(link.asked, c.asked);
    if (c.reshuffled) {
        EXPECT_EQ(eng.UsedCount, 0);
        EXPECT_EQ(eng.StockCount, 3);
        EXPECT_EQ(eng.HandCount, 5);
    } else {
        // The host's stock could not be played: the used pile keeps its cards.
        EXPECT_EQ(eng.UsedCount, 8);
        EXPECT_EQ(eng.StockCount, 0);
    }
    if (c.link && c.host) {
        // What went out is the new stock the hand was dealt from.
        ASSERT_EQ(link.sentStock.size(), 8u);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(link.sentStock[static_cast<std::size_t>(i - 1)], eng.Deck(0, i));
    }
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Machines, LinkReshuffleCases,
    ::testing::Values(
        ReshuffleCase{"Local", false, true, InternetLink::HostStock::Taken, {}, true},
        ReshuffleCase{"Host", true, true, InternetLink::HostStock::Taken, {"move", "send stock of 8"}, true},
        ReshuffleCase{"ClientTakesTheHostsStock", true, false, InternetLink::HostStock::Taken,
                      {"move", "take stock of 8", "answer stock of 8"}, true},
        // The stock left as it was, the refill finds it empty: the client
        // waits for the host's word on the stalemate.
        ReshuffleCase{"ClientRefusesADamagedStock", true, false, InternetLink::HostStock::Damaged,
                      {"move", "take stock of 8", kRefused, "await the host's decision", "stalemate decision"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct StalemateCase {
    const char* name;
    bool link;
    bool host;
    bool boxAsked;  // this machine decides: the player is asked
    Asked asked;
    friend void PrintTo(const StalemateCase& c, std::ostream* os) { *os << c.name; }
};

class LinkStalemateCases : public LinkReshuffleTest, public ::testing::WithParamInterface<StalemateCase> {};

TEST_P(LinkStalemateCases, TheStalematesDecisionAndStockGoThroughTheLinkOnlyInAnInternetGame) {
    const StalemateCase& c = GetParam();
    if (!c.link) localGame();
    link.host = c.host;
    // Cards in play for the recovery's new hands.
    setSeatHand(2, {Card(2, 4), Card(3, 4), Card(4, 4), Card(5, 4), Card(6, 4)});
    setHold(1, {Card(3, 3), Card(4, 3), Card(6, 3)});
    if (c.boxAsked) vb::msgbox_script::pushAnswer(vb::vbYes);
    lastCardPlayed(false);
    EXPECT_EQ(link.asked, c.asked);
    EXPECT_EQ(vb::msgbox_script::shown().size(), c.boxAsked ? 1u : 0u);
    EXPECT_EQ(eng.StalemateState, 0) << "recovered, and the play went on";
    EXPECT_EQ(grisk::HandCards(eng.PlayerSlots), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, LinkStalemateCases,
    ::testing::Values(StalemateCase{"Local", false, true, true, {}},
                      StalemateCase{"Host", true, true, true, {"move", "stalemate recovered", "send stock of 12"}},
                      StalemateCase{"Client", true, false, false,
                                    {"move", "await the host's decision", "stalemate decision", "take stock of 12",
                                     "answer stock of 12"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
