// The bytes of a connection as they arrive on the program's own socket: a
// peer on a loopback connection sends them in the pieces the input gives
// (each piece taken by the program before the next is sent, so that a line
// may arrive cut anywhere: in its code, before its line feed, between a
// carriage return and its line feed), and closes or resets the connection
// at the end. They go the whole way a received byte goes: the socket's
// data-arrival event (held while another machine's move goes on the table),
// the socket read, the split into lines with the bound on a line's length,
// the chat passed aside and the dispatcher; then the close or the error.
// This machine is a remote player connected to the peer as its host, or the
// host whose listener takes the peer's connection as a new player. The
// cards of the table are counted after every movement and at the end.
//
// Input: a byte choosing the state (bit 0: this machine hosts; bit 1: a
// remote player's handshake still owed; bit 2: a game dealt; bits 3-4:
// players; bits 5-6: the seat; bit 7: the peer resets the connection
// instead of closing it), a byte choosing the peer's version, then the
// pieces: a byte n below 0xF0 and n bytes, or a byte 0xF0 + k and one
// byte repeated 8192 * (k + 1) times (a line longer than any message).
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimerEvent>
#include <vector>

#include "engine/deal.h"
#include "engine/state.h"
#include "net/connection.h"
#include "net/dispatcher.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/winsock.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

// Rounds of events a step waits for the program at most (a piece taken,
// a connection made or closed); the whole input's rounds.
constexpr int kStepRounds = 400;
constexpr int kInputRounds = 200000;
constexpr int kCloseRounds = 20;
constexpr int kRunUnit = 8192;

// The data-arrival events the program's sockets raised so far.
long arrivals = 0;

// Counts the data-arrival events of the socket of element index, before
// the program's own handler runs. Once per element: the sockets live as
// long as the process.
void countArrivals(int index) {
    static bool counted[kMaxSockets + 1] = {};
    if (counted[index]) return;
    counted[index] = true;
    vb::Winsock& s = Winsock1(index);
    s.onDataArrival = [handler = s.onDataArrival](int bytes) {
        ++arrivals;
        handler(bytes);
    };
}

QTcpServer& peerListener() {
    static QTcpServer* server = [] {
        auto* s = new QTcpServer;
        s->listen(QHostAddress::LocalHost);
        return s;
    }();
    return *server;
}

template <class Done>
bool runEventsUntil(Done done, int rounds = kStepRounds) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        waits::DoEvents();
    }
    return done();
}

// The input's pieces.
std::vector<QByteArray> piecesOf(grisk_fuzz::Input& in) {
    std::vector<QByteArray> pieces;
    while (!in.done()) {
        const int n = in.byte();
        if (n >= 0xF0) {
            pieces.push_back(QByteArray(kRunUnit * (n - 0xEF), static_cast<char>(in.byte())));
            continue;
        }
        QByteArray piece;
        for (int i = 0; i < n && !in.done(); ++i) piece.append(static_cast<char>(in.byte()));
        if (!piece.isEmpty()) pieces.push_back(piece);
    }
    return pieces;
}

// The peer's end of the connection: once the program's end stands, sends
// each piece once the program has taken the one before, then closes (or
// resets) the connection. Driven by a timer, so that it goes on while the
// program waits inside a handler (the host's, for one, waits in the
// handler of the connection request).
class PeerBytes : public QObject {
public:
    PeerBytes(QTcpSocket* socket, int slot, std::vector<QByteArray> pieces, bool reset)
        : socket_(socket), slot_(slot), pieces_(std::move(pieces)), reset_(reset) {
        timer_ = startTimer(0);
    }
    ~PeerBytes() override {
        if (timer_ != 0) killTimer(timer_);
    }
    bool done() const { return timer_ == 0; }

protected:
    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != timer_) return;
        if (socket_) socket_->readAll();  // what the program sends is not read here
        if (!started_) {
            started_ = socket_ && socket_->state() == QAbstractSocket::ConnectedState && SocketConnected(slot_);
            if (!started_ && ++rounds_ < kStepRounds) return;
            rounds_ = 0;
        }
        if (waiting_ && !taken() && ++rounds_ < kStepRounds) return;
        waiting_ = false;
        rounds_ = 0;
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState || closed_) {
            killTimer(timer_);
            timer_ = 0;
            return;
        }
        seen_ = arrivals;
        waiting_ = true;
        if (next_ < pieces_.size()) {
            socket_->write(pieces_[next_++]);
            socket_->flush();
            return;
        }
        closed_ = true;
        if (reset_)
            socket_->abort();
        else
            socket_->disconnectFromHost();
    }

