// The tips file ("TIPOFDAY.TXT" beside the program): read, stepped through
// both ways and shown with its paragraphs.
#include "shell/tips.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(tip_file) {
    const QString path = grisk_fuzz::ScratchFolder() + "TIPOFDAY.TXT";
    grisk_fuzz::WriteFile(path, input);
    FrmTip& tip = frmTip();
    if (!tip.LoadTips(path)) return;
    for (int step = 0; step < 3; ++step) {
        tip.StepTip(0);
        tip.DisplayCurrentTip();
    }
    for (int step = 0; step < 4; ++step) {
        tip.StepTip(1);
        tip.DisplayCurrentTip();
    }
    ReleaseFrmTip();
}
