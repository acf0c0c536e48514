#include "engine/player_record.h"

#include <algorithm>
#include <array>

#include "engine/display.h"
#include "platform/vb.h"
#include "records/state.h"
#include "engine/internet_link.h"
#include "engine/state.h"

namespace grisk {

namespace {

// One box of a record's array and the same box of the loaded seat's,
// copied whole in the direction toRecord asks for.
template <int N>
void exchangeBox(bool toRecord, vb::Array<int, N>& rec, vb::Array<int, N>& seat,
                 const std::array<int, N>& first, const std::array<int, N>& last) {
    if (toRecord)
        rec.copyBox(seat, first, last, first);
    else
        seat.copyBox(rec, first, last, first);
}

// The piles and counters that a record and the loaded seat share, copied in
// the direction toRecord asks for. Position 0 of every array is left alone.
void exchangePiles(PlayerRecord& rec, bool toRecord) {
    auto copy = [toRecord](int& recValue, int& seatValue) {
        if (toRecord)
            recValue = seatValue;
        else
            seatValue = recValue;
    };
    copy(rec.RecSideShape, eng.OppSideShape);
    copy(rec.RecSideCount, eng.OppSideCount);
    exchangeBox<2>(toRecord, rec.Side, eng.OppSide, {0, 1}, {1, 26});
    exchangeBox<2>(toRecord, rec.Slots, eng.OppSlots, {0, 1}, {1, 10});
    exchangeBox<3>(toRecord, rec.Hold, eng.OppHold, {0, 1, 1}, {1, 4, 30});
    // Columns 0 and 3 are the planner's own working values.
    exchangeBox<2>(toRecord, rec.HoldTable, eng.OppHoldTable, {1, 1}, {4, 2});
    copy(rec.WildHand, eng.OppWildHand);
    copy(rec.WildSide, eng.OppWildSide);
    // The record keeps its runs in row 1, the run table the loaded seat's in row 4.
    if (toRecord)
        rec.RecBestRun.copyBox(recs.BestRun, {4, 0}, {4, 5}, {1, 0});
    else
        recs.BestRun.copyBox(rec.RecBestRun, {1, 0}, {1, 5}, {4, 0});
}

void loadSeatExtras(const PlayerRecord& rec) {
    if (eng.Pturn != 1) {
        if (!rec.Avatar.isEmpty()) TheDisplay().ShowAvatar(rec.Avatar);
    } else if (!eng.PlayerAvatar.isEmpty() && eng.NumPlayers >= 3) {
        TheDisplay().ShowAvatar(eng.PlayerAvatar);
    } else if (!rec.Avatar.isEmpty()) {
        TheDisplay().ShowAvatar(rec.Avatar);
    }

    if (TheInternetLink().Online()) {
        // At the host the level field carries the seat's connection.
        eng.OppLevel = TheInternetLink().IsHost() ? TheInternetLink().SeatConnection(eng.Pturn - 1) : 0;
        return;
    }

    eng.OppLevel = rec.Level;
    for (int i = 0; i <= 16; ++i) eng.SoundFiles(i) = rec.Sounds(i);
    if (rec.CommentFile != QLatin1String("No Comments")) {
        eng.NoComments = false;
        for (int i = 1; i <= 33; ++i) eng.Comments(i) = rec.RecComments(i);
    } else {
        eng.NoComments = true;
    }
}

// A restart, an undo or a replay puts back a position of the same game: its
// counters go on.
bool keepsCounters() { return eng.KeyRestartTurn || eng.UndoRequested || eng.ReplayMode; }

}  // namespace

void ExchangePlayerRecord(PlayerRecord& rec, bool toRecord) {
    if (!toRecord) eng.TurnName = rec.Name;
    exchangePiles(rec, toRecord);
    if (!toRecord) loadSeatExtras(rec);
    // Stored, the record holds the seat's cards again; loaded for the
    // seat's turn, the loaded-seat variables do until it is stored.
    const bool onTurn = eng.Pturn >= 2 && eng.Pturn <= 4 && &rec == &SeatRecord(eng.Pturn);
    eng.LiveSeat = !toRecord && onTurn ? eng.Pturn : 0;
}

void ClearPlayerRecord(PlayerRecord& rec) {
    rec.Hold.clear();
    rec.HoldTable.clear();
    rec.Slots.clear();
    if (!keepsCounters()) {
        rec.RecBestRun.clear();
        rec.WildHand = 0;
        rec.WildSide = 0;
    }
}

void ClearPlayerRecords() {
    for (int seat = 2; seat <= 4; ++seat) ClearPlayerRecord(SeatRecord(seat));
    if (keepsCounters()) return;
    eng.PlayerWildSide = 0;
    eng.PlayerWildHand = 0;
    // The loaded seat's counters are the last game's too.
    eng.OppWildSide = 0;
    eng.OppWildHand = 0;
}

void GoUpdateOpponents() {
    if (eng.Pturn >= 2 && eng.Pturn <= 4) ExchangePlayerRecord(SeatRecord(eng.Pturn), true);
}

int SeatOfPayOffRank(int rank) {
    if (eng.PlayerSlots(1, 1) == rank) return 1;
    if (eng.NumPlayers < 3) return 0;
    for (int seat = 2; seat <= std::min(eng.NumPlayers, 4); ++seat)
        if (seat != eng.Pturn && SeatRecord(seat).Slots(1, 1) == rank) return seat;
    return 0;
}

QString GetSeatPlayerName(int rank) {
    const int seat = SeatOfPayOffRank(rank);
    if (seat == 0) return QString();
    return seat == 1 ? eng.PlayerName : SeatRecord(seat).Name;
}

PlayerRecord& SeatRecord(int seat) {
    switch (seat) {
    case 2: return eng.Player2;
    case 3: return eng.Player3;
    case 4: return eng.Player4;
    default: vb::raise(vb::ErrSubscript);
    }
}

}  // namespace grisk
