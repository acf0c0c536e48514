// A new game: the Deal button and Game_New.

#include "engine/cards.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/internet_link.h"
#include "engine/program_sound.h"
#include "engine/state.h"
#include "engine/turn_cycle.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/state.h"

namespace grisk {

namespace {

// The opponent whose record is loaded speaks up when it has one or two
// pay-off cards left and the human has more. False when the human, asked,
// answers No.
bool opponentLetsGo() {
    if (eng.OppSideCount != 1 && eng.OppSideCount != 2) return true;
    const QString title = eng.Player2.Name;
    if (eng.SideCount - eng.OppSideCount >= 10) {
        eng.MsgText = QStringLiteral("Sure, go ahead, start a new game when I'm winning!");
        eng.MsgAnswer = vb::MsgBox(eng.MsgText, vb::vbOKOnly, title);
        return true;
    }
    if (eng.SideCount > eng.OppSideCount) {
        eng.MsgText = QStringLiteral("Are you serious?!\nI'm about to win and you want to start a new game???");
        eng.MsgAnswer = vb::MsgBox(eng.MsgText, vb::vbYesNo, title);
        return eng.MsgAnswer != vb::vbNo;
    }
    return true;
}

// The host of an Internet game tells every peer that a new game begins and
// waits until each has pressed its Deal button. False when the game cannot
// start.
bool hostStartsGame() {
    ResetTableDisplay();
    InternetLink& net = TheInternetLink();
    if (eng.NumPlayers != net.Peers() + 1) {
        vb::MsgBox("You have" + vb::Str(net.Peers()) + " opponent(s).\nUse the Internet Menu, Host "
                   "Setup option to change the setup to match the number of players.");
        return false;
    }
    EnablePileRange(false, 1, 10);
    eng.DealAllowed = false;
    TheDisplay().HideStatusNotice();
    net.AnnounceNewGame();
    TheDisplay().ShowStatusNotice(QStringLiteral("Waiting for opponent(s) to click their DEAL button so the game can begin"));
    TheDisplay().ShowBanner(QStringLiteral("WAITING for Opponent"));
    if (!net.AwaitDealButtons()) return false;
    TheDisplay().HideStatusNotice();
    TheDisplay().ShowBanner(QString());
    return true;
}

// A remote machine's Deal button answers the host's new game or saved game.
// False when the game ended while it waited.
bool answerHostsGame() {
    TheDisplay().HideStatusNotice();
    const InternetLink::HostsGame answer = TheInternetLink().AnswerHostsGame();
    if (answer == InternetLink::HostsGame::Ended) return false;
    if (answer == InternetLink::HostsGame::Resumed && recs.SoundLevel != 2) TheDisplay().PlayCardSound(1);
    TheDisplay().HidePeekLabel();
    return true;
}

// A saved game the host sent goes on from where it was saved.
void resumeReceivedGame() {
    TheInternetLink().SavedGameResumes();
    TheDisplay().ShowStackShapes(true);
    TheDisplay().RedrawTable();
    const bool mine = eng.Pturn == 1;
    TheDisplay().ShowMessageLine(mine ? QStringLiteral("\n     It's still your turn.")
                                      : QStringLiteral("\n     It's NOT your turn."));
    eng.RecountHand = mine ? 0 : 1;
    eng.TurnStart = mine ? 1 : 0;
    TheDisplay().ShowTurnMarkers(mine, !mine);
    if (!mine) ComputerTurn();
}

}  // namespace

bool Game_New() {
    const bool local = !TheInternetLink().Online();
    if (local && eng.FlowRunning) {
        eng.DealFromGameNew = true;
        DealPressed();
        return false;
    }
    // Asked before anything changes, so that No leaves the game as it was.
    if (local && !opponentLetsGo()) return false;

    eng.DealFromGameNew = false;
    TheDisplay().ShowDealButton(false);
    eng.StalemateState = 0;
    recs.TurnCount = 0;
    TheDisplay().ShowMessageLine(QString());
    TheDisplay().ShowRemark(QString());
    if (!local && !hostStartsGame()) return false;

    eng.DealAllowed = true;
    TheDisplay().ClosePileInfo();
    eng.TurnRestored = false;
    if (local) ResetTableDisplay();
    PlayProgramSound(122);
    if (!eng.GameRestored && recs.DeckStyle >= 6) TheDisplay().DropPayOffBorders();
    eng.GameRestored = true;
    if (SetUp()) {
        GoDeal();
    } else {
        eng.GameBusy = false;
    }
    return true;
}

bool DealPressed() {
    const bool local = !TheInternetLink().Online();
    if (local && eng.FlowRunning) {
        // The end-of-game card flow stops; nothing else happens.
        eng.FlowClicked = true;
        eng.FlowStop = true;
        return false;
    }
    TheDisplay().ShowDealButton(false);
    TheDisplay().ShowRemark(QString());

    if (local) {
        if (!eng.DealFromGameNew) eng.GameRestored = false;
        Game_New();
        if (eng.Quitting) {
            eng.GameBusy = false;
            return true;
        }
        return false;
    }

    if (!TheInternetLink().IsHost()) {
        if (!answerHostsGame()) return false;
        if (TheInternetLink().SavedGameReceived()) {
            resumeReceivedGame();
            return false;
        }
        if (!SetUp()) {
            eng.GameBusy = false;
            return false;
        }
    }
    GoDeal();
    return false;
}

}  // namespace grisk
