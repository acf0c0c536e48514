// Where every card of the running game lies, read from the shared state: the
// stock, the used pile, the centre piles, the pay-off piles, the hands and
// the hold piles, each card with its place in its pile. A seat whose turn is
// being played keeps its cards in the loaded-seat variables (LiveSeat); every
// other seat's are in its record. The simulator checks every game with it,
// and the tests and fuzz targets every table they play: each card of the
// decks exactly once.
#pragma once

#include <QString>
#include <vector>

namespace grisk {

// A pile as the simulator's trace names it: "box" (a card not yet shuffled into the
// stock), "stock", "used", "centreC", "sideS", "handS" or "holdS.P".
struct CardPlace {
    enum Kind { None, Stock, Used, Centre, Side, Hand, Hold } kind = None;
    int seat = 0;  // 1..4 for side, hand and hold; the pile for a centre pile
    int pile = 0;  // hold pile 1..4
    bool operator==(const CardPlace&) const = default;
    QString name() const;
};

// A card's place and its position in the pile (1 the bottom card; a hand's
// place number).
struct CardSpot {
    CardPlace place;
    int pos = 0;
};

// The spot of each card number 1..TotalCards (index 0 unused), and what is
// wrong with the table: a card in two places or none, a card number out of
// range, a place a pile's count takes in that holds no card (only a hand
// place, or the top of an empty hold pile, may be empty), a hold pile over
// its limit.
struct CardCensus {
    std::vector<CardSpot> where;
    std::vector<QString> faults;
    // How many times each card number 1..TotalCards lies on the table
    // (index 0 unused).
    std::vector<int> times;
};

CardCensus TakeCardCensus();

}  // namespace grisk
