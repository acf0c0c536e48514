/*
 * Defines the one shared set of command flags and resets them to their defaults.
 */
#include "shell/state.h"

namespace grisk {

ShellState cmd;

void ResetShellState() { cmd = ShellState{}; }

}  // namespace grisk