private:
    // The program has raised its event for what was sent last and read it
    // all, or its end of the connection is gone.
    bool taken() const {
        if (!SocketConnected(slot_)) return true;
        return arrivals != seen_ && Winsock1(slot_).BytesReceived() == 0;
    }

    QPointer<QTcpSocket> socket_;
    int slot_;
    std::vector<QByteArray> pieces_;
    std::size_t next_ = 0;
    bool reset_;
    bool started_ = false;
    bool closed_ = false;
    bool waiting_ = false;
    long seen_ = 0;
    int rounds_ = 0;
    int timer_ = 0;
};

// This machine's remote player connects to the peer's listener: the peer's
// end of the connection, or null.
QTcpSocket* joinPeer() {
    QTcpServer& listener = peerListener();
    Winsock1(0).RemoteHost = QStringLiteral("127.0.0.1");
    Winsock1(0).RemotePort = listener.serverPort();
    Winsock1(0).Connect();
    if (!runEventsUntil([&] { return listener.hasPendingConnections() && SocketConnected(0); })) return nullptr;
    return listener.nextPendingConnection();
}

// The peer connects to this machine's listener, whose host takes the
// connection on element 1 from its events: the peer's end, or null.
QTcpSocket* connectToHost() {
    Winsock1(0).SetLocalPort(0);
    if (Winsock1(0).Listen() != 0) return nullptr;
    auto* socket = new QTcpSocket;
    socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(Winsock1(0).LocalPort()));
    return socket;
}

}  // namespace

GRISK_FUZZ_TARGET(net_socket) {
    grisk_fuzz::Input in(input);
    const int state = in.byte();
    const QStringList& versions = grisk_fuzz::PeerVersions();
    const QString version = versions[in.choose(static_cast<int>(versions.size()))];
    std::vector<QByteArray> pieces = piecesOf(in);

    const bool host = (state & 1) != 0;
    const bool handshake = (state & 2) != 0;
    const bool dealt = (state & 4) != 0;
    const bool reset = (state & 0x80) != 0;
    const int players = version <= QLatin1String("74") ? 2 : 2 + (state >> 3) % 3;

    grisk_fuzz::CardWatch cards;
    grisk_fuzz::LayOutTable(players, players == 2 ? 3 : 4);
    if (dealt && (!SetUp() || !Deal_All())) return;
    for (int k = 0; k <= 1; ++k) countArrivals(k);
    QTcpSocket* peer = nullptr;
    int slot = 0;
    if (host) {
        // Hosting a table of players, waiting for the first remote player.
        grisk_fuzz::HostPeers(version, 0);
        inet.NetPeers = 99;
        slot = 1;
        peer = connectToHost();
    } else {
        grisk_fuzz::JoinHost(version, 1 + (state >> 5) % (players - 1));
        peer = joinPeer();
        // A connection just made: it owes its hello and its name.
        if (handshake) NetNewConnection(0);
    }
    if (dealt) eng.Pturn = 1 + (state >> 5) % players;
    if (peer) {
        PeerBytes bytes(peer, slot, std::move(pieces), reset);
        runEventsUntil([&] { return bytes.done(); }, kInputRounds);
        // The program takes the close (or the error) from its events.
        runEventsUntil([] { return false; }, kCloseRounds);
    }
    CloseAllSockets();
    if (peer) peer->deleteLater();
}
