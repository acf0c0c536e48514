// Internet play as the game reaches it (engine/internet_link.h): the moves
// sent and answered, the remote seats' turns, the chat's Send button, the
// Internet score file.
#pragma once

namespace grisk {

// Installs Internet play's link into the game; whoever starts the program
// calls it once.
void InstallInternetPlay();

}  // namespace grisk
