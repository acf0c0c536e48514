#include "engine/display.h"

namespace grisk {

namespace {
SilentDisplay silentDisplay;
Display* installed = &silentDisplay;
}  // namespace

Display& TheDisplay() { return *installed; }

void InstallDisplay(Display* display) { installed = display != nullptr ? display : &silentDisplay; }

}  // namespace grisk
