/*
 * Implements the engine's InternetLink interface on the net layer. One NetGameLink object answers
 * the engine's questions from the shared inet state and carries out its sends and waits with the
 * protocol calls; InstallInternetPlay passes that object's address to the engine. A play-card send
 * shows the W A I T banner on the main window and disables the chat's send button, and
 * clearWaitBanner restores both when the exchange completes. The waits here pass nsGameStart and
 * nsSeatList as states that end them. NetPeers 0 means no session, and a session lost during the
 * end of a game is marked by kNetGamePending until GameEndReleased.
 */
#include "net/game_link.h"

#include "table/frm_grisk.h"
#include "engine/internet_link.h"
#include "engine/state.h"
#include "net/answer_rounds.h"
#include "net/deck_exchange.h"
#include "net/dispatcher.h"
#include "net/frm_chat.h"
#include "net/internet_scores.h"
#include "net/move_lines.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/remote_turn.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace grisk {

namespace {

// NetPeers while the end of a game whose session was lost still runs.
constexpr int kNetGamePending = 99;

// Sends a bare line and waits until every machine has answered it; false
// when the wait ended otherwise.
bool bareRound(const char* code, int answerKind) {
    // nsGameStart and nsSeatList are passed as the states that end the wait early.
    return NetSendAndAwait(QString::fromLatin1(code), answerKind, {nsGameStart, nsSeatList});
}

class NetGameLink final : public InternetLink {
public:
    int Peers() const override { return inet.NetPeers; }

    bool IsHost() const override { return inet.IsHost == 1; }

    // Searches the three slots for the seat; 0 when no slot holds it.
    int SeatConnection(int seat) const override {
        for (int i = 1; i <= 3; ++i)
            if (inet.NetSlots(i).Seat == seat) return inet.NetSlots(i).SocketIndex;
        return 0;
    }

    bool OldPeer() const override { return inet.OldPeer; }

    bool GameEnded() const override { return inet.NetState == nsEndGame; }

    bool GameInterrupted() const override {
        const int s = inet.NetState;
        return s == nsGone || s == nsEndGame || s == nsGameStart || s == nsSeatList;
    }

    bool PeerLost() const override { return inet.NetState == nsGone; }

    // A client is connected and is not the host.
    bool IsClient() const override { return inet.NetPeers != 0 && inet.IsHost == 0; }

    QString HostName() const override { return inet.HostName; }

    int MySeat() const override { return inet.MySeat; }

    bool SavedGameReceived() const override { return inet.NetRestorePending == 1; }

    // As many players as are connected, a peer of version 52 or later, and
    // four centre piles only with a peer later than version 74.
    bool CanPlaySavedGame(int players, int centres) override {
        const QString& peer = inet.PeerVersion;
        const bool oldPeer = PeerVersionAtMost(peer, "74");
        // The version is compared as text with "52".
        if (peer.compare(QLatin1String("52")) < 0) {
            vb::MsgBox(QStringLiteral("Unable to send a saved game."), vb::vbCritical,
                       QStringLiteral("Your opponent's program is not compatible with this version"));
            return false;
        }
        // The saved game's player count must equal this machine plus every peer, so two peers
        // allow a three-player game; an old peer is refused any four-pile game.
        if (players == inet.NetPeers + 1 && !(oldPeer && centres == 4)) return true;
        if (oldPeer) {
            vb::MsgBox(QStringLiteral("This game was saved with features that your opponent's older version of "
                                      "the game cannot play."),
                       vb::vbCritical,
                       "Saved Game for" + vb::Str(players) + " players and" + vb::Str(centres) + " centers");
        } else {
            vb::MsgBox(QStringLiteral("You don't have enough players to play this saved game.\n"
                                      "Connect to all players first, then Send the Saved game."),
                       vb::vbCritical, "Saved Game for" + vb::Str(players) + " players");
        }
        return false;
    }

    void SendPlayCard() override {
        // The chat cannot send while a move is in flight.
        SetChatSend(false);
        vb::Control& banner = frmGrisk().Label9(0);
        banner.setCaption(QStringLiteral(" W A I T "));
        banner.setVisible(true);
        // Awaits answers of kind nsPlayCard.
        NetSendAndAwait(BuildPlayCardLine(eng.OutMoveFrom, eng.OutMoveTo), nsPlayCard, {nsGameStart, nsSeatList});
    }

    void SendMove() override {
        if (inet.NetPeers == 0) return;
        SendPlayCard();
        // A lost peer skips the wait round, and the banner is then cleared.
        if (inet.NetState != nsGone && !bareRound(kWaitLine, nsWait)) {
            // The game ended or restarted meanwhile: the banner stays up,
            // but the chat may be used again.
            SetChatSend(true);
            return;
        }
        clearWaitBanner();
    }

    void SendTurnEnd() override {
        if (inet.NetPeers == 0) return;
        SendPlayCard();
        // NetTurnEnding runs between the card line and the okay round.
        NetTurnEnding();
        if (inet.NetState != nsGone) bareRound(kOkayLine, nsOkay);
        // The banner is cleared whether or not the round completed.
        clearWaitBanner();
    }

    bool PlayRemoteTurn() override {
        const int savedGames = inet.SavedGamesTaken;
        Opponent();
        // True only while still connected and when Opponent took no saved game, judged by the
        // SavedGamesTaken count before and after.
        return inet.NetPeers != 0 && inet.SavedGamesTaken == savedGames;
    }

