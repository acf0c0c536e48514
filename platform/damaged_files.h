// Stored files found damaged. A reader that finds a record it cannot trust
// (cut short, or a field the program never writes) reports the record's
// place here and leaves the record out. The first report of a file in a run
// tells the player, by the file's name, that it is damaged. Its bytes are
// kept aside at once, before anything can be written to it, as NAME.damaged
// beside it (NAME.damaged.2, .3, ... when an earlier copy is there; never
// over one): a copy is made only when no earlier copy already holds the
// damaged bytes at their place, so a file that stays damaged is not copied
// again at every start. A file that could not be copied aside takes no
// write at all for the rest of the run (RecordFile::write and ReplaceFile
// refuse it).
#pragma once

#include <QString>
#include <QtGlobal>

namespace damaged_files {

// The bytes at offset, length long (as far as the file reaches), are
// damaged: the player is told once a run, and the file is copied aside
// unless a copy already holds those bytes.
void ReportDamaged(const QString& path, qint64 offset, qint64 length);
// True when a record of the file was reported damaged this run.
bool IsDamaged(const QString& path);
// True when nothing keeps the file from being written: it is not damaged,
// or its bytes are safely kept aside.
bool MayWrite(const QString& path);
// The copy that holds the file's damaged bytes ("" when none could be made).
QString CopyAside(const QString& path);

// Tests: every file is sound again.
void ResetForTests();

}  // namespace damaged_files
