/*
 * The one shared InternetState; a reset also forgets the turn hand-over.
 */
#include "net/state.h"

#include "net/dispatcher.h"

namespace grisk {

InternetState inet;

void ResetInternetState() {
    inet = InternetState{};
    NetForgetTurnHandOver();
}

}  // namespace grisk
