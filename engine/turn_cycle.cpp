#include "engine/turn_cycle.h"

#include "engine/cards.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/internet_link.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "engine/tutorial_link.h"
#include "opponent/computer.h"
#include "platform/twips.h"
#include "records/state.h"

namespace grisk {

namespace {

constexpr int kIdleTwoPlayersMs = 12000;
constexpr int kIdleMorePlayersMs = 24000;
constexpr int kMostNudges = 4;

TurnWatch& turnWatch() {
    static TurnWatch watch;
    return watch;
}

// The human is to move again: the card size, the avatar and the idle timer.
void backToTheHuman() {
    TheDisplay().SizeFlyingCard(false);
    const bool netGame = TheInternetLink().Online();
    if (eng.PlayerAvatar.isEmpty() && TheInternetLink().Peers() > 2)
        TheDisplay().ClearAvatar();
    else if (!eng.PlayerAvatar.isEmpty() && (netGame || eng.NumPlayers > 2))
        TheDisplay().ShowAvatar(eng.PlayerAvatar);
    if (recs.NudgeCount(0) < kMostNudges && !netGame && !eng.TutorialOn) {
        TheDisplay().StartIdleTimer(eng.NumPlayers == 2 ? kIdleTwoPlayersMs : kIdleMorePlayersMs);
    }
}

// The tutorial waits for its Next button after the other seats' turns.
void tutorialWaits() {
    TheDisplay().StopIdleTimer();
    EnablePlayerCards(false);
    TheTutorialLink().WaitForNext();
    eng.TutorialWait = true;
}

}  // namespace

void SetTurnWatch(TurnWatch watch) { turnWatch() = std::move(watch); }

void NoteCardsMoved() {
    const TurnWatch& watch = turnWatch();
    if (watch.moved) watch.moved();
}

void ComputerTurn() {
    if (eng.Quitting) {
        eng.GameBusy = false;
        return;
    }
    InternetLink& net = TheInternetLink();
    const bool local = !net.Online();
    eng.GameBusy = local;
    if (!local && net.GameEnded()) return;

    if (eng.NumPlayers >= 3) TheDisplay().SizeFlyingCard(true);
    while (eng.Pturn >= 2) {
        if (eng.TutorialOn) {
            TheDisplay().HideTutorialPointers();
            TheTutorialLink().OthersPlay();
        }
        if (eng.Quitting || eng.RestartRequested) break;
        const int seat = eng.Pturn;
        PlayerRecord& rec = SeatRecord(seat);
        ExchangePlayerRecord(rec, false);
        TheDisplay().ShowPlayerStatus(rec);
        TheDisplay().ShowMessageLine(eng.TurnName + "'s turn");
        const TurnWatch& watch = turnWatch();
        if (!local) {
            // A remote player's turn, replayed from that machine's lines; an
            // Internet game that is over or interrupted leaves the cycle.
            if (net.GameInterrupted()) return;
            if (watch.before) watch.before(seat);
            const bool goOn = net.PlayRemoteTurn();
            if (watch.after) watch.after(seat);
            // A saved game sent or received meanwhile plays on from its own start.
            if (!goOn) return;
        } else {
            if (eng.NumPlayers >= 3 && eng.LevelNames.inRange({eng.OppLevel}))
                TheDisplay().ShowLevel(eng.LevelNames(eng.OppLevel));
            if (watch.before) watch.before(seat);
            Computer();
            if (watch.after) watch.after(seat);
        }
        // A turn that did not pass (a stalemate left undecided) must not be
        // played again and again.
        if (eng.Pturn == seat) break;
    }
    eng.GameBusy = false;

    if (eng.Pturn == 1 && !eng.RestartRequested && !eng.Quitting) backToTheHuman();
    if (eng.RestartRequested) {
        // The new game asked for while the others played ("New Game" of the
        // Game menu, which now finds the turn free).
        eng.RestartRequested = false;
        const int seat = eng.Pturn;
        eng.Pturn = 0;
        if (!Game_New()) {
            // Declined ("Are you serious?!" answered No): the game goes on
            // where it stood, with the seats still to play before the human.
            eng.Pturn = seat;
            if (seat >= 2) {
                ComputerTurn();
                return;
            }
            if (seat == 1 && !eng.Quitting) backToTheHuman();
        }
    }
    if (eng.TutorialOn) tutorialWaits();
}

}  // namespace grisk
