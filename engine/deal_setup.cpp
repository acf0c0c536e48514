// The set-up of a deal: the stock, the pay-off piles, the first player and,
// in an Internet game, the exchange of the deck and the first player.
#include <algorithm>

#include "engine/cards.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/internet_link.h"
#include "engine/player_record.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/vb.h"
#include "records/state.h"

namespace grisk {

namespace {

bool isRemote() { return TheInternetLink().Online() && !TheInternetLink().IsHost(); }
bool isHost() { return TheInternetLink().Online() && TheInternetLink().IsHost(); }

// Card i at stock position i with its rank, then the shuffle: all decks as
// one pack, or each player's deck within its own 52 positions.
void buildAndShuffleStock() {
    for (int i = 1; i <= eng.TotalCards; ++i) {
        eng.Deck(0, i) = i;
        eng.Deck(1, i) = (i - 1) % 13 + 1;
    }
    if (!eng.DecksSeparate) {
        eng.StockCount = eng.TotalCards;
        ShuffleDeck(1, eng.TotalCards);
    } else {
        eng.StockCount = 52;
        for (int k = 1; k <= eng.NumPlayers; ++k) ShuffleDeck(52 * (k - 1) + 1, 52 * k, 52 * (k - 1));
    }
    eng.StockCount = eng.TotalCards;
}

// SideOption + 1 rounds from the top of the stock, one card a round to each
// host seat in turn.
void dealPayOffPiles() {
    eng.SideCount = 0;
    eng.OppSideCount = 0;
    // Each pile counts the cards dealt to it so far (a pile of the game
    // before lies in the same places until it is dealt over).
    for (int seat = 2; seat <= eng.NumPlayers; ++seat) SeatRecord(seat).RecSideCount = 0;
    const int last = eng.TotalCards - eng.SideOption * eng.NumPlayers;
    for (int x = eng.TotalCards; x >= last; x -= eng.NumPlayers) {
        eng.OppSideCount += 1;
        for (int h = 1; h <= eng.NumPlayers; ++h) {
            const int seat = LocalSeatOfHostSeat(h);
            const int pos = x - (h - 1);
            // A pile counts a card once it lies there: the seats before this
            // player's in the round take theirs first.
            if (seat == 1)
                eng.SideCount = eng.OppSideCount;
            else
                SeatRecord(seat).RecSideCount = eng.OppSideCount;
            for (int f = 0; f <= 1; ++f) {
                if (seat == 1)
                    eng.PlayerSide(f, eng.SideCount) = eng.Deck(f, pos);
                else
                    SeatRecord(seat).Side(f, eng.OppSideCount) = eng.Deck(f, pos);
                eng.Deck(f, pos) = 0;
            }
            // The stock's top is the position just dealt.
            eng.StockCount = pos - 1;
            NoteCardsMoved();
        }
    }
    eng.StockCount = eng.TotalCards - (eng.SideOption + 1) * eng.NumPlayers;
    for (int f = 0; f <= 1; ++f) {
        eng.PlayerSlots(f, 1) = eng.PlayerSide(f, eng.SideCount);
        for (int seat = 2; seat <= eng.NumPlayers; ++seat) {
            PlayerRecord& rec = SeatRecord(seat);
            rec.Slots(f, 1) = rec.Side(f, rec.RecSideCount);
        }
    }
}

}  // namespace

int LocalSeatOfHostSeat(int h, int mySeat, int players) {
    if (players == 2) return h == 1 ? 2 : 1;
    return ((h - 1 - mySeat) % players + players) % players + 1;
}

int LocalSeatOfHostSeat(int h) {
    if (!isRemote()) return h;
    return LocalSeatOfHostSeat(h, TheInternetLink().MySeat(), eng.NumPlayers);
}

std::vector<int> DealOrder() {
    std::vector<int> order;
    for (int h = 1; h <= eng.NumPlayers; ++h) order.push_back(LocalSeatOfHostSeat(h));
    return order;
}

void PturnCalculate() {
    if (eng.Pturn < 1 || eng.Pturn > eng.NumPlayers) return;
    eng.Pturn = LocalSeatOfHostSeat(eng.Pturn);
}

void WhosOnFirst() {
    int s = eng.Pturn;
    for (int k = 1; k <= eng.NumPlayers; ++k) {
        eng.SeatOrder(k) = s;
        s = s + 1;
        if (s > eng.NumPlayers) s = 1;
    }
    eng.TurnIndex = 1;
    eng.Pturn = eng.SeatOrder(1);
}

FirstPlayer ChooseFirstPlayer(const std::array<int, 4>& topRanks, int players) {
    struct Entry {
        int rank;
        int seat;
    };
    std::array<Entry, 4> table{};
    for (int s = 1; s <= 4; ++s) table[static_cast<std::size_t>(s - 1)] = {s <= players ? topRanks[static_cast<std::size_t>(s - 1)] : 0, s};
    // Highest first; equal ranks stay in seat order.
    std::stable_sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return a.rank > b.rank; });
    int same = 0;
    while (same < 3 && table[static_cast<std::size_t>(same)].rank == table[static_cast<std::size_t>(same) + 1].rank) ++same;
    FirstPlayer first;
    if (same > 0) {
        first.tieCount = same + 1;
        first.seat = table[static_cast<std::size_t>(vb::Rnd() * first.tieCount)].seat;
    } else {
        first.seat = table[0].seat;
    }
    return first;
}

