#include "records/record_checks.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "engine/general.h"
#include "platform/damaged_files.h"
#include "records/personality_record.h"
#include "records/profile_record.h"
#include "records/record_fields.h"
#include "records/score_record.h"

namespace grisk {

namespace {

bool printable(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF); }

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// True when every element of a passes ok.
template <class T, int N, class F>
bool every(const vb::Array<T, N>& a, F ok) {
    bool all = true;
    ForEachIndexInFileOrder(a, [&](const std::array<int, N>& i) {
        all = all && ok(std::apply([&](auto... k) -> const T& { return a(k...); }, i));
    });
    return all;
}

template <int N>
bool allIn(const vb::Array<int, N>& a, int lo, int hi) {
    return every(a, [&](int v) { return in(v, lo, hi); });
}

// The days the program writes: whole days from 1 January 1980 on.
bool isStoredDay(double when) {
    static const double first = QDate(1899, 12, 30).daysTo(QDate(1980, 1, 1));
    static const double last = QDate(1899, 12, 30).daysTo(QDate(9999, 12, 31));
    return std::isfinite(when) && when == std::floor(when) && when >= first && when <= last;
}

}  // namespace

bool IsStoredText(const QString& field, TextKind kind) {
    if (std::all_of(field.begin(), field.end(), [](QChar c) { return c.unicode() == 0; })) return true;
    // A character outside Latin-1 is written as '?': a name may hold it.
    static const QString bad = QString::fromLatin1(kBadFileNameChars).remove('?');
    for (QChar c : field) {
        if (!printable(c.unicode())) return false;
        if (kind == TextKind::FileName && (c == '/' || c == '\\')) return false;
        if (kind == TextKind::Name && bad.contains(c)) return false;
    }
    return true;
}

bool IsSoundSeat(const OpponentSeatRecord& s, TextKind nameKind) {
    // A level or sound column out of range is read as the default one.
    return IsStoredText(s.Name, nameKind) && IsStoredText(s.Avatar, TextKind::FileName) &&
           IsStoredText(s.Comments, TextKind::FileName);
}

bool IsSoundProfile(const PlayerProfileRecord& p) {
    // The options have their own reading rules: a word out of range is read
    // as its default (the profile's reader), a flag word as true when it is
    // not 0. The statistics and the names have none.
    bool statistics = allIn(p.BestRuns, 0, kMostRunCards) && allIn(p.GamesPlayed, 0, 32767);
    for (int slot = 0; slot <= 6; ++slot) statistics = statistics && in(p.GamesWon(slot), 0, p.GamesPlayed(slot));
    bool seats = IsSoundSeat(p.Seats(0), TextKind::Name);
    for (int s = 1; s <= 3; ++s) seats = seats && IsSoundSeat(p.Seats(s), TextKind::FileName);
    return statistics && seats;
}

bool IsSoundHighScore(const HighScoreRecord& h) {
    if (!IsStoredText(h.PlayerName, TextKind::Name)) return false;
    const bool counts = in(h.Side, 0, kMostRunCards) && in(h.Hand, 0, kMostRunCards) && in(h.Hold, 0, kMostRunCards) &&
                        in(h.Total, 0, kMostRunCards);
    if (h.When == 0) return counts && StoredText(h.PlayerName).isEmpty();
    return counts && isStoredDay(h.When) && !StoredText(h.PlayerName).isEmpty();
}

bool IsSoundScoreName(const ScoreRecord& s) { return IsStoredText(s.Name, TextKind::Text); }

bool IsSoundRunScore(const ScoreRecord& s) {
    return IsSoundScoreName(s) && s.Value1 >= 0 && s.Value2 >= 0 && s.Value3 >= 0 &&
           s.Value4 == s.Value1 + s.Value2 + s.Value3 && s.Value4 <= kMostRunCards;
}

bool IsSoundNetScore(const ScoreRecord& s) {
    return IsSoundScoreName(s) && s.Value1 >= 0 && in(s.Value2, 0, s.Value1);
}

bool IsSoundPersonality(const PersonalityRecord& p) {
    bool ok = IsStoredText(p.Picture, TextKind::FileName) &&
              every(p.Comments, [](const QString& line) { return IsStoredText(line, TextKind::Text); });
    for (int c = 0; c <= 1; ++c)
        for (int i = 0; i <= 16; ++i) ok = ok && IsStoredText(p.Sounds(c, i), i == 0 ? TextKind::Text : TextKind::FileName);
    return ok;
}

Stored ReadStoredRecord(vb::RecordFile& f, int n, QByteArray& bytes,
                        const std::function<bool(const QByteArray&)>& check, const QByteArray& blank) {
    switch (f.read(n, bytes)) {
    case vb::ReadStatus::Failed: return Stored::Unreadable;
    case vb::ReadStatus::PastEnd: return Stored::Missing;
    case vb::ReadStatus::Ok:
        if (check(bytes)) return Stored::Sound;
        break;
    case vb::ReadStatus::Partial: break;
    }
    // The blank takes the whole record's place, whatever its kind gave.
    QByteArray whole = blank.left(f.recordLength());
    whole.append(QByteArray(f.recordLength() - whole.size(), '\0'));
    damaged_files::ReportDamaged(f.path(), static_cast<qint64>(n - 1) * f.recordLength(), whole);
    return Stored::Damaged;
}

}  // namespace grisk
