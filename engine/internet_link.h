// What the game asks of Internet play while it runs: whether other machines
// play in it, the human's moves sent and answered, the remote seats' turns
// replayed, the chat's Send button held, the game counted in the session.
// Internet play (net/game_link.h) provides it and installs it when the
// program starts; until then, and wherever no Internet play is built in, a
// link that does nothing stands in and every game is a local one.
#pragma once

#include <QString>

namespace grisk {

class InternetLink {
public:
    virtual ~InternetLink() = default;

    // The other machines in this game (NetPeers): 0 in a local game.
    virtual int Peers() const = 0;
    // Other machines play in this game.
    bool Online() const { return Peers() != 0; }
    // This machine hosts the Internet game.
    virtual bool IsHost() const = 0;
    // At the host, the connection of the remote player in seat (1..3 as the
    // host counts them); 0 none.
    virtual int SeatConnection(int seat) const = 0;
    // The other machine's hello carried no version: it takes no reorder of
    // the hand.
    virtual bool OldPeer() const = 0;
    // The Internet game's end was announced.
    virtual bool GameEnded() const = 0;
    // The Internet game is over or was interrupted: a peer is lost, the game
    // ended, or a new game or a new seating began.
    virtual bool GameInterrupted() const = 0;

    // The human's last move (OutMoveFrom, OutMoveTo) sent to the other
    // machines, waited for until every one has answered it, a peer is lost
    // or the game ends or restarts.
    virtual void SendPlayCard() = 0;
    // A move inside the turn: the move's round, then the wait round.
    virtual void SendMove() = 0;
    // The move that ends the turn or empties the pay-off pile: the move's
    // round, then the turn's end and the okay round.
    virtual void SendTurnEnd() = 0;

    // The turn of the remote seat Pturn, replayed from its machine's lines.
    // False when the turns must stop: the Internet game was left, or a
    // saved game was sent or received meanwhile.
    virtual bool PlayRemoteTurn() = 0;

    // The end of a remote seat's turn: its machine's okay awaited, relayed
    // by a host of three or four, and answered. False when the game was
    // lost, restarted, given a new seat list or replaced by a saved game
    // meanwhile: the turn then does not pass here.
    virtual bool TakeTurnOver() = 0;

    // A remote machine's stalemate: the host decides, and this machine
    // waits for its word from now on.
    virtual void AwaitHostsDecision() = 0;

    // A computer seat's turn starts here: the kind of the last line parsed
    // is forgotten.
    virtual void ForgetLastLine() = 0;

    // The chat window's Send button: enabled (false without a chat
    // window), and enabled or disabled (nothing without one).
    virtual bool ChatSendEnabled() const = 0;
    virtual void SetChatSend(bool enabled) = 0;

    // A finished Internet game into the Internet score file: winner is ""
    // when the human won, else the winner's name.
    virtual void CountGame(const QString& winner) = 0;
};

// The installed link.
InternetLink& TheInternetLink();
// Installs link (not owned; it must outlive its use); nullptr puts back the
// link that does nothing.
void InstallInternetLink(InternetLink* link);

}  // namespace grisk
