/*
 * Checks that every card of the running game lies in exactly one place. TakeCardCensus walks the
 * stock, the used pile and the centre piles, then each seat through countSeat, and feeds every
 * card to a Counter. The Counter keeps each card's first spot and collects faults as text. The
 * order of the walk decides which place a duplicated card keeps. finish then reports unseen cards
 * and checks how often each of the 52 faces appears.
 */
#include "engine/card_census.h"

#include "engine/player_record.h"
#include "engine/state.h"

namespace grisk {

namespace {

// Hold piles longer than these limits are reported, and only their first 30 cards are read.
constexpr int kSeatHoldMost = 30;   // a computer seat's hold pile
constexpr int kHumanUnderTop = 30;  // the human's hold pile under its top card

class Counter {
public:
    // Index 0 is unused so that card numbers index directly: with TotalCards 104 both vectors hold
    // 105 entries.
    Counter() : census_{} {
        census_.where.assign(static_cast<std::size_t>(eng.TotalCards) + 1, CardSpot{});
        seen_.assign(census_.where.size(), 0);
    }
    // A place a pile's count takes in: it holds a card.
    void add(int card, CardPlace at, int pos) {
        if (card == 0) {
            census_.faults.push_back(QStringLiteral("%1 place %2 holds no card").arg(at.name()).arg(pos));
            return;
        }
        addIfThere(card, at, pos);
    }
    // A place that may be empty: a hand place, the top of an empty hold pile.
    void addIfThere(int card, CardPlace at, int pos) {
        if (card == 0) return;
        if (card < 1 || card > eng.TotalCards) {
            census_.faults.push_back(QStringLiteral("card number %1 in %2").arg(card).arg(at.name()));
            return;
        }
        // A card seen twice (a play caught half way) stays at the first place
        // counted: the table piles before the seats.
        if (seen_[card]++ > 0) {
            // The count has already risen, so times shows 2 for a card seen twice.
            census_.faults.push_back(QStringLiteral("card %1 in %2 and in %3")
                                         .arg(card)
                                         .arg(census_.where[card].place.name(), at.name()));
            return;
        }
        census_.where[card] = CardSpot{at, pos};
    }
    void fault(const QString& text) { census_.faults.push_back(text); }
    CardCensus finish() {
        for (int n = 1; n <= eng.TotalCards; ++n)
            if (seen_[n] == 0) census_.faults.push_back(QStringLiteral("card %1 is missing").arg(n));
        // Each card of the 52 once in every deck.
        std::vector<int> byDeckCard(53, 0);
        // Card n is face (n-1)%52+1: cards 1, 53 and 105 are all face 1. A card seen twice still
        // adds one, so a duplicate shows only in the faults above.
        for (int n = 1; n <= eng.TotalCards; ++n)
            if (seen_[n] > 0) byDeckCard[(n - 1) % 52 + 1] += 1;
        for (int d = 1; d <= 52; ++d)
            if (byDeckCard[d] != eng.NumPlayers)
                census_.faults.push_back(QStringLiteral("deck card %1 is there %2 times").arg(d).arg(byDeckCard[d]));
        // seen_ is moved out, so finish is meant to be called once.
        census_.times = std::move(seen_);
        return std::move(census_);
    }

private:
    CardCensus census_;
    std::vector<int> seen_;
};

void countSeat(Counter& n, int seat) {
    using K = CardPlace::Kind;
    // Seat 1 reads the human's arrays, and its hold-pile tops sit in slots 7..10.
    if (seat == 1) {
        for (int i = 1; i <= eng.SideCount; ++i) n.add(eng.PlayerSide(0, i), {K::Side, 1, 0}, i);
        for (int s = 2; s <= 6; ++s) n.addIfThere(eng.PlayerSlots(0, s), {K::Hand, 1, 0}, s);
        for (int p = 1; p <= 4; ++p) {
            // With 3 cards under the top, those cards take positions 1..3 and the top, which must
            // then be there, takes 4. An empty pile's top slot may be empty.
            const int under = eng.PlayerHoldCount(p);
            if (under > kHumanUnderTop)
                n.fault(QStringLiteral("seat 1 hold pile %1 holds %2 cards under its top").arg(p).arg(under));
            for (int d = 1; d <= std::min(under, 30); ++d) n.add(eng.PlayerHold(0, p, d), {K::Hold, 1, p}, d);
            // The top stands in its slot; a pile with cards under it has one.
            if (under > 0)
                n.add(eng.PlayerSlots(0, p + 6), {K::Hold, 1, p}, under + 1);
            else
                n.addIfThere(eng.PlayerSlots(0, p + 6), {K::Hold, 1, p}, under + 1);
        }
        return;
    }
    // The seat whose turn is being played keeps its cards in the Opp variables; any other seat is
    // read from its record.
    const bool loaded = seat == eng.LiveSeat;
    const PlayerRecord& r = SeatRecord(seat);
    const int side = loaded ? eng.OppSideCount : r.RecSideCount;
    for (int i = 1; i <= side; ++i) n.add(loaded ? eng.OppSide(0, i) : r.Side(0, i), {K::Side, seat, 0}, i);
    for (int s = 2; s <= 6; ++s) n.addIfThere(loaded ? eng.OppSlots(0, s) : r.Slots(0, s), {K::Hand, seat, 0}, s);
    for (int p = 1; p <= 4; ++p) {
        // A computer seat's hold pile has no separate top slot: column 1 of its hold table gives
        // the pile's length.
        const int count = loaded ? eng.OppHoldTable(p, 1) : r.HoldTable(p, 1);
        if (count > kSeatHoldMost)
            n.fault(QStringLiteral("seat %1 hold pile %2 holds %3 cards").arg(seat).arg(p).arg(count));
        for (int d = 1; d <= std::min(count, 30); ++d)
            n.add(loaded ? eng.OppHold(0, p, d) : r.Hold(0, p, d), {K::Hold, seat, p}, d);
    }
}

}  // namespace

QString CardPlace::name() const {
    switch (kind) {
    case Stock: return QStringLiteral("stock");
    case Used: return QStringLiteral("used");
    case Centre: return QStringLiteral("centre%1").arg(seat);
    case Side: return QStringLiteral("side%1").arg(seat);
    case Hand: return QStringLiteral("hand%1").arg(seat);
    case Hold: return QStringLiteral("hold%1.%2").arg(seat).arg(pile);
    case None: break;
    }
    // None, and any value the switch does not name, reads as "box".
    return QStringLiteral("box");
}

CardCensus TakeCardCensus() {
    using K = CardPlace::Kind;
    Counter n;
    // Stock first, so a card found here and again later keeps its stock spot.
    for (int i = 1; i <= eng.StockCount; ++i) n.add(eng.Deck(0, i), {K::Stock, 0, 0}, i);
    for (int i = 1; i <= eng.UsedCount; ++i) n.add(eng.Used(0, i), {K::Used, 0, 0}, i);
    for (int c = 1; c <= eng.NumCenters; ++c)
        for (int k = 1; k <= eng.CenterCount(c); ++k) n.add(eng.CenterPile(0, c, k), {K::Centre, c, 0}, k);
    for (int seat = 1; seat <= eng.NumPlayers; ++seat) countSeat(n, seat);
    return n.finish();
}

}  // namespace grisk
