// The other machine of a two-player Internet game, played by the test over a
// real loopback connection.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "net/dispatcher.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/winsock.h"
#include "support/test_support.h"

namespace grisk_test {

// Takes what arrived on sock into buffer and hands each whole line, its
// line feed taken off, to take.
inline void TakeLines(QTcpSocket* sock, QString& buffer, const std::function<void(const QString&)>& take) {
    buffer += QString::fromLatin1(sock->readAll());
    for (qsizetype lf; (lf = buffer.indexOf('\n')) >= 0;) {
        const QString line = buffer.left(lf);
        buffer.remove(0, lf + 1);
        take(line);
    }
}

// The other machine of a two-player game: one connection, every line it
// gets recorded and answered by the test's script.
class FakePeer {
public:
    void connect(int index) {
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
        grisk::Winsock1(index).RemoteHost = "127.0.0.1";
        grisk::Winsock1(index).RemotePort = server_.serverPort();
        grisk::Winsock1(index).Connect();
        ASSERT_TRUE(RunEventsUntil([this] { return server_.hasPendingConnections(); }));
        sock_ = server_.nextPendingConnection();
        QObject::connect(sock_, &QTcpSocket::readyRead, sock_, [this] { take(); });
        ASSERT_TRUE(RunEventsUntil([index] { return grisk::SocketConnected(index); }));
    }
    void send(const QString& line) {
        sock_->write((line + "\n").toLatin1());
        sock_->flush();
    }
    void hangUp() { sock_->disconnectFromHost(); }
    // Waits for this machine to close the connection.
    bool closedByThem() {
        return RunEventsUntil([this] { return !sock_ || sock_->state() != QAbstractSocket::ConnectedState; });
    }
    // The codes of the lines received, once n have arrived (or after a great
    // many rounds of events).
    QStringList codes(int n) {
        RunEventsUntil([this, n] { return lines.size() >= n; });
        return codes();
    }
    // Takes at once what this machine has already written to the
    // connection (loopback delivers a write at once); no time passes.
    void takeWhatCame() {
        if (sock_ && sock_->waitForReadyRead(0)) take();
    }
    // The connection stands after what this machine has done so far (a
    // close it made has already come, as its lines have).
    bool stillConnected() {
        takeWhatCame();
        return sock_ && sock_->state() == QAbstractSocket::ConnectedState;
    }
    QStringList codes() const {
        QStringList out;
        for (const QString& l : lines) out << l.left(2);
        return out;
    }

    QStringList lines;
    std::function<void(const QString&)> onLine;

private:
    void take() {
        TakeLines(sock_, buffer_, [this](const QString& line) {
            lines << line;
            if (onLine) onLine(line);
        });
    }
    QTcpServer server_;
    QPointer<QTcpSocket> sock_;
    QString buffer_;
};

// An Internet game of two players: this machine (the host or the remote
// player) and the test's peer on connection 1.
// The host's peer is on element 1; a client's host on element 0. Both have
// exchanged their hellos and names.
inline void StartTwoPlayerGame(FakePeer& peer, int isHost, const QString& peerVersion) {
    const int index = isHost == 1 ? 1 : 0;
    grisk::inet.NetPeers = 1;
    grisk::inet.IsHost = isHost;
    grisk::inet.NetSlotCount = isHost == 1 ? 1 : 0;
    grisk::inet.NetSockIndex = index;
    grisk::inet.MySeat = 1;
    grisk::inet.PeerVersion = peerVersion;
    if (isHost == 1) grisk::inet.NetSlots(1) = grisk::NetSlot{grisk::eng.Player2.Name, 1, 7, 1, {}};
    grisk::NetHandshakeDone(index);
    peer.connect(index);
}

// For its lifetime the turn cycle plays no remote player's turn (or only
// the first `turnsPlayed`): it stops at the next remote seat it reaches, as
// the program closing stops it, so that a test of what comes before sees
// where the turn went.
class RemoteTurnsStop {
public:
    explicit RemoteTurnsStop(int turnsPlayed = 0) {
        grisk::TurnWatch watch;
        watch.before = [this, turnsPlayed](int seat) {
            if (played_ < turnsPlayed) {
                ++played_;
                return;
            }
            reached = seat;
            grisk::eng.Quitting = true;
        };
        grisk::SetTurnWatch(watch);
    }
    ~RemoteTurnsStop() {
        grisk::SetTurnWatch({});
        grisk::eng.Quitting = false;
    }
    RemoteTurnsStop(const RemoteTurnsStop&) = delete;
    RemoteTurnsStop& operator=(const RemoteTurnsStop&) = delete;
    int reached = 0;  // the remote seat the cycle stopped at; 0 none

private:
    int played_ = 0;
};

// Runs action from the event loop (inside the program's waits too) once
// when() holds; it looks every millisecond while owner lives.
inline void WhenTrue(QObject& owner, std::function<bool()> when, std::function<void()> action) {
    auto* t = new QTimer(&owner);
    QObject::connect(t, &QTimer::timeout, t, [t, when = std::move(when), action = std::move(action)] {
        if (!when()) return;
        t->stop();
        action();
    });
    t->start(1);
}

// The test clock of FailWaitsThatNeverEnd: what it reads now, and the
// looks at it in a row that found the game where the look before left it.
struct HangWatch {
    const char* what = "";
    double now = 0;
    int stillLooks = 0;
    std::array<int, 8> last{};
};
inline HangWatch& CurrentHangWatch() {
    static HangWatch watch;
    return watch;
}

// A wait that never ends fails the test instead of hanging it. The waits of
// the Internet game look at the clock at each of their sleeps; on the test
// clock installed here each look moves time on by a quarter of a second.
// When a great many looks in a row find nothing changed (no line taken, no
// answer, no move), the program is told to close, which ends every wait.
// No real time is measured. AdvanceTestClock moves the clock on further.
inline void FailWaitsThatNeverEnd(QObject&, const char* what) {
    constexpr int kStillLooks = 80;
    constexpr double kLookSeconds = 0.25;
    CurrentHangWatch() = HangWatch{what};
    waits::SetClockForTests([] {
        HangWatch& w = CurrentHangWatch();
        const std::array<int, 8> now{grisk::inet.NetState, grisk::inet.NetAnswers, grisk::inet.MoveSender,
                                     grisk::inet.NetPeers,  grisk::eng.Pturn,       grisk::eng.StockCount,
                                     grisk::eng.HandCount,  grisk::eng.UsedCount};
        w.stillLooks = now == w.last ? w.stillLooks + 1 : 0;
        w.last = now;
        if (w.stillLooks == kStillLooks) {
            ADD_FAILURE() << w.what << " waited without end";
            grisk::eng.Quitting = true;
            waits::WakeAll();
        }
        return w.now += kLookSeconds;
    });
}
inline void AdvanceTestClock(double seconds) { CurrentHangWatch().now += seconds; }

}  // namespace grisk_test
