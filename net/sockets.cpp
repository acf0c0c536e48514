/*
 * Keeps the socket elements, sends lines on them and enforces the time limits of handshakes and
 * connection attempts. Winsock1 makes each element on first use and routes its events through an
 * error guard. Data and error events pass through connectionEvent, which queues them while
 * NetApplyWhole runs a move and replays them in arrival order afterwards. Each send of a handshake
 * line that owes an answer starts a clock in owedSince. CheckNetDeadlines, run by the waits,
 * checks those clocks and the connect clock of element 0, and CloseSocket clears both.
 */
#include "net/sockets.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/answer_rounds.h"
#include "net/connection.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/vberror.h"
#include "platform/winsock.h"

namespace grisk {

namespace {
// A connection attempt is given up after this many seconds.
constexpr double kConnectLimit = 30;

// A function-local static, so the array exists on first call; its elements stay null until
// Winsock1 creates them.
std::array<std::unique_ptr<vb::Winsock>, kMaxSockets + 1>& sockets() {
    static std::array<std::unique_ptr<vb::Winsock>, kMaxSockets + 1> s;
    return s;
}

// Per element, since when its handshake waits for the other program (-1:
// none); and since when element 0 is connecting.
std::array<double, kMaxSockets + 1> owedSince{-1, -1, -1, -1, -1};
double connectSince = -1;

// Elapsed time across midnight: start 86390 and now 10 give fmod(10 - 86390 + 86400, 86400) = 20
// seconds.
double secondsBetween(double start, double now) { return std::fmod(now - start + 86400.0, 86400.0); }

// The handshake lines the other program answers by itself.
bool owesAnswer(const QString& message) {
    // Bare lines never owe an answer; a hello always does, a name line only when the host sends
    // it.
    const int kind = NetLineKind(message);
    if (IsBareNetLine(message)) return false;
    return kind == nsHello || (kind == nsName && inet.IsHost == 1);
}

void noteSent(int index, const QString& message) {
    // Only the first unanswered line starts the clock, so later sends never push the deadline
    // back.
    if (owesAnswer(message) && owedSince[static_cast<std::size_t>(index)] < 0)
        owedSince[static_cast<std::size_t>(index)] = waits::SecondsSinceMidnight();
}

bool validIndex(int index) { return index >= 0 && index <= kMaxSockets; }

// A socket event runs under an error guard as every other event handler
// does: a run-time error under it ends the connection it came on (not the
// listener), never the program.
template <class F>
void guardedEvent(int index, bool endsConnection, F&& handler) {
    try {
        handler();
    } catch (const vb::Error& e) {
        NetUnanticipatedError(endsConnection ? index : -1, e.number(), QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        NetUnanticipatedError(endsConnection ? index : -1, vb::ErrInvalidCall, QString::fromStdString(e.what()));
    }
}

// While a move is being put on the table (NetApplyWhole), the events of
// the connections wait here in their order.
int holdDepth = 0;
std::vector<std::function<void()>> heldEvents;

void runHeldEvents() {
    // The depth is tested on every pass, so an event that starts NetApplyWhole stops this drain,
    // and the inner call drains the rest when it finishes; each event leaves the queue before it
    // runs, so a nested drain never repeats it.
    while (holdDepth == 0 && !heldEvents.empty()) {
        const std::function<void()> event = std::move(heldEvents.front());
        heldEvents.erase(heldEvents.begin());
        event();
    }
}

// A connection's data or error event: now, or once the move under way is
// whole.
void connectionEvent(std::function<void()> event) {
    if (holdDepth > 0) {
        heldEvents.push_back(std::move(event));
        return;
    }
    event();
}
}  // namespace

void NetApplyWhole(const std::function<void()>& apply) {
    ++holdDepth;
    // Without an application instance the held events stay queued until a later NetApplyWhole
    // drains them.
    try {
        apply();
    } catch (...) {
        // What came meanwhile is taken once the error has been dealt with.
        if (--holdDepth == 0 && QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(), [] { runHeldEvents(); });
        throw;
    }
    // Nested calls only count down; the outermost one drains the queue, since runHeldEvents stops
    // while the depth is above 0.
    --holdDepth;
    runHeldEvents();
}

bool NetEventsHeld() { return holdDepth > 0; }

vb::Winsock& Winsock1(int index) {
    // at() throws std::out_of_range for an index outside 0..kMaxSockets.
    auto& s = sockets().at(static_cast<std::size_t>(index));
    if (!s) {
        s = vb::NewWinsock();
        s->onDataArrival = [index](int) {
            connectionEvent([index] { guardedEvent(index, true, [index] { NetDataArrival(index); }); });
        };
        // Connection requests are never held, and an error in one passes -1, so it ends no
        // connection.
        s->onConnectionRequest = [index](int requestID) {
            guardedEvent(index, false, [index, requestID] { Winsock1_ConnectionRequest(index, requestID); });
        };
        s->onError = [index](int number, const QString& description) {
            connectionEvent([index, number, description] {
                guardedEvent(index, true, [index, number, description] { Winsock1_Error(index, number, description); });
            });
        };
    }
    return *s;
}

bool SocketConnected(int index) {
    if (!validIndex(index)) return false;
    const auto& s = sockets()[static_cast<std::size_t>(index)];
    return s && s->State() == vb::Winsock::sckConnected;
}

void NetSendToSlot(QString& message, int& slot) {
    // slot is a reference: the caller sees the element that was actually used.
    if (slot < 0) slot = 1;
    if (inet.IsHost != 1) slot = inet.NetSockIndex;
    if (!validIndex(slot)) return;
    vb::Winsock& s = Winsock1(slot);
    // A closing element counts as that peer leaving: the state becomes nsGone and the caption is
    // cleared.
    if (s.State() == vb::Winsock::sckClosing) {
        inet.NetState = nsGone;
        if (!eng.Quitting) NetPeerGone(slot);
        frmGrisk().Label9(0).setCaption(QString());
    } else if (s.State() > 0) {
        // The clock starts only when SendData reports success.
        if (s.SendData(message + inet.NetTerminator)) noteSent(slot, message);
    }
}

void NetAnswerHost(const QString& code) {
    QString answer = code;
    int slot = 1;
    NetSendToSlot(answer, slot);
}

void NetSendToOthers(QString& message, int& exceptSlot) {
    // The terminator goes onto the caller's own string, so NetSendToPeers leaves the terminated
    // line in NetOutMsg.
    message += inet.NetTerminator;
    const int last = std::min(inet.NetSlotCount, kMaxSockets);
    bool anyLive = false;
    for (int k = 1; k <= last; ++k) {
        // Only slots with Status 7 are sent to; an exceptSlot of 0 skips none, since k starts at
        // 1.
        if (k == exceptSlot || inet.NetSlots(k).Status != 7) continue;
        anyLive = true;
        vb::Winsock& s = Winsock1(k);
        if (s.State() > 0 && s.State() != vb::Winsock::sckClosing && s.SendData(message)) {
            noteSent(k, message);
            continue;
        }
        // The first connection that cannot be written is reported once, and the remaining slots
        // get nothing.
        if (inet.NetState != nsGone) {
            inet.NetState = nsGone;
            NetPeerGone(k);
        }
        return;
    }
    // A host with no player left to tell has lost them all.
    if (!anyLive && exceptSlot == 0 && inet.NetPeers != 0 && inet.NetPeers != 99) inet.NetState = nsGone;
}

void NetSendToPeers(const QString& line) {
    inet.NetOutMsg = line;
    if (inet.IsHost == 1) {
        int all = 0;
        NetSendToOthers(inet.NetOutMsg, all);
    } else {
        int host = 1;
        NetSendToSlot(inet.NetOutMsg, host);
    }
}

void NetSendToAllOpen(const QString& message) {
    for (int i = 1; i <= kMaxSockets; ++i)
        if (SocketConnected(i)) Winsock1(i).SendData(message + inet.NetTerminator);
}

void NetSendHello(int slot) {
    inet.NetOutMsg = BuildHostHello(slot);
    NetSendToSlot(inet.NetOutMsg, slot);
}

void NetSendSeatList() {
    inet.NetAnswers = 1;
    // The count is 5 for two players on four centres, else NumPlayers.
    const int count = eng.NumPlayers == 2 && eng.NumCenters == 4 ? 5 : eng.NumPlayers;
    QStringList names;
    if (eng.NumPlayers > 2) names << eng.Player2.Name << eng.Player3.Name;
    if (eng.NumPlayers == 4) names << eng.Player4.Name;
    for (int k = 1; k <= std::min(inet.NetSlotCount, kMaxSockets); ++k) {
        if (inet.NetSlots(k).Status == 0) continue;
        QString line = BuildSeatList(count, inet.NetSlots(k).Seat, names);
        // Copied, because NetSendToSlot may rewrite its slot argument.
        int socket = inet.NetSlots(k).SocketIndex;
        NetSendToSlot(line, socket);
        // The loop stops as soon as NetPeers reads 0 after a send.
        if (inet.NetPeers == 0) return;
    }
}

void NoteConnectStarted() { connectSince = waits::SecondsSinceMidnight(); }

void CheckNetDeadlines() {
    const double now = waits::SecondsSinceMidnight();
    // Only a client's element 0 still connecting times out; it is closed first, then reported
    // through Winsock1_Error as an ordinary timeout error.
    if (connectSince >= 0 && inet.IsHost == 0 && sockets()[0] &&
        sockets()[0]->State() == vb::Winsock::sckConnecting && secondsBetween(connectSince, now) >= kConnectLimit) {
        connectSince = -1;
        CloseSocket(0);
        Winsock1_Error(0, vb::Winsock::sckTimedOut, vb::ErrorDescription(vb::Winsock::sckTimedOut));
        return;
    }
    for (int i = 0; i <= kMaxSockets; ++i) {
        double& since = owedSince[static_cast<std::size_t>(i)];
        if (inet.HelloStage(i) == 0) since = -1;  // greeted: a player now, never dropped for being slow
        if (since < 0 || secondsBetween(since, now) < NetAnswerLimit()) continue;
        since = -1;
        if (SocketConnected(i)) {
            // At most one peer is dropped per call, and the overdue-answer check waits for the
            // next call.
            NetDropSilentPeer(i);
            return;  // the waits look again
        }
    }
    // Answer rounds of a game are checked only when no handshake drop happened in this call.
    NetCheckOverdueAnswers(now);
}

void CloseSocket(int index) {
    if (!validIndex(index)) return;
    owedSince[static_cast<std::size_t>(index)] = -1;
    if (index == 0) connectSince = -1;
    // The object is closed, not destroyed, so Winsock1 reuses it with its handlers still attached.
    if (sockets()[static_cast<std::size_t>(index)]) sockets()[static_cast<std::size_t>(index)]->Close();
}

void CloseAllSockets() {
    for (int i = 0; i <= kMaxSockets; ++i) CloseSocket(i);
}

void CloseMainSocket() { CloseSocket(inet.NetSockIndex); }

}  // namespace grisk
