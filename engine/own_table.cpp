/*
 * Copies the table counts and house rules into an OwnTable and later restores them once, with the
 * kept flag marking whether a restore is still due.
 */
#include "engine/own_table.h"

#include "engine/state.h"

namespace grisk {

OwnTable KeepOwnTable() {
    return OwnTable{true, eng.NumPlayers, eng.NumCenters, eng.SideOption,
                    eng.ForcedCards, eng.NoWildAce, eng.DecksSeparate};
}

bool PutOwnTableBack(OwnTable& own, const std::function<void(int players, int centres)>& layTable) {
    if (!own.kept) return false;
    // Cleared first, so a second call returns false and changes nothing.
    own.kept = false;
    eng.SideOption = own.sideOption;
    eng.ForcedCards = own.forcedCards;
    eng.NoWildAce = own.noWildAce;
    eng.DecksSeparate = own.decksSeparate;
    // The keeper never writes NumPlayers or NumCenters itself. It calls layTable only when a count
    // differs, for example kept 4 players and now 2 gives layTable(4, centres).
    if (eng.NumPlayers != own.players || eng.NumCenters != own.centres) layTable(own.players, own.centres);
    return true;
}

}  // namespace grisk
