// The tutorial's script ("tutorial.txt" beside the program): read by the
// tutorial window, and each step's action tag and paragraphs read as the
// tutorial shows the step.
//
// Check: a step shows its line up to the tag, the whole line without one.
#include "shell/tutorial.h"
#include "shell/tutorial_script.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(tutorial_script) {
    const QString path = grisk_fuzz::ScratchFolder() + "tutorial.txt";
    grisk_fuzz::WriteFile(path, input);
    QStringList steps;
    if (!ReadTutorialScript(path, steps)) return;
    for (int i = 0; i < steps.size() && i < 64; ++i) {
        const TutorialTag tag = ReadTutorialTag(steps[i]);
        grisk_fuzz::Expect(tag.present ? steps[i].startsWith(tag.text) && steps[i].at(tag.text.size()) == u'<'
                                       : tag.text == steps[i],
                           "a step shows its line up to the tag");
        TutorialParagraphs(tag.text);
        PreparedRangeOf(i + 1);
    }
    frmTutorial().LoadTips(path);
}
