// The per-line state machine of an Internet game, and the handshake.
#pragma once

#include <QString>

namespace grisk {

// Acts on one line that arrived on connection slot: reads it (GetNetCode),
// drops a repeat of the connection's last kind, counts answers, and acts as
// the host or as a client: the handshake (IP, NM, LO), a new game (GS), the
// deal (DK, TR), a saved game (RC), the end of a game (EG) and a player
// leaving (GO). A line of a code this program does not know is dropped and
// changes nothing; a line that breaks the framing or the fields of its
// code, or a handshake line out of its order, ends that connection
// (NetDropPeer).
void NetProcessMessage(int slot, const QString& line);

// A new connection on slot: its handshake starts afresh.
void NetNewConnection(int slot);

// Connection slot has exchanged its hello and names.
void NetHandshakeDone(int slot);

// This machine's human ends the turn with "OK": on a host the next player's
// answer lets its move come before the turn has passed here.
void NetTurnEnding();

// No turn is ending and no next player has been handed the turn: an
// Internet game that is over leaves none of it to the next.
void NetForgetTurnHandOver();

// The name of the player at the other end of connection slot, for the
// player here ("The host" or "A player joining this game" before names
// are known).
QString NetPeerName(int slot);

// Connection slot has gone (its "GO", or found closed): on the host that
// player leaves the game (the others play on, or the host returns to a
// local game when none is left); on a client the Internet game ends.
void NetPeerGone(int slot);
// Ends connection slot for what it sent: a box names the peer and what was
// wrong, and the connection is handled as that peer leaving. Other
// connections, the table, the profile and the files are kept.
void NetDropPeer(int slot, const QString& what);
// Ends connection slot that has not finished its handshake in time.
void NetDropSilentPeer(int slot);
// A run-time error while a line of connection slot was taken (or, slot -1,
// while a connection was offered): the player is told, and that connection
// is ended as for a bad line. The game and the other connections go on.
void NetUnanticipatedError(int slot, int number, const QString& description);
// This machine's player ends connection slot: the peer hears "GO", and the
// connection is handled as that peer leaving.
void NetEndConnectionHere(int slot);
// The same with the box's own text and title (the dealer's cards that
// cannot be played).
void NetEndConnection(int slot, const QString& text, const QString& title);
// The name this machine knows the peer on connection slot by (on a host
// the seat's name, or "A player joining this game" before it has one).
QString NetPeerName(int slot);

// The table laid out for players and centre piles when either count
// changed (the stock and the used pile sized for their cards).
void NetSetTableCounts(int players, int centres);

// The host seats its peers without gaps and names the opponents' records.
void LoadOpponentAvatars();
// The host's notice of the player and centre counts and of its rules.
void ShowHostRules();
// While a game is under way, offers to save it; then empties the table.
void AskSaveEndedNetGame();

// The chat and peek lines ("SY", "PK"); the chat window takes them.
void NetProcessChat(int slot, const QString& line);

}  // namespace grisk