    bool TakeTurnOver() override {
        // RemoteTurnLeft is passed to the wait; a failed wait returns false without relaying.
        if (!NetAwaitLine(nsOkay, RemoteTurnLeft, {nsGameStart, nsSeatList})) return false;
        return RelayAndAnswerMove(QString::fromLatin1(kOkayLine));
    }

    void AwaitHostsDecision() override { inet.NetState = nsWait; }

    void ForgetLastLine() override { inet.NetState = 0; }

    void TableCleared() override { inet.PeerPeeking = false; }

    void AnnounceNewGame() override {
        // The answer round is opened before GS goes out, and AwaitDealButtons waits on it.
        NetBeginAnswerRound(nsGameStart);
        NetSendToPeers(QStringLiteral("GS"));
    }

    bool AwaitDealButtons() override { return NetAwaitAnswers(); }

    HostsGame AnswerHostsGame() override {
        HostsGame answer = HostsGame::Answered;
        if (inet.NetState == nsGameStart) {
            NetAnswerHost(QStringLiteral("GS"));
        } else if (inet.NetState == nsRecover) {
            NetAnswerHost(QStringLiteral("RC"));
            // Only a peer later than version 74 follows RC with a resume line, and a failed wait
            // for it ends the game.
            if (!PeerVersionAtMost(inet.PeerVersion, "74")) {
                if (!NetAwaitLine(nsResume, {})) return HostsGame::Ended;
                answer = HostsGame::Resumed;
            }
        }
        // Set on every path that does not end the game.
        inet.MoveArrived = true;
        return answer;
    }

    void SavedGameResumes() override {
        inet.NetRestorePending = 0;
        // Marks the current socket's last line as a resume when the index lies inside LastKind.
        if (inet.LastKind.inRange({inet.NetSockIndex})) inet.LastKind(inet.NetSockIndex) = nsResume;
    }

    void DealBegins() override {
        if (inet.NetPeers == 0) {
            if (inet.SavedMoveDelay != 0) {
                // Back to this machine's own speed, once.
                eng.CompDelay = inet.SavedMoveDelay;
                inet.SavedMoveDelay = 0;
            }
            inet.IsHost = 0;
        }
        // A client's deck comes from the host; every other deal is made here.
        if (inet.NetPeers == 0 || inet.IsHost == 1) inet.NetPayload.clear();
    }

    // The deck line that went out or came in is cleared only when the exchange succeeded; on
    // failure NetPayload keeps it.
    bool SendDeck() override { return payloadTaken(SendDeckToPeers()); }

    bool TakeDeck() override { return payloadTaken(TakeHostDeck()); }

    bool TakeFirstPlayer() override { return TakeHostTurn(); }

    bool SendFirstPlayer() override { return SendTurnToPeers(); }

    void SendStock() override {
        // The stock's line is built by ReshuffleDeckLine and left in NetPayload for
        // SendStockToPeers.
        inet.NetPayload = ReshuffleDeckLine();
        SendStockToPeers();
    }

    HostStock TakeStock(int size) override { return TakeStockFromHost(size); }

    void AnswerStock() override { AnswerHostStock(); }

    void RefuseHostCards(const QString& text) override { grisk::RefuseHostCards(text); }

    void SendStalemateRecovery() override { grisk::SendStalemateRecovery(); }

    int AwaitStalemateDecision() override { return grisk::AwaitStalemateDecision(); }

    // False when no chat window exists.
    bool ChatSendEnabled() const override { return FrmChatExists() && frmChat().Command1.Enabled(); }

    void SetChatSend(bool enabled) override {
        if (FrmChatExists()) frmChat().Command1.setEnabled(enabled);
    }

    QString CountGame(const QString& winner) override {
        // The human won when its pay-off pile is empty (as the score file
        // counts the margin).
        if (eng.SideCount == 0) inet.NetSessionWins += 1;
        // Every counted game adds one game, and a win adds one win as well.
        inet.NetSessionGames += 1;
        Scores_Net(winner);
        return "Your scores this NET session:\n" + QString::number(inet.NetSessionGames) + " games played\n" +
               vb::Str(inet.NetSessionWins) + " wins, " + vb::Str(inet.NetSessionMargin) + " margin";
    }

    bool AwaitHostsNextGame() override {
        // Pumps events and reads pending data until GameInterrupted reports true, the game quits
        // or the session drops.
        while (!GameInterrupted()) {
            if (eng.Quitting) return false;
            if (inet.NetPeers == 0) {
                // A dropped session is marked with kNetGamePending and returns true so the end of
                // the game goes on; GameEndReleased later sets NetPeers back to 0.
                inet.NetPeers = kNetGamePending;
                return true;
            }
            NetWaitForData(0);
            waits::DoEvents();
        }
        return !eng.Quitting;
    }

    void GameEndReleased() override {
        // Only the marker set by AwaitHostsNextGame is cleared; any other count stays.
        if (inet.NetPeers == kNetGamePending) inet.NetPeers = 0;
    }

private:
    // The deck's exchange went through: what it read or sent is done with.
    static bool payloadTaken(bool exchanged) {
        if (exchanged) inet.NetPayload.clear();
        return exchanged;
    }

    void clearWaitBanner() {
        vb::Control& banner = frmGrisk().Label9(0);
        banner.setCaption(QString());
        banner.setVisible(false);
        // Chat sending is given back along with the cleared banner.
        SetChatSend(true);
    }
};

// The single link has static storage and lasts for the whole program, so the pointer handed to the
// engine stays valid.
NetGameLink link;

}  // namespace

void InstallInternetPlay() { InstallInternetLink(&link); }

}  // namespace grisk
