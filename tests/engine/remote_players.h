// Players at other machines of an Internet game, played by the test over
// real loopback connections, and a table in the middle of a game for their
// turns: this machine hosts them or joins the test's host.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/deal.h"
#include "table/frm_grisk.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "fake_peer.h"
#include "net/connection.h"
#include "net/dispatcher.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "play_fixture.h"

namespace grisk_test {

// One player at another machine: it plays its script line by line, each
// line once the answer to the one before has come, and answers every line
// the host relays from the other players with its bare code. It begins its
// script at once, or after it has answered `oksBefore` relayed lines of the
// code `beginsOn` ("OK": the turns of the seats before it). With
// `sameWrite` its first line goes out in the same write as that answer,
// once `beginWhen` holds (as a machine does that answers and moves at once).
struct RemotePlayer {
    FakePeer peer;
    QStringList script;
    int oksBefore = 0;
    QString beginsOn = QStringLiteral("OK");
    bool sameWrite = false;
    std::function<bool()> beginWhen;
    int sent = 0;
    bool answerDue = false;

    void wire() {
        peer.onLine = [this](const QString& line) {
            if (answerDue) {
                answerDue = false;
                sendNext();
                return;
            }
            if (onRelay) onRelay(line);
            const QString answer = line.left(2);
            const bool begins = answer == beginsOn && --oksBefore == 0;
            if (begins && sameWrite) {
                answerAndBegin(answer);
                return;
            }
            peer.send(answer);
            if (begins) sendNext();
        };
        if (oksBefore == 0) sendNext();
    }
    void sendNext() {
        if (sent >= script.size()) return;
        peer.send(script[sent++]);
        answerDue = true;
    }
    // The answer and the first line in one write, once beginWhen holds.
    void answerAndBegin(const QString& answer) {
        if (sent >= script.size()) {
            peer.send(answer);
            return;
        }
        if (beginWhen && !beginWhen()) {
            QTimer::singleShot(1, &waiter_, [this, answer] { answerAndBegin(answer); });
            return;
        }
        peer.send(answer + "\n" + script[sent++]);
        answerDue = true;
    }
    std::function<void(const QString&)> onRelay;

private:
    QObject waiter_;
};

inline std::vector<int> handOf(int seat) {
    std::vector<int> out;
    for (int s = 2; s <= 6; ++s) out.push_back(grisk::SeatRecord(seat).Slots(0, s));
    return out;
}
inline std::vector<int> holdOf(int seat, int p) {
    std::vector<int> out;
    for (int d = 1; d <= grisk::SeatRecord(seat).HoldTable(p, 1); ++d) out.push_back(grisk::SeatRecord(seat).Hold(0, p, d));
    return out;
}

class RemoteTurnTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        FailWaitsThatNeverEnd(guard_, "the remote turn");
        // A game that ends counts itself in the player's Internet score file.
        grisk::eng.UserFolder = tempFolder() + "/";
    }
    void TearDown() override {
        grisk::CloseAllSockets();
        grisk::NetCleanUp();
        PlayTest::TearDown();
    }

    // Seat 2 to move in the middle of a game of `players`: centre pile 1
    // stands at 3, pile 2 at 11, the others are empty. Seat 2's pay-off pile
    // ends in a Four, its hand is 5 Q A 9 K, its hold piles hold 7 | 6 8 |
    // 5 A | nothing; the stock holds six cards.
    void seatTwoToMove(int players) {
        table(players, players == 2 ? 3 : 4);
        humanToMove();
        stackCentre(1, 3, 1);
        stackCentre(2, 11, 1);
        setSeatSide(2, {Card(2, 2), Card(4, 2)});
        setSeatHand(2, {Card(5, 2), Card(12, 2), Card(1, 2), Card(9, 2), Card(13, 2)});
        setSeatHold(2, 1, {Card(7, 3)});
        setSeatHold(2, 2, {Card(6, 3), Card(8, 3)});
        setSeatHold(2, 3, {Card(5, 3), Card(1, 3)});
        setSeatHold(2, 4, {});
        for (int seat = 3; seat <= players; ++seat) {
            setSeatHand(seat, {Card(2, seat + 2), Card(3, seat + 2), Card(6, seat + 2), Card(7, seat + 2),
                               Card(10, seat + 2)});
            for (int p = 1; p <= 4; ++p) setSeatHold(seat, p, {});
        }
        setStock({Card(2, 7), Card(3, 7), Card(5, 7), Card(6, 7), Card(7, 7), Card(8, 7)});
        grisk::eng.RecountHand = 0;
        grisk::eng.TurnIndex = 2;
        grisk::eng.Pturn = 2;
        grisk::eng.HandCount = 5;
    }

    // This machine hosts the players, one connection each (seat s on
    // connection s - 1), or joins the test's host.
    void hostGame(std::vector<RemotePlayer*> players) {
        grisk::inet.NetPeers = static_cast<int>(players.size());
        grisk::inet.IsHost = 1;
        grisk::inet.NetSlotCount = grisk::inet.NetPeers;
        grisk::inet.PeerVersion = "96";
        for (int k = 1; k <= grisk::inet.NetPeers; ++k) {
            grisk::inet.NetSlots(k) = grisk::NetSlot{grisk::SeatRecord(k + 1).Name, k, 7, k, {}};
            grisk::NetHandshakeDone(k);
            players[static_cast<std::size_t>(k - 1)]->peer.connect(k);
        }
    }
    void joinGame(RemotePlayer& host) {
        grisk::inet.NetPeers = 1;
        grisk::inet.IsHost = 0;
        grisk::inet.NetSockIndex = 0;
        grisk::inet.MySeat = 1;
        grisk::inet.PeerVersion = "96";
        grisk::NetHandshakeDone(0);
        host.peer.connect(0);
    }
    // The two-player game, this machine hosting or joining.
    void twoPlayerGame(RemotePlayer& mover, bool host) {
        if (host)
            hostGame({&mover});
        else
            joinGame(mover);
    }

    // The turn cycle reaches the remote seats.
    void playRemoteTurns() {
        grisk::ComputerTurn();
    }

    // Everything of the table that a move changes, the loaded seat's piles
    // included.
    static std::vector<int> tableNow() {
        const auto& e = grisk::eng;
        std::vector<int> v{e.StockCount, e.UsedCount, e.OppSideCount, e.HandCount, e.OppWildSide, e.OppWildHand};
        for (int c = 1; c <= e.NumCenters; ++c) {
            v.push_back(e.CenterCount(c));
            for (int k = 1; k <= 12; ++k) v.push_back(e.CenterPile(0, c, k));
        }
        for (int s = 1; s <= 10; ++s) v.push_back(e.OppSlots(0, s));
        for (int p = 1; p <= 4; ++p) {
            v.push_back(e.OppHoldTable(p, 1));
            for (int d = 1; d <= 30; ++d) v.push_back(e.OppHold(0, p, d));
        }
        return v;
    }
    QObject guard_;
};

}  // namespace grisk_test
