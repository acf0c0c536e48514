/*
 * Writes a game's card movements by comparing each card's place with the one it had at the
 * previous look. header writes the game's line and resets that memory so every card starts in the
 * default spot. look writes nothing until header has sized that memory.
 */
#include "trace.h"

#include <algorithm>

#include "engine/state.h"

using namespace grisk;

namespace sim {

void Tracer::header(const std::vector<int>& levels) {
    if (!out_) return;
    std::fprintf(out_, "GAME %d players=%d centres=%d side=%d forced=%d nowildace=%d levels=", game_, eng.NumPlayers,
                 eng.NumCenters, eng.SideOption, eng.ForcedCards, eng.NoWildAce ? 1 : 0);
    for (std::size_t i = 0; i < levels.size(); ++i) std::fprintf(out_, "%s%d", i ? "," : "", levels[i]);
    std::fputc('\n', out_);
    // Cards count from 1 to TotalCards; entry 0 is unused.
    last_.assign(static_cast<std::size_t>(eng.TotalCards) + 1, CardSpot{});
    turn_ = 0;
    seat_ = 0;
}

void Tracer::look() {
    if (!out_) return;
    // A Pturn outside 1..4 is written as seat 0.
    const int seat = eng.Pturn >= 1 && eng.Pturn <= 4 ? eng.Pturn : 0;
    const CardCensus now = TakeCardCensus();
    struct Move {
        int card;
        CardSpot from, to;
    };
    std::vector<Move> moves;
    for (std::size_t n = 1; n < now.where.size() && n < last_.size(); ++n) {
        const CardSpot& to = now.where[n];
        if (to.place.kind == CardPlace::None) continue;  // not counted this time (a play half done)
        if (!(to.place == last_[n].place)) moves.push_back({static_cast<int>(n), last_[n], to});
        last_[n] = to;
    }
    // The order the cards arrived in: the lower place in its pile first.
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.to.pos < b.to.pos; });
    // The turn count moves only when cards move under a new seat, so a seat change with no
    // movement is not counted.
    if (!moves.empty() && seat != seat_) {
        seat_ = seat;
        ++turn_;
    }
    for (const Move& m : moves)
        std::fprintf(out_, "%d %d %d %s %s %d\n", game_, turn_, seat_, qPrintable(m.from.place.name()),
                     qPrintable(m.to.place.name()), m.card);
}

}  // namespace sim
