/*
 * Supplies the InternetLink that is used while no Internet play is installed: every query answers
 * as in a local game (no peers, not host, nothing lost or ended), every send does nothing, and
 * each wait or check returns at once with the answer that lets the local path go on.
 * TheInternetLink hands out whichever link is installed, starting with this one, and
 * InstallInternetLink swaps it.
 */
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
    bool PeerLost() const override { return false; }
    bool IsClient() const override { return false; }
    QString HostName() const override { return {}; }
    int MySeat() const override { return 0; }
    bool SavedGameReceived() const override { return false; }
    // Any saved game may be played, since no connected machine can object.
    bool CanPlaySavedGame(int, int) override { return true; }
    void SendPlayCard() override {}
    void SendMove() override {}
    void SendTurnEnd() override {}
    bool PlayRemoteTurn() override { return false; }
    bool TakeTurnOver() override { return false; }
    void AwaitHostsDecision() override {}
    void ForgetLastLine() override {}
    void TableCleared() override {}
    void AnnounceNewGame() override {}
    bool AwaitDealButtons() override { return true; }
    HostsGame AnswerHostsGame() override { return HostsGame::Answered; }
    void SavedGameResumes() override {}
    void DealBegins() override {}
    bool SendDeck() override { return true; }
    bool TakeDeck() override { return true; }
    bool TakeFirstPlayer() override { return true; }
    bool SendFirstPlayer() override { return true; }
    void SendStock() override {}
    // Ended is the answer that leaves the stock untouched.
    HostStock TakeStock(int) override { return HostStock::Ended; }
    void AnswerStock() override {}
    void RefuseHostCards(const QString&) override {}
    void SendStalemateRecovery() override {}
    // -1 is the answer meaning the wait ended without a host's decision.
    int AwaitStalemateDecision() override { return -1; }
    bool ChatSendEnabled() const override { return false; }
    void SetChatSend(bool) override {}
    QString CountGame(const QString&) override { return {}; }
    bool AwaitHostsNextGame() override { return true; }
    void GameEndReleased() override {}
};

// One static instance; installed starts at it, and InstallInternetLink replaces nullptr with it,
// so TheInternetLink has a link to return at all times.
NoInternet noInternet;
InternetLink* installed = &noInternet;

}  // namespace

InternetLink& TheInternetLink() { return *installed; }

// The caller keeps ownership of any link it passes in.
void InstallInternetLink(InternetLink* link) { installed = link ? link : &noInternet; }

}  // namespace grisk
