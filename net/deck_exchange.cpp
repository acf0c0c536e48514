#include "net/deck_exchange.h"

#include <algorithm>
#include <vector>

#include "engine/deal.h"
#include "engine/state.h"
#include "net/answer_rounds.h"
#include "net/deal_lines.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/connection.h"
#include "net/sockets.h"
#include "net/state.h"

namespace grisk {

namespace {
void sendToEveryPeer(const QString& line) {
    QString message = line;
    int allSlots = 0;
    NetSendToOthers(message, allSlots);
}

// What a card goes by in a host's stock: its rank for a host "40", its
// number kept reduced to 1..52 for a host above "74", else its number.
int sentAs(int number, int rank, const QString& hostVersion) {
    if (hostVersion == QLatin1String("40")) return rank;
    if (!PeerVersionAtMost(hostVersion, "74")) return (number - 1) % 52 + 1;
    return number;
}

// A reshuffle brings back the cards of the used pile, each as often as it
// lies there, in the host's order.
bool bringsBackTheUsedPile(const ReceivedDeck& deck, const QString& hostVersion) {
    std::vector<int> sent, used;
    for (std::size_t i = 0; i < deck.numbers.size(); ++i) sent.push_back(sentAs(deck.numbers[i], deck.ranks[i], hostVersion));
    for (int i = 1; i <= eng.UsedCount; ++i) used.push_back(sentAs(eng.Used(0, i), eng.Used(1, i), hostVersion));
    std::sort(sent.begin(), sent.end());
    std::sort(used.begin(), used.end());
    return sent == used;
}

// A deck or first player from the host that cannot be played.
void refuseHostDeal() {
    eng.Pturn = 0;  // no game was dealt: none to save
    RefuseHostCards(QStringLiteral("The dealer's cards came through damaged, so this game cannot be "
                                   "dealt.\nThe connection to the dealer has been closed."));
}
}  // namespace

bool TakeHostDeck() {
    if (!NetAwaitLine(nsDeck, {}, {nsSeatList})) return false;
    const std::optional<ReceivedDeck> deck =
        ParseDeckPayload(inet.NetPayload, inet.PeerVersion, eng.TotalCards, true, eng.TotalCards);
    if (!deck) {
        refuseHostDeal();
        return false;
    }
    for (int i = 1; i <= eng.TotalCards; ++i) {
        eng.Deck(0, i) = deck->numbers[static_cast<std::size_t>(i - 1)];
        eng.Deck(1, i) = deck->ranks[static_cast<std::size_t>(i - 1)];
    }
    if (deck->rules) {
        eng.SideOption = deck->rules->SideOption;
        eng.ForcedCards = deck->rules->ForcedCards;
        eng.NoWildAce = deck->rules->NoWildAce;
        eng.DecksSeparate = deck->rules->DecksSeparate;
        eng.SideShape = 25 - eng.SideOption;
        eng.OppSideShape = 50 - eng.SideOption;
    }
    eng.StockCount = eng.TotalCards;
    NetAnswerHost(QStringLiteral("DK"));
    return true;
}

bool SendDeckToPeers() {
    if (!NetWaitUntil([] { return inet.NetState == nsGameStart; })) return false;
    const DeckRules rules{eng.SideOption, eng.ForcedCards, eng.NoWildAce, eng.DecksSeparate};
    return NetSendAndAwait(BuildDeckLine(eng.Deck, eng.TotalCards, inet.PeerVersion, rules), nsDeck);
}

bool TakeHostTurn() {
    if (!NetAwaitLine(nsTurn, {}, {nsGameStart, nsSeatList})) return false;
    if (inet.HostFirstPlayer < 1 || inet.HostFirstPlayer > eng.NumPlayers) {
        refuseHostDeal();
        return false;
    }
    eng.Pturn = inet.HostFirstPlayer;
    NetAnswerHost(QStringLiteral("TR"));
    if (eng.NumPlayers >= 3 && !PeerVersionAtMost(inet.PeerVersion, "74")) PturnCalculate();
    return true;
}

bool SendTurnToPeers() {
    // A newer peer of a two-player game counts the seats from its side.
    int n = eng.Pturn;
    if (!PeerVersionAtMost(inet.PeerVersion, "74") && eng.NumPlayers == 2) n = eng.Pturn == 1 ? 2 : 1;
    return NetSendAndAwait(BuildTurnLine(n), nsTurn);
}

QString ReshuffleDeckLine() { return BuildDeckLine(eng.Deck, eng.StockCount, inet.PeerVersion, std::nullopt); }

void SendStockToPeers() { NetSendAndAwait(inet.NetPayload, nsDeck); }

HostStock TakeStockFromHost(int size) {
    // The host's deck may have come while this machine was still finishing
    // the move before: it was kept.
    if (!NetAwaitLine(nsDeck, [] { return eng.StalemateState == 1; }, {nsGameStart, nsSeatList}))
        return HostStock::Ended;
    // The host's stock is checked as a dealt one is: exactly the cards of a
    // stock of this size, every number in range; and they are the used
    // pile's cards (any other would lie twice on the table, or one of the
    // used pile's nowhere). A table cleared meanwhile has no used pile to
    // take them in.
    if (size < 1 || size > eng.TotalCards || !eng.Deck.inRange({1, size})) return HostStock::Damaged;
    if (eng.UsedCount != size) return HostStock::Ended;
    const std::optional<ReceivedDeck> deck =
        ParseDeckPayload(inet.NetPayload, inet.PeerVersion, size, false, eng.TotalCards);
    if (!deck || !bringsBackTheUsedPile(*deck, inet.PeerVersion)) return HostStock::Damaged;
    for (int i = 1; i <= size; ++i) {
        eng.Deck(0, i) = deck->numbers[static_cast<std::size_t>(i - 1)];
        eng.Deck(1, i) = deck->ranks[static_cast<std::size_t>(i - 1)];
    }
    return HostStock::Taken;
}

void AnswerHostStock() {
    QString answer = QStringLiteral("DK");
    int host = 1;
    NetSendToSlot(answer, host);
}

void RefuseHostCards(const QString& text) { NetEndConnection(inet.NetSockIndex, text, QStringLiteral("Dealer Error")); }

void SendStalemateRecovery() { sendToEveryPeer(QStringLiteral("OK")); }

int AwaitStalemateDecision() {
    // The host's "OK" may repeat the "OK" it sent last (a turn ended just
    // before): dropped as a repeat, it still sets the state, which the
    // stalemate had set to "WT".
    const auto reshuffles = [] { return NetLineKept(nsOkay) || inet.NetState == nsOkay; };
    NetWaitUntil([&] { return reshuffles() || inet.NetState == nsGameStart; }, {nsSeatList});
    if (reshuffles()) {
        NetTakeLine(nsOkay);
        return 1;
    }
    if (inet.NetState == nsGameStart) return 0;
    return -1;
}

}  // namespace grisk
