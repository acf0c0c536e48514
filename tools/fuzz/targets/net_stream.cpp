// Everything one connection sends, as this machine receives it: the bytes
// split into lines at their line feeds (with the bound on a line's length),
// chat passed aside, and every line dispatched in turn by the state machine
// of an Internet game; then the connection closes. The cards of the table
// are counted after every movement (a deal, a move, a reshuffle), when the
// game is offered for saving (the peer gone) and at the end (a game
// restored).
//
// Input: a byte choosing the state (this machine hosting or joined, the
// handshake done or not, players, a game under way), a byte choosing the
// peer's version, a byte giving the size of the pieces the bytes arrive in,
// then the bytes.
#include "engine/deal.h"
#include "engine/state.h"
#include "net/dispatcher.h"
#include "net/receive.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_stream) {
    grisk_fuzz::Input in(input);
    const int state = in.byte();
    const QStringList& versions = grisk_fuzz::PeerVersions();
    const QString version = versions[in.choose(static_cast<int>(versions.size()))];
    const int piece = 1 + in.byte();
    const QString bytes = in.restAsLatin1();

    const bool host = (state & 1) != 0;
    const bool handshake = (state & 2) != 0;
    const bool dealt = (state & 4) != 0;
    const int players = version <= QLatin1String("74") ? 2 : 2 + (state >> 3) % 3;
    grisk_fuzz::CardWatch cards;
    // The game offered for saving is a game of the decks' cards.
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& box) {
        if (box.title == QLatin1String("Save Game")) grisk_fuzz::CountCards("when the game is offered for saving");
        return 0;
    });
    grisk_fuzz::LayOutTable(players, players == 2 ? 3 : 4);
    if (dealt && (!SetUp() || !Deal_All())) return;
    if (host)
        grisk_fuzz::HostPeers(version, players - 1);
    else
        grisk_fuzz::JoinHost(version, 1 + (state >> 5) % (players - 1));
    const int slot = host ? 1 + (state >> 5) % (players - 1) : 0;
    if (handshake) {
        // A connection just made: it owes its hello and its name.
        NetNewConnection(slot);
        if (host) inet.NetPeers = 99;
    }
    if (dealt) eng.Pturn = 1 + (state >> 6) % players;
    for (qsizetype at = 0; at < bytes.size() && inet.NetPeers != 0; at += piece)
        NetReceiveText(slot, bytes.mid(at, piece));
    NetConnectionLost(slot);
}
