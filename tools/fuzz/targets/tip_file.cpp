// The tips file ("TIPOFDAY.TXT" beside the program): read, stepped through
// both ways and shown with its paragraphs.
//
// Check: every step shows one of the file's tips (a file without a tip
// shows none).
#include "shell/tips.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(tip_file) {
    const QString path = grisk_fuzz::ScratchFolder() + "TIPOFDAY.TXT";
    grisk_fuzz::WriteFile(path, input);
    FrmTip& tip = frmTip();
    if (!tip.LoadTips(path)) return;
    for (int step = 0; step < 7; ++step) {
        tip.StepTip(step < 3 ? 0 : 1);
        grisk_fuzz::Expect(tip.TipCount() == 0 || (tip.CurrentTip >= 1 && tip.CurrentTip <= tip.TipCount()),
                           "a step shows one of the file's tips");
        tip.DisplayCurrentTip();
    }
    ReleaseFrmTip();
}
