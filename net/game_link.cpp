#include "net/game_link.h"

#include "table/frm_grisk.h"
#include "engine/internet_link.h"
#include "engine/state.h"
#include "net/answer_rounds.h"
#include "net/dispatcher.h"
#include "net/frm_chat.h"
#include "net/internet_scores.h"
#include "net/move_lines.h"
#include "net/protocol.h"
#include "net/remote_turn.h"
#include "net/state.h"

namespace grisk {

namespace {

// Sends a bare line and waits until every machine has answered it; false
// when the wait ended otherwise.
bool bareRound(const char* code, int answerKind) {
    return NetSendAndAwait(QString::fromLatin1(code), answerKind, {nsGameStart, nsSeatList});
}

class NetGameLink final : public InternetLink {
public:
    int Peers() const override { return inet.NetPeers; }

    bool IsHost() const override { return inet.IsHost == 1; }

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

    void SendPlayCard() override {
        SetChatSend(false);
        vb::Control& banner = frmGrisk().Label9(0);
        banner.setCaption(QStringLiteral(" W A I T "));
        banner.setVisible(true);
        NetSendAndAwait(BuildPlayCardLine(eng.OutMoveFrom, eng.OutMoveTo), nsPlayCard, {nsGameStart, nsSeatList});
    }

    void SendMove() override {
        if (inet.NetPeers == 0) return;
        SendPlayCard();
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
        NetTurnEnding();
        if (inet.NetState != nsGone) bareRound(kOkayLine, nsOkay);
        clearWaitBanner();
    }

    bool PlayRemoteTurn() override {
        const int savedGames = inet.SavedGamesTaken;
        Opponent();
        return inet.NetPeers != 0 && inet.SavedGamesTaken == savedGames;
    }

    bool TakeTurnOver() override {
        if (!NetAwaitLine(nsOkay, RemoteTurnLeft, {nsGameStart, nsSeatList})) return false;
        return RelayAndAnswerMove(QString::fromLatin1(kOkayLine));
    }

    void AwaitHostsDecision() override { inet.NetState = nsWait; }

    void ForgetLastLine() override { inet.NetState = 0; }

    bool ChatSendEnabled() const override { return FrmChatExists() && frmChat().Command1.Enabled(); }

    void SetChatSend(bool enabled) override {
        if (FrmChatExists()) frmChat().Command1.setEnabled(enabled);
    }

    void CountGame(const QString& winner) override { Scores_Net(winner); }

private:
    void clearWaitBanner() {
        vb::Control& banner = frmGrisk().Label9(0);
        banner.setCaption(QString());
        banner.setVisible(false);
        SetChatSend(true);
    }
};

NetGameLink link;

}  // namespace

void InstallInternetPlay() { InstallInternetLink(&link); }

}  // namespace grisk
