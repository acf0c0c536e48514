// What the peer-line targets need of a running program: a table laid out as
// start-up lays it out, this machine joined to a host or hosting peers (the
// state the handshake leaves; no real socket, so what this machine sends
// goes nowhere), and a peer whose lines arrive one at a time while the
// program waits, as they come over a connection.
#pragma once

#include <QObject>
#include <QStringList>

#include "tools/fuzz/fuzz_target.h"

namespace grisk_fuzz {

// The peer versions this program speaks with, oldest first: the gates of
// the protocol lie between them.
const QStringList& PeerVersions();

// A peer's version and the table of an Internet game with it, from an
// input's first two bytes: the version, then the table byte, whose low bits
// give the players (two with a peer of "74" or below, which plays two
// only) and this machine's seat among them; the table byte's other bits are
// the target's own choices.
struct PeerTable {
    QString version;
    int players = 2;
    int centres = 3;
    int mySeat = 1;  // a remote player's host seat - 1 (1..players - 1)
    int choice = 0;  // the table byte
};
PeerTable ChoosePeerTable(Input& in);

// The table for players and centres (the pile pictures, shapes and layout
// that start-up makes), with no game on it.
void LayOutTable(int players, int centres);

// This machine as a remote player whose host speaks version and seats it at
// host seat mySeat + 1 (its hello and names exchanged).
void JoinHost(const QString& version, int mySeat = 1);
// This machine as the host of peers remote players of version (connections
// 1..peers, their hello and names exchanged), seated in order.
void HostPeers(const QString& version, int peers);

// A check of a target failed: the run ends as at a crash, with what went
// wrong on the error output.
[[noreturn]] void Finding(const QString& what);

// Counts the cards of the table: each card of the decks lies exactly once
// (engine/card_census.h). When they do not, the run ends as at a crash,
// with `when` and what is wrong on the error output. A table with no game
// on it (none dealt yet, or cleared at a game's end: no seat on turn and no
// pay-off pile of this machine's player) is not counted.
//
// The cards a remote player takes from a host above "74" (a deal, a
// reshuffle, a game restored) keep their numbers reduced to 1..52, as that
// protocol has them: the same number then lies once in every deck, and on
// such a table each card of the 52 is counted once per deck instead. A host
// "40" numbers its cards by their ranks: a remote player of one has no card
// numbers to count. JoinHost sets the numbering by the host's version; each
// CardWatch starts with cards numbered as this machine numbers them.
void CountCards(const char* when);
// Every input starts with the cards numbered as this machine numbers them.
void CountOwnNumbers();

// While one lives, the cards are counted after every movement the game
// tells of (a card dealt, played, a centre pile cleared, the used pile
// reshuffled, a discard; see engine/turn_cycle.h), before each line of
// PeerLines is taken, and once more when it goes.
class CardWatch {
public:
    CardWatch();
    ~CardWatch();
    CardWatch(const CardWatch&) = delete;
    CardWatch& operator=(const CardWatch&) = delete;
};

// Lines that arrive on connection slot one at a time, each when the program
// lets events run (inside its waits) and takes a connection's events (not
// while another machine's move goes on the table); once they are all taken
// the connection closes, so that no wait is left waiting.
class PeerLines : public QObject {
public:
    PeerLines(int slot, QStringList lines);
    ~PeerLines() override;

protected:
    void timerEvent(QTimerEvent*) override;

private:
    int slot_;
    QStringList lines_;
    int timer_ = 0;
};

}  // namespace grisk_fuzz
