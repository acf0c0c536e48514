// The main window's clicks and its idle timer: each hands the game what it
// asked for.
#include "engine/deal.h"
#include "records/remarks.h"
#include "table/avatar.h"
#include "table/frm_grisk.h"

namespace grisk {

void FrmGrisk::Click(vb::Control& c) {
    if (&c == &cmdDeal)
        cmdDeal_Click();
    else if (&c == &ImgAvatar)
        AvatarSlap();
    else if (&c == &imgSlap)
        imgSlap_Click();
}

void FrmGrisk::cmdDeal_Click() {
    if (DealPressed()) Unload(1);
}

void FrmGrisk::Timer1_Timer() { ShowRandomComment(); }

}  // namespace grisk
