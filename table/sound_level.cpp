/*
 * Captions Label9(2) with a remark for sound level 0, 1 or 2, and then plays sound file 2 at every
 * level. Level 0 also plays file 13 first, and any other level leaves the caption unchanged.
 */
#include "table/sound_level.h"

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/sound.h"
#include "records/state.h"

namespace grisk {

void ChangeNoise() {
    FrmGrisk& f = frmGrisk();
    switch (recs.SoundLevel) {
    case 0:
        f.Label9(2).setCaption(QStringLiteral("YEAH!"));
        sound::PlayAsync(eng.SoundFiles(13));
        break;
    case 1: f.Label9(2).setCaption(QStringLiteral("Let's hold it down a little guys!")); break;
    case 2: f.Label9(2).setCaption(QStringLiteral("Ahhh... the sounds of silence...")); break;
    default: break;
    }
    sound::PlayAsync(eng.SoundFiles(2));
}

}  // namespace grisk
