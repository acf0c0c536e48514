/*
 * Keeps the tutorial link in use. A link that does nothing is installed from the start, and a null
 * install puts it back, so TheTutorialLink always has a link to return.
 */
#include "engine/tutorial_link.h"

namespace grisk {

namespace {

class NoTutorial final : public TutorialLink {
public:
    void PlayDone() override {}
    void OthersPlay() override {}
    void WaitForNext() override {}
};

NoTutorial noTutorial;
TutorialLink* installed = &noTutorial;

}  // namespace

TutorialLink& TheTutorialLink() { return *installed; }

void InstallTutorialLink(TutorialLink* link) { installed = link ? link : &noTutorial; }

}  // namespace grisk
