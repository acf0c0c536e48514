// The send-and-wait rounds of an Internet game and the lines its waits
// look for. A round ends on the answer of each connection it awaits, never
// on the kind of the last line read: the next player's first move may come
// in the same read as its answer. A line the game waits for (the host's
// deck, first player and resume; the "WT" and "OK" of the player on turn)
// is kept until the game takes it, however many lines follow it.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

namespace grisk {

// A round begins: the bare answers of kind are awaited from every player
// connected (on a host each connection done with its handshake but
// exceptSlot, the mover whose line is relayed; on a remote machine its
// host). NetAnswers starts at 1.
void NetBeginAnswerRound(int kind, int exceptSlot = -1);
// Every connection the running round awaits, and still connected, has
// answered.
bool NetEveryPeerAnswered();
// Waits until every answer of the running round has come, then ends the
// round: true; false when the wait ended otherwise (a peer lost, the game
// ended, no peers left, the program closing, or NetState one of
// alsoLeaveOn).
bool NetAwaitAnswers(std::initializer_list<int> alsoLeaveOn = {});
// The round of a line sent to every other machine (NetSendToPeers) and
// its answers awaited.
bool NetSendAndAwait(const QString& line, int answerKind, std::initializer_list<int> alsoLeaveOn = {});
// The dispatcher's part: true when the line from slot answers the running
// round (it is then counted).
bool NetTakeAnswer(int slot, int kind, const QString& line);
// Connection slot is new (or gone): nothing of it is awaited or kept.
void NetForgetAnswers(int slot);

// A line the game waits for has come (the dispatcher keeps it).
void NetKeepLine(int kind);
// Whether a line of kind is kept; NetTakeLine takes it.
bool NetLineKept(int kind);
bool NetTakeLine(int kind);
// A new game, an ended game, a saved game or new seats: no line is kept.
void NetForgetLines();
// Waits until a line of kind is kept and takes it: true; false when the
// wait ended otherwise (as NetAwaitAnswers, or when leave() holds).
bool NetAwaitLine(int kind, const std::function<bool()>& leave, std::initializer_list<int> alsoLeaveOn = {});

// Nobody is dropped for being slow in a game: once a round has waited the
// answer limit for an answer, the table's status names whom it waits for
// and F11 ends that connection. Run by the waits with the clock's time.
void NetCheckOverdueAnswers(double now);
// The answer limit in seconds (two minutes; GRISK_NET_ANSWER_SECONDS sets
// another, for trying it out).
double NetAnswerLimit();
// F11 on a host whose round waits past the limit for one of several
// players: asks, and ends that player's connection only. False when no
// such wait runs (F11 then ends the Internet game as always).
bool NetEndOverdueConnection();

}  // namespace grisk
