/*
 * Drives the program as a networked peer for the fuzz targets: it lays out a table as start-up
 * does, sets the network state a finished handshake leaves for a remote player or a host, and
 * feeds a peer's lines one per timer tick. A file-wide numbering mode decides how CountCards
 * judges the census; JoinHost sets it from the host's version, while CountOwnNumbers and each
 * CardWatch reset it. A CardWatch counts after every card movement and raises the watching flag
 * that makes PeerLines count before each line. Any fault ends the run through Finding.
 */
#include "tools/fuzz/fuzz_game.h"

#include <QRegularExpression>
#include <QTimerEvent>
#include <cstdio>
#include <cstdlib>

#include "engine/card_census.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/sockets.h"
#include "net/state.h"
#include "engine/player_record.h"
#include "opponent/state.h"
#include "table/table_start.h"

namespace grisk_fuzz {

namespace {

// How the cards of the table are numbered (see CountCards).
enum class Numbering { Own, ReducedPerDeck, ByRank };
Numbering numbering = Numbering::Own;
// A CardWatch lives.
bool watching = false;

// Version "40" numbers cards by rank, versions up to "74" keep this machine's numbering, and later
// ones reduce card numbers to 1..52.
Numbering numberingOfHost(const QString& version) {
    if (version == QLatin1String("40")) return Numbering::ByRank;
    return grisk::PeerVersionAtMost(version, "74") ? Numbering::Own : Numbering::ReducedPerDeck;
}

// A fault of the census that counts card numbers: a number more than once
// or not at all, a card of the 52 in fewer decks than there are. On a table
// of numbers reduced to 1..52 the cards are counted by the 52 instead.
bool countsNumbers(const QString& fault) {
    // Built once; it matches only whole faults about single card numbers, so other census faults
    // still count under reduced numbering.
    static const QRegularExpression numbers(
        QStringLiteral("^(card \\d+ (in \\S+ and in \\S+|is missing)|deck card \\d+ is there -?\\d+ times)$"));
    return numbers.match(fault).hasMatch();
}

// Each card of the 52 as often as there are decks, its numbers in any deck.
QStringList perDeckFaults(const grisk::CardCensus& census) {
    // Index 0 is unused; census number n goes to deck card (n - 1) % 52 + 1, so numbers 1, 53 and
    // 105 all count toward card 1.
    std::vector<int> byDeckCard(53, 0);
    for (std::size_t n = 1; n < census.times.size(); ++n) byDeckCard[(n - 1) % 52 + 1] += census.times[n];
    QStringList faults;
    for (int d = 1; d <= 52; ++d)
        if (byDeckCard[d] != grisk::eng.NumPlayers)
            faults << QStringLiteral("card %1 of the 52 is there %2 times").arg(d).arg(byDeckCard[d]);
    return faults;
}

}  // namespace

const QStringList& PeerVersions() {
    static const QStringList versions{"40", "51", "52", "62", "74", "75", "84", "85", "96"};
    return versions;
}

PeerTable ChoosePeerTable(Input& in) {
    PeerTable t;
    // The first input byte picks the version and the second becomes the table byte.
    t.version = PeerVersions()[in.choose(static_cast<int>(PeerVersions().size()))];
    t.choice = in.byte();
    // Versions at or below "74" by string comparison get two players; later ones get 2 + choice %
    // 3, so a byte of 7 gives 3 players, 4 centres and mySeat 1 + (7 / 3) % 2 = 1.
    t.players = t.version <= QLatin1String("74") ? 2 : 2 + t.choice % 3;
    t.centres = t.players == 2 ? 3 : 4;
    t.mySeat = 1 + (t.choice / 3) % (t.players - 1);
    return t;
}

void LayOutTable(int players, int centres) {
    grisk::ResetOpponentState();
    // A fixed screen size in twips, so each input gets the same layout.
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
    numbering = numberingOfHost(version);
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
        // Peer k takes slot k and seat k + 1, named from the three names, so peers stays within
        // 1..3.
        grisk::inet.NetSlots(k) = grisk::NetSlot{QString::fromLatin1(names[k - 1]), k, 7, k, {}};
        grisk::SeatRecord(k + 1).Name = QString::fromLatin1(names[k - 1]);
        grisk::NetHandshakeDone(k);
    }
}

void Finding(const QString& what) {
    Expect(false, qPrintable(what));
    // The abort follows the failed expectation so the fuzzer records the input as a crash.
    std::abort();
}


void CountCards(const char* when) {
    if (grisk::eng.Pturn == 0 && grisk::eng.SideCount == 0) return;
    if (numbering == Numbering::ByRank) return;
    const grisk::CardCensus census = grisk::TakeCardCensus();
    QStringList faults;
    for (const QString& fault : census.faults)
        if (numbering == Numbering::Own || !countsNumbers(fault)) faults << fault;
    if (numbering == Numbering::ReducedPerDeck) faults << perDeckFaults(census);
    if (faults.isEmpty()) return;
    // Only the first eight faults are listed, each on its own indented line.
    Finding(QStringLiteral("the cards of the table %1 are not each card of the decks once:\n    %2")
                .arg(QString::fromLatin1(when), faults.mid(0, 8).join(QStringLiteral("\n    "))));
}

void CountOwnNumbers() { numbering = Numbering::Own; }

CardWatch::CardWatch() {
    CountOwnNumbers();
    watching = true;
    grisk::TurnWatch watch;
    watch.moved = [] { CountCards("after a movement of cards"); };
    grisk::SetTurnWatch(std::move(watch));
}

CardWatch::~CardWatch() {
    // The flag is cleared and the watch removed before the last count, so only this final count
    // runs.
    watching = false;
    grisk::SetTurnWatch({});
    CountCards("at the end");
}

PeerLines::PeerLines(int slot, QStringList lines) : slot_(slot), lines_(std::move(lines)) { timer_ = startTimer(0); }

PeerLines::~PeerLines() {
    if (timer_ != 0) killTimer(timer_);
}

void PeerLines::timerEvent(QTimerEvent* e) {
    // Only this object's own timer is handled.
    if (e->timerId() != timer_) return;
    // A connection's lines wait while another machine's move goes on the
    // table, as its socket's events do.
    if (grisk::NetEventsHeld()) return;
    if (watching) CountCards("when a line of another machine is taken");
    // With every line taken, the timer stops and the connection is reported lost.
    if (lines_.isEmpty()) {
        killTimer(timer_);
        timer_ = 0;
        grisk::NetConnectionLost(slot_);
        return;
    }
    // Each line gets its newline back; a zero-interval timer hands over one line each time the
    // event loop runs.
    grisk::NetReceiveText(slot_, lines_.takeFirst() + QLatin1Char('\n'));
}

}  // namespace grisk_fuzz
