// The settings store ("Quenmoor.ini" in the user's configuration folder), a
// file other programs and hand edits may change: the values the program
// reads as numbers (the tips at start-up, the number of the last tip) read
// as the tip window reads them, and the folders it keeps.
#include "engine/general.h"
#include "platform/settings.h"
#include "shell/tips.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(settings_numbers) {
    const QString path = vb::SettingsFilePath(QStringLiteral("Quenmoor"));
    grisk_fuzz::WriteFile(path, input);
    vb::GetSettingInt("Quenmoor", "Options10", "Show Tips at Startup", 1, -32768, 32767);
    vb::GetSettingInt("Quenmoor", "Options10", "Tip Number", 0, 0, 32767);
    GetLastFolder();
    // The tip window's load reads both numbers and steps to the next tip.
    frmTip().Load();
    ReleaseFrmTip();
}
