// The human's moves as the engine takes them: a card played to a centre
// pile and a hand card discarded onto a hold pile. A drag, a double-click,
// a key and the simulator's seat 1 all come in here; the mouse and keys
// themselves are the table's (table/card_drag.h).
#pragma once

namespace grisk {

// The human's hand card of slot source (2..6) discarded onto hold slot
// holdSlot (7..10), by a drop or a key: the pictures from the hand on are
// locked and the turn ends there (Player_EndTurn), the other seats playing
// before this returns. A refused card goes back to the home the table
// knows: where a drag lifted it, or as noted (Display::NoteCardHome).
void HumanDiscard(int source, int holdSlot);

// Cards are still on their way, or another move of the human's is: a
// move of the human's, a deal or another seat's turn is running, or
// something waits for events. The table has not settled for a new move.
bool TableStillMoving();

// The human's card in slot source onto centre pile centre, by every way
// the human plays one (dropped: a drag released over the pile; else a
// double-click or a key): SourceSlot and TargetCenter are set, the centre
// rule checks the card and, when it allows it, the card is played. A
// refusal puts Pturn back to what it was before the check. False when the
// card was not played (refused, not the human's turn); a move under way
// already refuses at once and changes nothing.
bool HumanCenterPlay(int source, int centre, bool dropped);

}  // namespace grisk
