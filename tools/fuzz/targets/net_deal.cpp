// A deal from the host as a remote player takes it: the deck (DK) and the
// first player (TR) of a host of any version, for two to four players, go
// through the deal's own set-up (SetUp: the deck read and checked, the
// pay-off piles dealt from it, the first player) and the dealing of the
// hands; or, in a game dealt here whose stock ran out, the host's deck of
// the reshuffle through the reshuffle's own steps. The cards of the table
// are counted after every movement and at the end: each card of the decks
// once, whatever the host sent.
//
// Input: a byte choosing the host's version, a byte choosing the table
// (players, this machine's seat, deal or reshuffle), then the DK payload
// up to a line feed, and the TR line's number text.
#include "engine/deal.h"
#include "engine/piles.h"
#include "engine/state.h"
#include "net/state.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_deal) {
    grisk_fuzz::Input in(input);
    const grisk_fuzz::PeerTable t = grisk_fuzz::ChoosePeerTable(in);
    const bool reshuffle = (t.choice & 0x80) != 0;
    const QString deck = QString::fromLatin1(in.takeLine());
    const QString turn = in.restAsLatin1();

    grisk_fuzz::CardWatch cards;
    grisk_fuzz::LayOutTable(t.players, t.centres);
    if (reshuffle) {
        // A game under way whose stock ran out: the cards the deal left in
        // the stock lie on the used pile, and the host's deck brings them
        // back.
        if (!SetUp() || !Deal_All()) return;
        grisk_fuzz::JoinHost(t.version, t.mySeat);
        for (int i = 1; i <= eng.StockCount; ++i)
            for (int f : {0, 1}) {
                eng.Used(f, i) = eng.Deck(f, i);
                eng.Deck(f, i) = 0;
            }
        eng.UsedCount = eng.StockCount;
        eng.StockCount = 0;
        grisk_fuzz::PeerLines host(0, {QStringLiteral("DK ") + deck});
        RESHUFFLE();
        return;
    }
    grisk_fuzz::JoinHost(t.version, t.mySeat);
    grisk_fuzz::PeerLines host(0, {QStringLiteral("DK ") + deck, QStringLiteral("TR ") + turn});
    if (SetUp()) Deal_All();
}
