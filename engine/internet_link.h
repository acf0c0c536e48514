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
    // A peer of the Internet game was lost.
    virtual bool PeerLost() const = 0;
    // Other machines play in this game and this machine joined it as a
    // client: not its host, and no failed attempt to connect or host stands.
    virtual bool IsClient() const = 0;
    // The host's player name, and this machine's seat as the host counts
    // them (a client's).
    virtual QString HostName() const = 0;
    virtual int MySeat() const = 0;
    // A saved game the host sent waits for the Deal button.
    virtual bool SavedGameReceived() const = 0;
    // Whether a saved game of that many players and centre piles may be
    // played with the connected machines; else a box says why.
    virtual bool CanPlaySavedGame(int players, int centres) = 0;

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

    // The table was cleared for a new game: the peer's peek is forgotten.
    virtual void TableCleared() = 0;

    // The start of a game. The host's new game: the "GS" sent to every peer
    // (its answers awaited by AwaitDealButtons: false when the game cannot
    // start). A client's Deal button answers the host's new game ("GS") or
    // saved game ("RC"; a newer host then sends its resume, awaited here):
    // Resumed when that resume came, Ended when the wait ended otherwise.
    virtual void AnnounceNewGame() = 0;
    virtual bool AwaitDealButtons() = 0;
    enum class HostsGame { Answered, Resumed, Ended };
    virtual HostsGame AnswerHostsGame() = 0;
    // A received saved game goes on: it no longer waits.
    virtual void SavedGameResumes() = 0;

    // The deal. DealBegins: a local game's pace goes back to this machine's
    // own, and what was received before is forgotten but at a client. The
    // host sends the deck with its rules and then the first player, a client
    // takes them (the host's rules replace its own); each false when the game
    // cannot go on (the wait ended, or the host's cards were damaged: the
    // connection is then closed and the player told).
    virtual void DealBegins() = 0;
    virtual bool SendDeck() = 0;
    virtual bool TakeDeck() = 0;
    virtual bool TakeFirstPlayer() = 0;
    virtual bool SendFirstPlayer() = 0;

    // A reshuffle. The host sends its new stock (positions 1..StockCount)
    // and waits until every peer has answered. A client waits for the host's
    // stock of `size` cards and reads it into stock positions 1..size, the
    // stock's count left as it is (the cards are still the used pile's):
    // Ended, with the stock untouched, when the wait ended early (a
    // stalemate given up, a peer lost, the game ended or restarted);
    // Damaged, with the stock untouched, when the line was not a stock of
    // that size. Once the stock has taken the cards in, AnswerStock answers
    // the host.
    virtual void SendStock() = 0;
    enum class HostStock { Taken, Ended, Damaged };
    virtual HostStock TakeStock(int size) = 0;
    virtual void AnswerStock() = 0;
    // Cards from the host that cannot be played: the connection to the host
    // is closed at once and the player told with text.
    virtual void RefuseHostCards(const QString& text) = 0;

    // A stalemate. The host tells every peer that the cards are reshuffled;
    // a client waits for the host's decision: 1 the host reshuffles, 0 it
    // started a new game, -1 the wait ended otherwise.
    virtual void SendStalemateRecovery() = 0;
    virtual int AwaitStalemateDecision() = 0;

    // The chat window's Send button: enabled (false without a chat
    // window), and enabled or disabled (nothing without one).
    virtual bool ChatSendEnabled() const = 0;
    virtual void SetChatSend(bool enabled) = 0;

    // A finished Internet game counted in the session and the Internet score
    // file: winner is "" when the human won, else the winner's name. Returns
    // the session's totals as the player reads them.
    virtual QString CountGame(const QString& winner) = 0;
    // A client waits for the host's next game, the session's end or a lost
    // peer; false when the program is closing. A session lost meanwhile
    // still counts as online until the game's end has run
    // (GameEndReleased).
    virtual bool AwaitHostsNextGame() = 0;
    virtual void GameEndReleased() = 0;
};

// The installed link.
InternetLink& TheInternetLink();
// Installs link (not owned; it must outlive its use); nullptr puts back the
// link that does nothing.
void InstallInternetLink(InternetLink* link);

}  // namespace grisk
