// A saved game sent by the host (RC) as a remote player takes it: the
// payload read whole, in the current layout or the old two-player one by
// the host's version, checked, and on this table only once it passed. The
// cards of a game restored are counted: each card of the decks once.
//
// Input: a byte choosing the host's version, a byte choosing the table
// this machine has (players, its seat), then the RC payload.
#include "net/dispatcher.h"
#include "net/recover.h"
#include "engine/state.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_recover) {
    grisk_fuzz::Input in(input);
    const grisk_fuzz::PeerTable t = grisk_fuzz::ChoosePeerTable(in);
    const QString payload = in.restAsLatin1();

    grisk_fuzz::CardWatch cards;
    grisk_fuzz::LayOutTable(t.players, t.centres);
    grisk_fuzz::JoinHost(t.version, t.mySeat);
    EngineState scratch = eng;
    ReadRecoveredGame(payload, t.version, t.mySeat, scratch);
    // The whole line as the dispatcher takes it.
    NetProcessMessage(0, QStringLiteral("RC ") + payload);
    grisk_fuzz::CountCards("after the game sent was restored");
}
