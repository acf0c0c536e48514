// What the game tells the tutorial while it runs (TutorialOn): the play it
// asked for was made, the other seats play, the tutorial waits for its Next
// button. The tutorial (shell/tutorial.h) provides it and installs it when
// the program starts; until then a link that does nothing stands in.
#pragma once

namespace grisk {

class TutorialLink {
public:
    virtual ~TutorialLink() = default;
    // The human made the play the tutorial asked for: its Next button shows.
    virtual void PlayDone() = 0;
    // The other seats play: the tutorial's Back button is locked.
    virtual void OthersPlay() = 0;
    // The other seats have played: the tutorial waits for its Next button.
    virtual void WaitForNext() = 0;
};

// The installed link.
TutorialLink& TheTutorialLink();
// Installs link (not owned; it must outlive its use); nullptr puts back the
// link that does nothing.
void InstallTutorialLink(TutorialLink* link);

}  // namespace grisk
