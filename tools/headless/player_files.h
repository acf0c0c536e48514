// The files a player's games count in, for the tools that play whole games.
#pragma once

#include "records/profile_record.h"

namespace headless {

// Writes "Prefs.sav" into the data folder with the shared profile and the
// player's own, signs the player in (record 2), and writes the blank
// "scores.ran" a set-up makes, so that the games' bests are kept as a
// player's are. False when a file could not be written; error says which
// and why.
bool WritePlayerFiles(const grisk::PlayerProfileRecord& shared, const grisk::PlayerProfileRecord& own,
                      QString& error);

}  // namespace headless
