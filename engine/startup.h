// The program's own sounds for the run (engine/sound_files.cpp): written
// out at start-up, deleted at shut-down.
#pragma once

#include <QString>

namespace grisk {

// Writes the program's sounds 105..123 to "~105.tmp".."~123.tmp" in DataFolder.
void SetUpSounds();
// Plays the loaded opponent's farewell and deletes the temporary files.
void CleanUpSounds();
// Writes resource resId of type resType to fileName: 0, or the error number.
[[nodiscard]] long ExtractResourceToFile(int resId, const QString& resType, const QString& fileName);

}  // namespace grisk
