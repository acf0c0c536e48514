// What the stored-file targets need: the program's folders in this input's
// scratch folder (Data/ and User/ with its picture and sound folders), as
// the set-up makes them, with the table laid out.
#pragma once

#include <QByteArray>
#include <QString>

namespace grisk_fuzz {

// DataFolder and UserFolder inside ScratchFolder(), made; the player "Ann"
// signed in; withTable: the table laid out for two players (a reader whose
// records go onto the table).
void UseScratchFolders(bool withTable = false);

// The bytes of record n (from 1) of the file at path, as far as the file
// reaches: what lies on the disk, read without the program's readers.
QByteArray StoredBytes(const QString& path, int recordLength, int n);

}  // namespace grisk_fuzz
