// A deal from the host as a remote player takes it: the deck (DK) and the
// first player (TR) of a host of any version, for two to four players, go
// through the deal's own set-up (SetUp: the deck read and checked, the
// pay-off piles dealt from it, the first player) and the dealing of the
// hands; or the deck of a reshuffle through its own taking.
//
// Input: a byte choosing the host's version, a byte choosing the table
// (players, this machine's seat, deal or reshuffle), then the DK payload
// up to a line feed, and the TR line's number text.
#include <algorithm>

#include "engine/deal.h"
#include "engine/state.h"
#include "net/deck_exchange.h"
#include "net/state.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_deal) {
    grisk_fuzz::Input in(input);
    const grisk_fuzz::PeerTable t = grisk_fuzz::ChoosePeerTable(in);
    const int table = t.choice;
    const bool reshuffle = (table & 0x80) != 0;
    const QString deck = QString::fromLatin1(in.takeLine());
    const QString turn = in.restAsLatin1();

    grisk_fuzz::LayOutTable(t.players, t.centres);
    grisk_fuzz::JoinHost(t.version, t.mySeat);
    if (reshuffle) {
        // A game under way whose stock ran out: the used pile's cards come
        // back, as many as the host sends (or as the choice says).
        const int sent = static_cast<int>(deck.count(QLatin1Char('#')));
        const int size = (table & 0x40) != 0 || sent < 1 ? 1 + table % eng.TotalCards : std::min(sent, eng.TotalCards);
        grisk_fuzz::PeerLines host(0, {QStringLiteral("DK ") + deck});
        if (TakeStockFromHost(size) == HostStock::Taken) AnswerHostStock();
        return;
    }
    grisk_fuzz::PeerLines host(0, {QStringLiteral("DK ") + deck, QStringLiteral("TR ") + turn});
    if (SetUp()) Deal_All();
}
