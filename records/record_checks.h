// The checks of every stored record the program reads back: a record holds
// only what the program itself writes (names of printable Latin-1 without
// the characters a file name cannot have, counts and statistics within
// their ranges, dates of the calendar the program writes), and a record
// cut short by the end of its file is damaged. Options keep their own
// reading rules (a value out of range is read as its default) and are not
// checked here. ReadStoredRecord reads a
// record with its check and reports a damaged one (damaged_files.h): the
// player is told once which file is damaged, the file is copied aside, and
// the caller leaves the record out: nothing read from it is used or
// written anywhere. The blank record it stands for takes its place in the
// file at the first write (or at the close).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/recordfile.h"

namespace grisk {

// Every card of the largest table: the most cards a run can count.
constexpr int kMostRunCards = 4 * 52;

struct PlayerProfileRecord;
struct OpponentSeatRecord;
struct HighScoreRecord;
struct ScoreRecord;
struct PersonalityRecord;

// What a text field may hold besides printable Latin-1.
enum class TextKind {
    Text,      // anything printable
    FileName,  // a plain file name: no folder separators
    Name,      // a player's name: none of the characters a file name cannot have
};
// True when the field (as stored, blanks included) is printable text of its
// kind, padded with blanks, or was never written (all zero characters).
bool IsStoredText(const QString& field, TextKind kind);

bool IsSoundProfile(const PlayerProfileRecord& p);
bool IsSoundSeat(const OpponentSeatRecord& s, TextKind nameKind);
// A blank entry (day 0, no name, no cards), or a whole day of the calendar
// with a name and counts of cards.
bool IsSoundHighScore(const HighScoreRecord& h);
// The numbers of the computer opponents' best runs (records 10 and 11 of
// "scores.ran"): cards from the side, hand and hold piles, none below 0,
// and their total, which is their sum and no more than every card of the
// largest table.
bool IsSoundRunScore(const ScoreRecord& s);
// A record of "scores.ran" whose numbers may be any: only its name is checked.
bool IsSoundScoreName(const ScoreRecord& s);
// A record of an Internet score file: a name, games played, games won of
// them; the margin and the record number may be any.
bool IsSoundNetScore(const ScoreRecord& s);
bool IsSoundPersonality(const PersonalityRecord& p);

enum class Stored {
    Sound,       // read whole and it passed its check
    Missing,     // wholly beyond the end of the file
    Damaged,     // cut short or failed its check: reported, to be left out
    Unreadable,  // the file is not open or could not be read
};

// Reads record n of f and checks it; bytes holds what was read. A damaged
// record is reported here, with blank as the record to take its place in
// the file (damaged_files.h).
Stored ReadStoredRecord(vb::RecordFile& f, int n, QByteArray& bytes,
                        const std::function<bool(const QByteArray&)>& check, const QByteArray& blank);

// The same, decoded: out holds the record when it is Sound, blank when it
// is Damaged (a blank record as the program writes one, unless the caller
// gives another), else the record of zero bytes that a missing one reads
// as.
template <class Record>
Stored ReadStored(vb::RecordFile& f, int n, Record& out, bool (*check)(const Record&), const Record& blank = Record{}) {
    QByteArray bytes;
    const Stored s = ReadStoredRecord(
        f, n, bytes, [check](const QByteArray& b) { return check(Record::decode(b)); }, blank.encode());
    out = s == Stored::Damaged ? blank : Record::decode(s == Stored::Sound ? bytes : QByteArray());
    return s;
}

}  // namespace grisk
