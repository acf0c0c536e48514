/*
 * Runs one send-and-wait round at a time. NetBeginAnswerRound marks which connection slots owe an
 * answer of a kind, the dispatcher hands incoming lines to NetTakeAnswer, and NetAwaitAnswers
 * waits through NetWaitUntil until each awaited slot that is still live has answered or one was
 * lost. Alongside the rounds, a bit set keeps awaited lines until the game takes them. While a
 * round with an owed answer runs past the limit, the status line names the overdue player and F11
 * on a host can end that connection; the status shown before is put back when that player answers
 * or the round ends.
 */
#include "net/answer_rounds.h"

#include <QtGlobal>
#include <array>
#include <cmath>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/msgbox.h"
#include "table/table_labels.h"

namespace grisk {

namespace {

// Used when the environment sets no positive number of seconds.
constexpr double kDefaultAnswerLimit = 120;  // seconds

// The running round: the kind of answer it awaits (0 none), the
// connections it awaits one from, those that have answered, whether one
// of them was lost meanwhile, and since when it runs.
struct AnswerRound {
    int kind = 0;
    // Indexed by socket slot 0..kMaxSockets, hence one more entry than kMaxSockets.
    std::array<bool, kMaxSockets + 1> awaited{};
    std::array<bool, kMaxSockets + 1> answered{};
    // Set when an awaited slot is forgotten mid-round; it ends the wait as a failure.
    bool lost = false;
    // Seconds since midnight when the round began, compared through secondsBetween.
    double since = 0;
    // The connection the table's status names as overdue (-1 none), and
    // the status as it stood before.
    int overdue = -1;
    QString statusShown;
    QString statusBefore;
    bool statusShownBefore = false;
};
// A new round overwrites this one, so rounds never overlap.
AnswerRound round;

// Lines kept for the game, one bit per kind.
unsigned keptLines = 0;

bool validSlot(int slot) { return slot >= 0 && slot <= kMaxSockets; }
std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

// Connection slot is still there to answer.
bool live(int slot) {
    // On a remote machine only its host connection counts. On a host, a slot is live while an
    // occupied NetSlots entry (Status nonzero) uses that socket.
    if (inet.NetPeers == 0 || !validSlot(slot)) return false;
    if (inet.IsHost != 1) return slot == inet.NetSockIndex;
    for (int k = 1; k <= std::min(inet.NetSlotCount, kMaxSockets); ++k)
        if (inet.NetSlots(k).Status != 0 && inet.NetSlots(k).SocketIndex == slot) return true;
    return false;
}

// Answers the other program gives by itself; a player's Deal is not owed.
bool owed(int kind) { return kind != 0 && kind != nsGameStart && kind != nsRecover; }

// Wraps over midnight: a start of 86390 and a now of 10 give (10 - 86390 + 86400) mod 86400 = 20
// seconds.
double secondsBetween(double start, double now) { return std::fmod(now - start + 86400.0, 86400.0); }

// The table's status as it was before it named an overdue player.
void clearOverdue() {
    if (round.overdue < 0) return;
    vb::Control& status = frmGrisk().StatusMsg;
    // Unless something has taken the status over meanwhile.
    if (status.Visible() && status.Caption() == round.statusShown) {
        // A status that was visible before goes back through ShowStatusNotice; one that was hidden
        // gets its caption back and is hidden again.
        if (round.statusShownBefore) {
            ShowStatusNotice(round.statusBefore);
        } else {
            status.setCaption(round.statusBefore);
            status.setVisible(false);
        }
    }
    round.overdue = -1;
}

// With kind 0, NetTakeAnswer refuses further lines and NetCheckOverdueAnswers stops naming anyone.
void endRound() {
    clearOverdue();
    round.kind = 0;
}

// Kinds outside 1..31 map to no bit, so they are never kept and never read as kept.
unsigned bit(int kind) { return kind > 0 && kind < 32 ? 1u << kind : 0u; }

bool stillOn(std::initializer_list<int> alsoLeaveOn) {
    // The wait is over once peers are gone, the program quits, or NetState is gone, ended or one
    // of alsoLeaveOn.
    if (inet.NetPeers == 0 || eng.Quitting) return false;
    if (inet.NetState == nsGone || inet.NetState == nsEndGame) return false;
    for (int kind : alsoLeaveOn)
        if (inet.NetState == kind) return false;
    return true;
}

}  // namespace

void NetBeginAnswerRound(int kind, int exceptSlot) {
    // Puts the status back from any previous round before this one takes over.
    clearOverdue();
    round.kind = kind;
    round.awaited.fill(false);
    round.answered.fill(false);
    round.lost = false;
    round.since = waits::SecondsSinceMidnight();
    inet.NetAnswers = 1;
    // A remote machine awaits only its host.
    if (inet.IsHost != 1) {
        if (validSlot(inet.NetSockIndex)) round.awaited[at(inet.NetSockIndex)] = true;
        return;
    }
    for (int k = 1; k <= std::min(inet.NetSlotCount, kMaxSockets); ++k) {
        const NetSlot& s = inet.NetSlots(k);
        // Skips empty slots, bad socket indexes and the mover whose line is being relayed.
        if (s.Status == 0 || !validSlot(s.SocketIndex) || s.SocketIndex == exceptSlot) continue;
        if (inet.HelloStage(s.SocketIndex) != 0) continue;  // still greeting: not a player yet
        round.awaited[at(s.SocketIndex)] = true;
    }
}

// Without a running round nothing counts as answered. A slot that is no longer live is passed
// over; for example, with slots 1 and 2 awaited, 1 answered and 2 gone, the result is true.
bool NetEveryPeerAnswered() {
    if (inet.NetPeers == 0 || round.kind == 0) return false;
    for (int slot = 0; slot <= kMaxSockets; ++slot)
        if (round.awaited[at(slot)] && !round.answered[at(slot)] && live(slot)) return false;
    return true;
}

bool NetAwaitAnswers(std::initializer_list<int> alsoLeaveOn) {
    // Whether the wait succeeds or fails, endRound runs, so no round is left behind.
    const bool answered = NetWaitUntil([] { return NetEveryPeerAnswered() || round.lost; }, alsoLeaveOn);
    const bool whole = answered && !round.lost && stillOn(alsoLeaveOn);
    endRound();
    return whole;
}

bool NetSendAndAwait(const QString& line, int answerKind, std::initializer_list<int> alsoLeaveOn) {
    // The round begins before the line is sent. An answer taken before the begin would be wiped by
    // its reset of answered.
    NetBeginAnswerRound(answerKind);
    NetSendToPeers(line);
    return NetAwaitAnswers(alsoLeaveOn);
}

bool NetTakeAnswer(int slot, int kind, const QString& line) {
    // Refuses a line when no round runs, the kind differs, the slot is bad or the line is not
    // bare.
    if (round.kind == 0 || kind != round.kind || !validSlot(slot) || !IsBareNetLine(line)) return false;
    // A slot that is not awaited, or a second answer from the same slot, is not counted.
    if (!round.awaited[at(slot)] || round.answered[at(slot)]) return false;
    round.answered[at(slot)] = true;
    // Counts up from 1, capped at NumPlayers, and jumps to NumPlayers once every awaited slot has
    // answered. With 4 players and three awaited, the answers bring it to 2, 3, then 4.
    inet.NetAnswers = NetEveryPeerAnswered() ? eng.NumPlayers : std::min(inet.NetAnswers + 1, eng.NumPlayers);
    if (round.overdue == slot) clearOverdue();
    return true;
}

void NetForgetAnswers(int slot) {
    if (!validSlot(slot)) return;
    // Only losing a slot the running round awaits marks the round lost.
    if (round.kind != 0 && round.awaited[at(slot)]) round.lost = true;
    round.awaited[at(slot)] = false;
    round.answered[at(slot)] = false;
    if (round.overdue == slot) clearOverdue();
}

// One bit per kind, so a second line of the same kind before it is taken is kept only once.
void NetKeepLine(int kind) { keptLines |= bit(kind); }
bool NetLineKept(int kind) { return (keptLines & bit(kind)) != 0; }
bool NetTakeLine(int kind) {
    if (!NetLineKept(kind)) return false;
    keptLines &= ~bit(kind);
    return true;
}
void NetForgetLines() { keptLines = 0; }

// leave is checked both during and after the wait. When it holds, the kept line stays kept for a
// later wait.
bool NetAwaitLine(int kind, const std::function<bool()>& leave, std::initializer_list<int> alsoLeaveOn) {
    NetWaitUntil([&] { return NetLineKept(kind) || (leave && leave()); }, alsoLeaveOn);
    if (leave && leave()) return false;
    return NetTakeLine(kind);
}

double NetAnswerLimit() {
    bool ok = false;
    // A missing, non-numeric, zero or negative value falls back to 120 seconds.
    const int seconds = qEnvironmentVariableIntValue("GRISK_NET_ANSWER_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : kDefaultAnswerLimit;
}

void NetCheckOverdueAnswers(double now) {
    // Acts only for rounds whose answers are owed (not 0, game start or recover), with peers
    // present, and once the limit has passed.
    if (!owed(round.kind) || inet.NetPeers == 0 || secondsBetween(round.since, now) < NetAnswerLimit()) return;
    int slot = -1;
    // Names the lowest-numbered awaited slot that is live and has not answered.
    for (int s = 0; s <= kMaxSockets && slot < 0; ++s)
        if (round.awaited[at(s)] && !round.answered[at(s)] && live(s)) slot = s;
    // When the same slot is already named, the status is not rewritten on every check.
    if (slot < 0 || slot == round.overdue) return;
    vb::Control& status = frmGrisk().StatusMsg;
    // The status before is saved only once, so moving on to another overdue slot still restores
    // the original.
    if (round.overdue < 0) {
        round.statusBefore = status.Caption();
        round.statusShownBefore = status.Visible();
    }
    round.overdue = slot;
    round.statusShown = "Waiting for " + NetPeerName(slot) + " to answer... F11 ends the connection.";
    ShowStatusNotice(round.statusShown);
}

bool NetEndOverdueConnection() {
    // Host only, with a named slot of 1 or more and at least two peers; otherwise F11 falls
    // through to ending the whole game.
    if (inet.IsHost != 1 || round.overdue < 1 || inet.NetPeers < 2) return false;
    const int slot = round.overdue;
    // Any answer but Yes counts as handled, and nothing is ended.
    if (vb::MsgBox("Do you want to end the connection to " + NetPeerName(slot) + "?", vb::vbYesNo,
                   QStringLiteral("TERMINATE Quenmoor Connection")) != vb::vbYes)
        return true;
    // Answered while the question stood: nothing is ended.
    if (round.overdue != slot || !live(slot)) return true;
    // Runs only if the slot is still overdue and live after the question.
    NetEndConnectionHere(slot);
    return true;
}

}  // namespace grisk
