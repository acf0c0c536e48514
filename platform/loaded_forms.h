// The program's windows looked up by name among those loaded.
#pragma once

#include <QString>

namespace grisk {

// True when a window of that name is loaded (case counts).
bool IsFormLoaded(const QString& formName);
// Unloads the window of that name when it is loaded.
void UnloadFormNamed(const QString& formName);

}  // namespace grisk
