// A personality file (".pms" in the program's "Data/PMS/"): the opponent
// table read from the folder, the personality loaded into a seat (its
// remarks, its sounds, its avatar), its remarks taken as the first
// opponent's, and the record read and written back as the sound editor
// saves a custom set.
//
// Check: a record the reader takes as sound, written back as it was read,
// leaves the file's record byte for byte as it was (the record's texts keep
// their stored characters, blanks and zeros included).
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
            const QString path = PersonalityFilePath(QString::fromLatin1(name));
            const QByteArray before = grisk_fuzz::StoredBytes(path, kPersonalityRecordLength, 1);
            grisk_fuzz::Expect(WritePersonalityFile(QString::fromLatin1(name), rec),
                               "a sound personality record can be written back");
            grisk_fuzz::Expect(grisk_fuzz::StoredBytes(path, kPersonalityRecordLength, 1) == before,
                               "a sound personality record written back as read keeps its bytes");
            TakeCustomSounds(QString::fromLatin1(name), rec);
            WritePersonalityFile(QString::fromLatin1(name), rec);
        }
    }
}