void ResetTableDisplay() {
    eng.SideShape = 25 - eng.SideOption;
    eng.OppSideShape = 50 - eng.SideOption;
    eng.Pturn = 0;
    eng.SideCount = 0;
    eng.OppSideCount = 0;
    eng.HandCount = 5;
    eng.UsedCount = 0;
    TheInternetLink().TableCleared();

    recs.NudgeCount.clear();
    eng.OppHoldTable.clear();
    eng.PlayerHoldCount.clear();
    eng.OppHold.clear();
    eng.PlayerHold.clear();
    eng.OppSide.clear();
    eng.PlayerSide.clear();
    eng.PlayerSlots.clear();
    eng.OppSlots.clear();
    eng.CenterPile.redim({{0, 1}, {0, eng.NumCenters}, {0, 12}});
    eng.CenterCount.redim({{0, eng.NumCenters}});
    eng.Deck.redim({{0, 2}, {0, eng.TotalCards}});
    eng.Used.redim({{0, 1}, {0, eng.TotalCards}});

    ClearPlayerRecords();

    const bool keepRuns = eng.KeyRestartTurn || eng.UndoRequested || eng.ReplayMode;
    for (int row = 1; row <= 4; ++row) {
        if (keepRuns && row != 1 && !(row == 3 && eng.ReplayMode)) continue;
        for (int col = 0; col <= 5; ++col) recs.BestRun(row, col) = 0;
    }

    // An undo keeps the counter's count and the peek.
    if (!eng.UndoRequested) {
        eng.CounterUsed = false;
        eng.Peeking = false;
    }
    TheDisplay().ResetTablePictures();
}

bool SetUp() {
    eng.GameBusy = true;
    if (isRemote()) ResetTableDisplay();
    InternetLink& net = TheInternetLink();
    net.DealBegins();

    if (!isRemote()) buildAndShuffleStock();
    NoteCardsMoved();  // the stock in its new order
    if (isHost() && !net.SendDeck()) return false;
    if (isRemote() && !net.TakeDeck()) return false;

    if (net.Online()) ShowRulesSummary();
    eng.Player2.RecSideShape = 50 - eng.SideOption;
    eng.Player2.RecSideCount = eng.SideOption + 1;
    if (eng.NumPlayers >= 3) {
        eng.Player3.RecSideShape = 75 - eng.SideOption;
        eng.Player3.RecSideCount = eng.SideOption + 1;
    }
    if (eng.NumPlayers == 4) {
        eng.Player4.RecSideShape = 100 - eng.SideOption;
        eng.Player4.RecSideCount = eng.SideOption + 1;
    }
    if (eng.DeveloperMode) TheDisplay().DebugShowDeck();

    dealPayOffPiles();

    std::array<int, 4> tops{eng.PlayerSlots(1, 1), 0, 0, 0};
    for (int seat = 2; seat <= eng.NumPlayers; ++seat) tops[static_cast<std::size_t>(seat - 1)] = SeatRecord(seat).Slots(1, 1);
    const FirstPlayer first = ChooseFirstPlayer(tops, eng.NumPlayers);
    eng.Pturn = first.seat;
    eng.TieCount = first.tieCount;

    if (isRemote() && !net.TakeFirstPlayer()) return false;
    WhosOnFirst();
    if (isHost() && !net.SendFirstPlayer()) return false;

    eng.RecountHand = 1;
    eng.TurnStart = 2;
    return true;
}

}  // namespace grisk
