// The settings store ("Quenmoor.ini" in the user's configuration folder), a
// file other programs and hand edits may change: the values the program
// reads as numbers (the tips at start-up, the number of the last tip) read
// as the tip window reads them, and the folders it keeps.
//
// Checks: a number read lies within the bounds asked for; the tip window
// shows a tip of its file, whatever tip number the store holds.
#include "engine/general.h"
#include "platform/settings.h"
#include "shell/tips.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(settings_numbers) {
    const QString path = vb::SettingsFilePath(QStringLiteral("Quenmoor"));
    grisk_fuzz::WriteFile(path, input);
    const int show = vb::GetSettingInt("Quenmoor", "Options10", "Show Tips at Startup", 1, -32768, 32767);
    const int number = vb::GetSettingInt("Quenmoor", "Options10", "Tip Number", 0, 0, 32767);
    grisk_fuzz::Expect(show >= -32768 && show <= 32767 && number >= 0 && number <= 32767,
                       "a number of the settings store lies within its bounds");
    GetLastFolder();
    // The tip window's load reads both numbers and steps to the next tip.
    FrmTip& tip = frmTip();
    tip.Load();
    grisk_fuzz::Expect(tip.TipCount() == 0 || (tip.CurrentTip >= 1 && tip.CurrentTip <= tip.TipCount()),
                       "the tip shown is one of the file's");
    ReleaseFrmTip();
}
