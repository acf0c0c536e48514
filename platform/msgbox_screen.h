// The message and input boxes of platform/msgbox.h shown on the screen, in
// Qt Widgets' boxes. Whoever starts a program with windows installs them.
#pragma once

namespace vb {

void InstallScreenBoxes();

}  // namespace vb
