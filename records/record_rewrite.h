// Writing a record file whole, for the changes that move or remove records:
// the new file is written beside the old one and then takes its name in one
// step, so that a failure at any point leaves the old file byte for byte.
// And the one way a failed write is told.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace grisk {

// Writes records (each recordLength bytes) from record 1 on into temp, made
// afresh, which then takes the name path (ReplaceFile). False, with temp
// removed and path as it was, when any of it fails; error says why.
bool RewriteRecordFile(const QString& path, const QString& temp, int recordLength, const QList<QByteArray>& records,
                       QString& error);

// Tells the player, once a run for each file, that something they did
// could not be kept because the file could not be written (what: the
// sentence saying what was lost); logs it every time.
void ReportFileNotWritten(const QString& path, const QString& what, const QString& error);

}  // namespace grisk
