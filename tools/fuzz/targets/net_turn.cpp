// Another machine's turn replayed on this one: a dealt game whose seat on
// turn is played at another machine, and that machine's lines (PC moves,
// WT, OK, and whatever else it sends) arriving one at a time while the turn
// cycle waits for them. Every move goes through the remote turn's checks
// and the engine's own pile procedures; a move that does not fit ends the
// connection. The cards of the table are counted after the deal, after
// every movement of the turn and at its end: each card once, whatever the
// lines did.
//
// Input: a byte choosing the peer's version, a byte choosing the table
// (players, this machine as host or remote player, the seat on turn), then
// the peer's lines.
#include "engine/deal.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "net/state.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_turn) {
    grisk_fuzz::Input in(input);
    const grisk_fuzz::PeerTable t = grisk_fuzz::ChoosePeerTable(in);
    const bool host = (t.choice & 0x10) != 0;
    const int seat = 1 + t.mySeat;
    const QStringList lines = in.restAsLatin1().split(QLatin1Char('\n'));

    grisk_fuzz::CardWatch cards;
    grisk_fuzz::LayOutTable(t.players, t.centres);
    // A game dealt here, then played over the connection.
    if (!SetUp() || !Deal_All()) return;
    if (host)
        grisk_fuzz::HostPeers(t.version, t.players - 1);
    else
        grisk_fuzz::JoinHost(t.version);
    eng.Pturn = seat;
    grisk_fuzz::PeerLines peer(host ? seat - 1 : 0, lines);
    ComputerTurn();
}
