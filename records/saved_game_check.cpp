// Whether a saved-game record holds a game that can be put on the table:
// every count and card number it will be read by lies within the table it
// describes, every card of the game lies there the right number of times,
// and its house rules are ones the rules dialog offers. Nothing of a record
// is taken before it has passed.
#include <algorithm>
#include <array>

#include "engine/cards.h"
#include "engine/rules.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"

namespace grisk {

namespace {

constexpr int kSidePlaces = 26;
constexpr int kHoldDepth = 30;
constexpr int kCentreDepth = 12;
constexpr int kHandPlaces = 5;

bool within(int v, int low, int high) { return v >= low && v <= high; }

// A card pair: a card number of the table's decks (0 none) and a rank.
bool cardFits(int number, int rank, int total) { return within(number, 0, total) && within(rank, 0, kKing); }

// The piles of one seat (1 the human): pay-off pile, slots, hold piles,
// and the counts that say how far they are read.
bool seatFits(const SavedGameRecord& r, int seat, int total) {
    for (int i = 1; i <= kSidePlaces; ++i)
        if (!cardFits(r.Side(0, i, seat), r.Side(1, i, seat), total)) return false;
    for (int s = 1; s <= 10; ++s)
        if (!cardFits(r.Slots(0, s, seat), r.Slots(1, s, seat), total)) return false;
    const int j = seat - 2;
    for (int p = 1; p <= 4; ++p) {
        const int count = seat == 1 ? r.PlayerHoldCount(p) : r.SeatHoldCount(j, p);
        if (!within(count, 0, kHoldDepth)) return false;
        for (int d = 1; d <= kHoldDepth; ++d) {
            const bool fits = seat == 1 ? cardFits(r.PlayerHold(0, p, d), r.PlayerHold(1, p, d), total)
                                        : cardFits(r.SeatHold(j, p, d), r.SeatHold(j + 3, p, d), total);
            if (!fits) return false;
        }
    }
    return seat == 1 || within(r.SeatSideCount(seat), 0, kSidePlaces);
}

// The cards the restore puts on the table, counted as cards of the deck:
// every one of the 52 once per deck (a game dealt here numbers the decks
// on, one after the other; one received from another program may repeat
// 1..52 in every deck), or, in a game dealt by the oldest Internet hosts,
// which number the cards by their ranks alone, every rank four times per
// deck. Every card carries its own rank.
class CardCount {
public:
    explicit CardCount(int decks) : decks_(decks) {}

    void add(int number, int rank) {
        int card = number;  // becomes the card of the deck, 1..52
        if (number < 1 || rank != CardRank(card)) {
            bad_ = true;
            return;
        }
        seen_[static_cast<std::size_t>(card)] += 1;
        highest_ = std::max(highest_, number);
    }
    // A hand place may be empty.
    void addIfThere(int number, int rank) {
        if (number != 0 || rank != 0) add(number, rank);
    }

    bool whole() const {
        if (bad_) return false;
        const bool byRank = highest_ <= kKing;
        const int kinds = byRank ? kKing : kDeckCards;
        const int each = byRank ? kSuits * decks_ : decks_;
        for (int n = 1; n <= kinds; ++n)
            if (seen_[static_cast<std::size_t>(n)] != each) return false;
        return true;
    }

private:
    static constexpr int kDeckCards = 52;
    static constexpr int kSuits = 4;
    int decks_;
    std::array<int, kDeckCards + 1> seen_{};
    int highest_ = 0;
    bool bad_ = false;
};

// The human's piles: the pay-off pile up to its count, the hand, and the
// hold piles, whose tops stand in the slots only.
void countHuman(const SavedGameRecord& r, CardCount& cards) {
    for (int i = 1; i <= r.SideCount; ++i) cards.add(r.Side(0, i, 1), r.Side(1, i, 1));
    for (int s = 2; s <= 6; ++s) cards.addIfThere(r.Slots(0, s, 1), r.Slots(1, s, 1));
    for (int p = 1; p <= 4; ++p) {
        for (int d = 1; d <= r.PlayerHoldCount(p); ++d) cards.add(r.PlayerHold(0, p, d), r.PlayerHold(1, p, d));
        cards.addIfThere(r.Slots(0, 6 + p, 1), r.Slots(1, 6 + p, 1));
    }
}

// Another seat's piles, each up to its count (the slots of the tops only
// show them).
void countSeat(const SavedGameRecord& r, int seat, CardCount& cards) {
    const int j = seat - 2;
    for (int i = 1; i <= r.SeatSideCount(seat); ++i) cards.add(r.Side(0, i, seat), r.Side(1, i, seat));
    for (int s = 2; s <= 6; ++s) cards.addIfThere(r.Slots(0, s, seat), r.Slots(1, s, seat));
    for (int p = 1; p <= 4; ++p)
        for (int d = 1; d <= r.SeatHoldCount(j, p); ++d) cards.add(r.SeatHold(j, p, d), r.SeatHold(j + 3, p, d));
}

bool holdsEveryCard(const SavedGameRecord& r) {
    CardCount cards(r.NumPlayers);
    for (int i = 1; i <= r.StockCount; ++i) cards.add(r.Deck(0, i), r.Deck(1, i));
    for (int i = 1; i <= r.UsedCount; ++i) cards.add(r.Used(0, i), r.Used(1, i));
    for (int c = 1; c <= r.NumCenters; ++c)
        for (int k = 1; k <= r.CenterCount(c); ++k) cards.add(r.CenterPile(0, c, k), r.CenterPile(1, c, k));
    countHuman(r, cards);
    for (int seat = 2; seat <= r.NumPlayers; ++seat) countSeat(r, seat, cards);
    return cards.whole();
}

// The rules the game goes on by: a pay-off size and forced cards the rules
// dialog offers (a stored pay-off setting of 0 is read as 20 cards), and
// four centre piles when more than two play.
bool rulesOffered(const SavedGameRecord& r) {
    return (r.SideOption == 0 || IsOfferedSideOption(r.SideOption)) && IsOfferedForcedCards(r.ForcedCards) &&
           (r.NumPlayers == 2 || r.NumCenters == 4);
}

}  // namespace

bool HoldsGame(const SavedGameRecord& r) { return r.Pturn != 0; }

bool PlayableSavedGame(const SavedGameRecord& r) {
    if (!within(r.NumPlayers, 2, 4) || !within(r.NumCenters, 3, 4) || !within(r.Pturn, 1, r.NumPlayers))
        return false;
    const int total = 52 * r.NumPlayers;
    const int counts[][3] = {{r.StockCount, 0, total},       {r.UsedCount, 0, total},
                             {r.SideCount, 0, kSidePlaces},  {r.OppSideCount, 0, kSidePlaces},
                             {r.HandCount, 0, kHandPlaces}};
    for (const auto& c : counts)
        if (!within(c[0], c[1], c[2])) return false;
    for (int i = 1; i <= total; ++i)
        if (!cardFits(r.Deck(0, i), r.Deck(1, i), total) || !cardFits(r.Used(0, i), r.Used(1, i), total))
            return false;
    for (int c = 1; c <= r.NumCenters; ++c) {
        if (!within(r.CenterCount(c), 0, kCentreDepth)) return false;
        for (int k = 1; k <= kCentreDepth; ++k)
            if (!cardFits(r.CenterPile(0, c, k), r.CenterPile(1, c, k), total)) return false;
    }
    for (int seat = 1; seat <= r.NumPlayers; ++seat)
        if (!seatFits(r, seat, total)) return false;
    return rulesOffered(r) && holdsEveryCard(r);
}

}  // namespace grisk
