/*
 * Holds the one engine state; a reset assigns a fresh EngineState, so every field returns to its
 * default member value.
 */
#include "engine/state.h"

namespace grisk {

EngineState eng;

void ResetEngineState() { eng = EngineState{}; }

}  // namespace grisk
