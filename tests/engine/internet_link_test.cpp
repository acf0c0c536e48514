// The game reaches Internet play only through its link: a link that says
// other machines play gets the human's moves and the remote seats' turns,
// whatever Internet play's own state holds.
#include <gtest/gtest.h>

#include "engine/internet_link.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "net/state.h"
#include "play_fixture.h"

using namespace grisk;
using grisk_test::Card;

namespace {

// A link to one other machine that records what the game asks of it and
// replays no remote turn (the turns stop there).
class RecordingLink final : public InternetLink {
public:
    int Peers() const override { return 1; }
    bool IsHost() const override { return true; }
    int SeatConnection(int) const override { return 0; }
    bool OldPeer() const override { return false; }
    bool GameEnded() const override { return false; }
    bool GameInterrupted() const override { return false; }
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
    bool ChatSendEnabled() const override { return false; }
    void SetChatSend(bool) override {}
    void CountGame(const QString&) override { asked.push_back("count game"); }

    std::vector<std::string> asked;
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
        InstallInternetLink(nullptr);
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
