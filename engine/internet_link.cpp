#include "engine/internet_link.h"

namespace grisk {

namespace {

// No Internet play: every game is local, nothing is sent.
class NoInternet final : public InternetLink {
public:
    int Peers() const override { return 0; }
    bool IsHost() const override { return false; }
    int SeatConnection(int) const override { return 0; }
    bool OldPeer() const override { return false; }
    bool GameEnded() const override { return false; }
    bool GameInterrupted() const override { return false; }
    void SendPlayCard() override {}
    void SendMove() override {}
    void SendTurnEnd() override {}
    bool PlayRemoteTurn() override { return false; }
    bool TakeTurnOver() override { return false; }
    void AwaitHostsDecision() override {}
    void ForgetLastLine() override {}
    bool ChatSendEnabled() const override { return false; }
    void SetChatSend(bool) override {}
    void CountGame(const QString&) override {}
};

NoInternet noInternet;
InternetLink* installed = &noInternet;

}  // namespace

InternetLink& TheInternetLink() { return *installed; }

void InstallInternetLink(InternetLink* link) { installed = link ? link : &noInternet; }

}  // namespace grisk
