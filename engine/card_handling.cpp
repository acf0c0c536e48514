#include "engine/card_handling.h"

#include "engine/cards.h"
#include "engine/end_turn.h"
#include "engine/player_move.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "platform/eventwait.h"

namespace grisk {

void HumanDiscard(int source, int holdSlot) {
    eng.SourceSlot = source;
    eng.DropSlot = holdSlot;
    eng.OutMoveFrom = source;
    eng.OutMoveTo = holdSlot;
    // The hand and the hold pictures are locked; the pay-off card stays
    // free, so that a press on it during the other seats' turns is
    // answered.
    EnablePileRange(false, 2, 10);
    Player_EndTurn();
}

bool TableStillMoving() { return eng.HumanMoveBusy || eng.GameBusy || waits::BusyDepth() > 0; }

bool HumanCenterPlay(int source, int centre, bool dropped) {
    if (TableStillMoving()) return false;
    eng.SourceSlot = source;
    eng.TargetCenter = centre;
    const int before = eng.Pturn;
    if (dropped) eng.Dragging = 1;
    CheckCenterMove();
    if (dropped) eng.Dragging = 0;
    if (eng.Pturn == 99) {
        eng.Pturn = before;
        return false;
    }
    if (eng.Pturn != 1) return false;
    eng.DragMove = dropped;
    Player_Move();
    return true;
}

}  // namespace grisk
