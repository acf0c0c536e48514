/*
 * Routes the loaded opponent's remarks and sounds to the display and the sound player, keeping the
 * last remark in opp.RemarkSaid and whether the sound played in SoundResult.
 */
#include "opponent/seat_voice.h"

#include "engine/display.h"
#include "engine/state.h"
#include "opponent/state.h"
#include "platform/sound.h"
#include "records/state.h"

namespace grisk {

void SayRemark(int n) {
    if (!eng.NoComments) ShowSeatRemark(eng.Comments(n));
}

void ShowSeatRemark(const QString& text) {
    opp.RemarkSaid = text;
    TheDisplay().ShowRemark(text);
}

void PlaySeatSoundToEnd(int n) { recs.SoundResult = sound::PlaySync(eng.SoundFiles(n)) ? 1 : 0; }

void Beeps(int n) { TheDisplay().Beeps(n); }

}  // namespace grisk
