// What the stored-file targets need: the program's folders in this input's
// scratch folder (Data/ and User/ with its picture and sound folders), as
// the set-up makes them, with the table laid out.
#pragma once

#include <QString>

namespace grisk_fuzz {

// DataFolder and UserFolder inside ScratchFolder(), made; the player "Ann"
// signed in; withTable: the table laid out for two players (a reader whose
// records go onto the table).
void UseScratchFolders(bool withTable = false);

}  // namespace grisk_fuzz
