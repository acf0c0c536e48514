// Stored files found damaged. A reader that finds a record it cannot trust
// (cut short, or a field the program never writes) reports the record's
// place here, with the blank record of its kind, and leaves the record out.
// The first report of a file in a run tells the player, by the file's name,
// that it is damaged. Its bytes are kept aside at once, before anything can
// be written to it, as NAME.damaged beside it (NAME.damaged.2, .3, ... when
// an earlier copy is there; never over one): a copy is made only when no
// earlier copy already holds the damaged bytes at their place.
//
// The damaged records are then replaced by their blank records at the first
// write to the file (RecordFile::write mends it first), or when the game
// closes (MendAllDamaged) if nothing was written to it: the next start
// finds the file sound and says nothing. A file written whole anew takes its
// blank records from the caller (ReplaceFile forgets its damage). A file
// that could not be copied aside takes no write at all for the rest of the
// run (RecordFile::write and ReplaceFile refuse it, and it is not mended).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace damaged_files {

// The record at offset, blank.size() bytes long (as far as the file
// reaches), is damaged: the player is told once a run, the file is copied
// aside unless a copy already holds those bytes, and blank is to take the
// record's place.
void ReportDamaged(const QString& path, qint64 offset, const QByteArray& blank);
// The same without a word to the player, for a caller that tells of the
// damage itself: the copy that holds the damaged bytes ("" when none could
// be made).
QString KeepDamaged(const QString& path, qint64 offset, const QByteArray& blank);
// True when a record of the file was reported damaged this run.
bool IsDamaged(const QString& path);
// True when nothing keeps the file from being written: it is not damaged,
// or its bytes are safely kept aside.
bool MayWrite(const QString& path);
// The copy that holds the file's damaged bytes ("" when none could be made).
QString CopyAside(const QString& path);

// Writes the blank records over the damaged records of the file that are
// not yet replaced; true when none is left (a file that was not copied
// aside, or that cannot be opened for writing, keeps them).
bool MendDamaged(const QString& path);
// The same for every file reported this run: the close.
void MendAllDamaged();
// The file was written whole anew, its damaged records blank: none is left
// to replace.
void ForgetDamagedRecords(const QString& path);

// Tests: every file is sound again.
void ResetForTests();

}  // namespace damaged_files
