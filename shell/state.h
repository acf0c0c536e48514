// The command subsystem's shared flags. The flags the game itself reads
// (the tutorial, undo, restart, developer mode, the card flow, the card
// counter's use) live in the engine's state (engine/state.h).
#pragma once

namespace grisk {

struct ShellState {
    bool FormLoading = false;
    // A saved game was restored from the Game menu; an Internet host
    // restarted the game (read when the game is sent).
    bool MenuNewGame = false;
    bool GameRestarted = false;

    bool MenuOpen = false;  // the pop-up command list is open
    // The menu shown in the list (1 Game, 2 Options, 3 Internet, 4 Help; 0
    // none), the row picked in it, and whether a command row was picked.
    int MenuNum = 0;
    int MenuItem = 0;
    bool MenuPicked = false;

    // The pile slot (1..10) picked with the keypad for a keyboard move; 0
    // none.
    int KeySourceSlot = 0;
};

extern ShellState cmd;
void ResetShellState();

}  // namespace grisk
