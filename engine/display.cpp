/*
 * Keeps the installed display behind a file-local pointer that falls back to the silent one, so
 * TheDisplay never dereferences null.
 */
#include "engine/display.h"

#include "platform/vberror.h"

namespace grisk {

namespace {
SilentDisplay silentDisplay;
Display* installed = &silentDisplay;
}  // namespace

Display& TheDisplay() { return *installed; }

PileRow SeatRow(int seat) {
    if (seat < 1 || seat > 4) vb::raise(vb::ErrSubscript);
    return static_cast<PileRow>(seat);
}

void InstallDisplay(Display* display) { installed = display != nullptr ? display : &silentDisplay; }

}  // namespace grisk
