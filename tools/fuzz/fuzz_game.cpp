#include "tools/fuzz/fuzz_game.h"

#include <QTimerEvent>

#include "engine/state.h"
#include "net/dispatcher.h"
#include "net/receive.h"
#include "net/state.h"
#include "engine/player_record.h"
#include "opponent/state.h"
#include "table/table_start.h"

namespace grisk_fuzz {

const QStringList& PeerVersions() {
    static const QStringList versions{"40", "51", "52", "62", "74", "75", "84", "85", "96"};
    return versions;
}

PeerTable ChoosePeerTable(Input& in) {
    PeerTable t;
    t.version = PeerVersions()[in.choose(static_cast<int>(PeerVersions().size()))];
    t.choice = in.byte();
    t.players = t.version <= QLatin1String("74") ? 2 : 2 + t.choice % 3;
    t.centres = t.players == 2 ? 3 : 4;
    t.mySeat = 1 + (t.choice / 3) % (t.players - 1);
    return t;
}

void LayOutTable(int players, int centres) {
    grisk::ResetOpponentState();
    grisk::eng.ScreenWidthTw = 15360;
    grisk::eng.ScreenHeightTw = 11520;
    grisk::LayOutTableAsStartUp(players, centres, 0);
}

void JoinHost(const QString& version, int mySeat) {
    grisk::inet.NetPeers = 1;
    grisk::inet.IsHost = 0;
    grisk::inet.NetSockIndex = 0;
    grisk::inet.MySeat = mySeat;
    grisk::inet.PeerVersion = version;
    grisk::inet.HelloVersion = version;
    grisk::inet.HostName = QStringLiteral("Hal");
    grisk::eng.Player2.Name = QStringLiteral("Hal");
    grisk::NetHandshakeDone(0);
}

void HostPeers(const QString& version, int peers) {
    static const char* names[] = {"Ann", "Bob", "Cy"};
    grisk::inet.NetPeers = peers;
    grisk::inet.IsHost = 1;
    grisk::inet.NetSockIndex = 0;
    grisk::inet.NetSlotCount = peers;
    grisk::inet.PeerVersion = version;
    grisk::inet.HelloVersion = version;
    for (int k = 1; k <= peers; ++k) {
        grisk::inet.NetSlots(k) = grisk::NetSlot{QString::fromLatin1(names[k - 1]), k, 7, k, {}};
        grisk::SeatRecord(k + 1).Name = QString::fromLatin1(names[k - 1]);
        grisk::NetHandshakeDone(k);
    }
}

PeerLines::PeerLines(int slot, QStringList lines) : slot_(slot), lines_(std::move(lines)) { timer_ = startTimer(0); }

PeerLines::~PeerLines() {
    if (timer_ != 0) killTimer(timer_);
}

void PeerLines::timerEvent(QTimerEvent* e) {
    if (e->timerId() != timer_) return;
    if (lines_.isEmpty()) {
        killTimer(timer_);
        timer_ = 0;
        grisk::NetConnectionLost(slot_);
        return;
    }
    grisk::NetReceiveText(slot_, lines_.takeFirst() + QLatin1Char('\n'));
}

}  // namespace grisk_fuzz
