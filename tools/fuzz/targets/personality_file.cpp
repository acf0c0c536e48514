// A personality file (".pms" in the program's "Data/PMS/"): the opponent
// table read from the folder, the personality loaded into a seat (its
// remarks, its sounds, its avatar), its remarks taken as the first
// opponent's, and the record read and written back as the sound editor
// saves a custom set.
#include "engine/player_record.h"
#include "engine/state.h"
#include "records/personality.h"
#include "records/personality_record.h"
#include "records/state.h"
#include "records/user_files.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(personality_file) {
    grisk_fuzz::UseScratchFolders();
    const QString app = grisk_fuzz::ScratchFolder() + "App";
    eng.AppFolder = app;
    grisk_fuzz::WriteFile(app + "/Data/PMS/Grisk.pms", input);
    grisk_fuzz::WriteFile(app + "/Data/PMS/Voze.pms", input.left(input.size() / 2));
    if (!ListPersonalityFiles()) return;
    for (const char* name : {"Grisk", "Voze"}) {
        eng.Player2.Name = QString::fromLatin1(name);
        LoadOpponentPersonality(eng.Player2, 1);
        LoadPersonalityComments(QString::fromLatin1(name));
        PersonalityRecord rec;
        if (ReadPersonalityFile(QString::fromLatin1(name), rec)) {
            TakeCustomSounds(QString::fromLatin1(name), rec);
            WritePersonalityFile(QString::fromLatin1(name), rec);
        }
    }
}
