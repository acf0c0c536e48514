// The player's own table and house rules, kept while something else sets
// the table for a while (the tutorial's lessons, an Internet session's
// peers) and put back when that ends. One keeper for every such caller, so
// that each puts back the same counts and rules.
#pragma once

#include <functional>

namespace grisk {

struct OwnTable {
    bool kept = false;
    int players = 0;
    int centres = 0;
    int sideOption = 0;
    int forcedCards = 0;
    bool noWildAce = false;
    bool decksSeparate = false;
};

// The player and centre counts and the house rules in force.
OwnTable KeepOwnTable();

// When own was kept: its house rules are in force again and, when the
// table's counts differ from its own, layTable(players, centres) lays the
// table out for them (the caller's way of laying out; the keeper touches no
// window). Nothing is kept afterwards. False, doing nothing, when nothing
// was kept.
bool PutOwnTableBack(OwnTable& own, const std::function<void(int players, int centres)>& layTable);

}  // namespace grisk
