/*
 * Turns text sources shipped with the program into records: "key = value" defaults into a player
 * profile, numbered lines into a message-text file, and a personality description into a
 * PersonalityRecord. It also builds blank score, high-score and saved-games files by repeating an
 * encoded empty record. Each parser skips blank lines and lines starting with '#', stops at the
 * first bad line with "line N: reason", and refuses a key given twice. Each fills a local record
 * and copies it out only after every line has passed, so a failure leaves the caller's record as
 * it was. Profile keys are looked up in a table of setters that is built once.
 */
#include "records/shipped_data.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <functional>
#include <map>

#include "records/record_fields.h"
#include "records/saved_game_record.h"
#include "records/score_record.h"
#include "records/text_line_record.h"

namespace grisk {

namespace {

using P = PlayerProfileRecord;
// Sets one field from its value text; returns the reason when it cannot.
using Setter = std::function<QString(P&, const QString&)>;

// Accepts True (stored as -1), False (0), hexadecimal after "&H", or a decimal within lo..hi. The
// True and False values and the hexadecimal bit patterns are not checked against lo..hi.
QString parseNumber(const QString& v, long long lo, long long hi, long long& out) {
    bool ok = false;
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        out = -1;
        ok = true;
    } else if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        out = 0;
        ok = true;
    } else if (v.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        // Hexadecimal gives the field's bit pattern: up to eight digits for
        // a 32-bit field, four for a 16-bit one.
        const bool wide = hi > 32767;
        const QString digits = v.mid(2);
        // With more than eight digits the conversion is skipped and ok stays false; a bare "&H"
        // also fails, because empty digits do not convert.
        const qulonglong u = digits.size() <= 8 ? digits.toULongLong(&ok, 16) : 0;
        ok = ok && u <= (wide ? 0xFFFFFFFFull : 0xFFFFull);
        // The bits are read back as a signed value: for a 16-bit field "&HFFFF" gives -1 and
        // "&H8000" gives -32768; for a 32-bit field "&HFFFFFFFF" gives -1.
        out = wide ? static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(u)))
                   : static_cast<long long>(static_cast<int16_t>(static_cast<uint16_t>(u)));
    } else {
        // toLongLong also fails on text that overflows, so ok covers both bad text and an
        // out-of-range value.
        out = v.toLongLong(&ok, 10);
        ok = ok && out >= lo && out <= hi;
    }
    // An empty string means success; callers test isEmpty().
    return ok ? QString() : QStringLiteral("\"%1\" is not a number that fits the field").arg(v);
}

QString parseInt16(const QString& v, int& field) {
    long long n = 0;
    QString why = parseNumber(v, -32768, 32767, n);
    // The field is written only on success, so a refused value leaves the earlier value in place.
    if (why.isEmpty()) field = static_cast<int>(n);
    return why;
}

QString parseText(const QString& v, int width, QString& field) {
    // A lone quote has size 1 and is refused here. A pair of quotes gives an empty text, which is
    // allowed.
    if (v.size() < 2 || !v.startsWith('"') || !v.endsWith('"'))
        return QStringLiteral("a text must be written in double quotes");
    const QString inner = v.mid(1, v.size() - 2);
    if (inner.contains('"')) return QStringLiteral("a text may not contain a double quote");
    // The width counts the characters inside the quotes, not the quotes themselves.
    if (inner.size() > width) return QStringLiteral("the text is longer than %1 characters").arg(width);
    if (!FitsStoredText(inner)) return QStringLiteral("the text has a character outside Latin-1");
    field = inner;
    return QString();
}

Setter integer(int P::*m) {
    // The pointer-to-member m is bound into the lambda, so one helper serves each 16-bit field of
    // the profile.
    return [m](P& p, const QString& v) { return parseInt16(v, p.*m); };
}

Setter element(vb::Array<int, 1> P::*m, int i) {
    return [m, i](P& p, const QString& v) { return parseInt16(v, (p.*m)(i)); };
}

// Colours take the full 32-bit range. Because hi is above 32767, parseNumber allows up to eight
// hexadecimal digits here.
Setter colour(int32_t P::*m) {
    return [m](P& p, const QString& v) {
        long long n = 0;
        QString why = parseNumber(v, INT32_MIN, INT32_MAX, n);
        if (why.isEmpty()) p.*m = static_cast<int32_t>(n);
        return why;
    };
}

// The seat index is bound at table-building time; p.Seats(seat) picks which opponent record the
// value goes to.
Setter seatNumber(int seat, int OpponentSeatRecord::*m) {
    return [seat, m](P& p, const QString& v) { return parseInt16(v, p.Seats(seat).*m); };
}

Setter seatText(int seat, QString OpponentSeatRecord::*m, int width) {
    return [seat, m, width](P& p, const QString& v) { return parseText(v, width, p.Seats(seat).*m); };
}

const std::map<QString, Setter>& profileFields() {
    // The table is a function-local static built by a lambda that runs once, on the first call;
    // C++ makes that first initialisation thread-safe.
    static const std::map<QString, Setter> fields = [] {
        std::map<QString, Setter> f;
        f["NameColor"] = colour(&P::NameColor);
        f["TableColor"] = colour(&P::TableColor);
        f["PlainColor"] = colour(&P::PlainColor);
        const std::pair<const char*, int P::*> numbers[] = {
            {"NumPlayers", &P::NumPlayers},     {"NumCenters", &P::NumCenters},
            {"NameFontSize", &P::NameFontSize}, {"PrevBackground", &P::PrevBackground},
            {"SpeedOption", &P::SpeedOption},   {"AnimSpeed", &P::AnimSpeed},
            {"SoundLevel", &P::SoundLevel},     {"SoundSet", &P::SoundSet},
            {"DeckStyle", &P::DeckStyle},       {"BackStyle", &P::BackStyle},
            {"OpaqueLabels", &P::OpaqueLabels}, {"StatusBarOn", &P::StatusBarOn},
            {"IntroOn", &P::IntroOn},           {"SkinOn", &P::SkinOn},
            {"MenuStyle", &P::MenuStyle},       {"SmallDisplay", &P::SmallDisplay},
            {"AvatarOn", &P::AvatarOn},         {"AutoSaveOn", &P::AutoSaveOn},
            {"SkipWinShow", &P::SkipWinShow},   {"SkipLoseShow", &P::SkipLoseShow},
            {"BackgroundTiled", &P::BackgroundTiled}};
        for (const auto& [key, member] : numbers) f[key] = integer(member);
        // Array elements get keys with the index in parentheses, such as "HoldPosition(1)" or
        // "RuleOptions(3)".
        for (int i = 0; i <= 1; ++i) f[QStringLiteral("HoldPosition(%1)").arg(i)] = element(&P::HoldPosition, i);
        for (int i = 0; i <= 3; ++i) f[QStringLiteral("RuleOptions(%1)").arg(i)] = element(&P::RuleOptions, i);
        for (int s = 0; s <= 3; ++s) {
            const QString seat = QStringLiteral("Seats(%1).").arg(s);
            // Keys look like "Seats(2).Name"; the texts are limited to 20, 30 and 100 characters.
            f[seat + "Name"] = seatText(s, &OpponentSeatRecord::Name, 20);
            f[seat + "Avatar"] = seatText(s, &OpponentSeatRecord::Avatar, 30);
            f[seat + "Comments"] = seatText(s, &OpponentSeatRecord::Comments, 100);
            f[seat + "Level"] = seatNumber(s, &OpponentSeatRecord::Level);
            f[seat + "SoundSource"] = seatNumber(s, &OpponentSeatRecord::SoundSource);
        }
        return f;
    }();
    return fields;
}

// Splits a "left = right" line; false when it has no "=".
bool splitLine(const QString& line, QString& left, QString& right) {
    // Only the first '=' splits the line, so a value may itself contain '='; both sides are
    // trimmed.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return false;
    left = line.left(eq).trimmed();
    right = line.mid(eq + 1).trimmed();
    return true;
}

// error may be null. Returning false lets callers write "return fail(...)". lineNo is 1-based
// because callers pass n + 1.
bool fail(QString* error, int lineNo, const QString& why) {
    if (error) *error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
    return false;
}

QByteArray repeated(const QByteArray& record, int count) {
    QByteArray out;
    // Reserving once avoids regrowth while appending; a count of 0 gives an empty array.
    out.reserve(record.size() * count);
    for (int i = 0; i < count; ++i) out += record;
    return out;
}

}  // namespace

bool ProfileFromDefaults(const QString& text, PlayerProfileRecord& profile, QString* error) {
    PlayerProfileRecord p;
    QHash<QString, int> seen;
    const QStringList lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        // Lines are split on '\n' only; trimming also removes a trailing '\r', so CRLF text reads
        // the same.
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QString key, value;
        if (!splitLine(line, key, value)) return fail(error, n + 1, QStringLiteral("expected \"key = value\""));
        // Lookup is exact and case-sensitive. Fields that no line sets keep the defaults of a new
        // PlayerProfileRecord.
        const auto field = profileFields().find(key);
        if (field == profileFields().end())
            return fail(error, n + 1, QStringLiteral("unknown field \"%1\"").arg(key));
        if (seen.contains(key))
            return fail(error, n + 1, QStringLiteral("\"%1\" is already set on line %2").arg(key).arg(seen[key]));
        // seen stores each key's line number so a duplicate can name the earlier line.
        seen.insert(key, n + 1);
        const QString why = field->second(p, value);
        if (!why.isEmpty()) return fail(error, n + 1, why);
    }
    // The profile is copied out only here, after every line has passed.
    profile = p;
    return true;
}

bool ShippedProfile(PlayerProfileRecord& profile, QString* error) {
    // The ":/" path is a Qt resource compiled into the program, not a file on disk.
    QFile source(QStringLiteral(":/data/prefs-defaults.txt"));
    if (!source.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("the built-in prefs-defaults.txt is missing");
        return false;
    }
    QString problem;
    if (ProfileFromDefaults(QString::fromUtf8(source.readAll()), profile, &problem)) return true;
    // The reason is prefixed with the source file's name so the message says which file failed.
    if (error) *error = "prefs-defaults.txt, " + problem;
    return false;
}

bool BuildMessageTexts(const QString& source, QByteArray& file, QString* error) {
    std::map<int, QString> texts;
    const QStringList lines = source.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QString number, text;
        if (!splitLine(line, number, text)) return fail(error, n + 1, QStringLiteral("expected \"number = text\""));
        bool ok = false;
        // Record numbers must lie in 1..9999. Unlike profile texts, message texts are taken
        // without quotes.
        const int recNo = number.toInt(&ok);
        if (!ok || recNo < 1 || recNo > 9999)
            return fail(error, n + 1, QStringLiteral("\"%1\" is not a record number").arg(number));
        if (texts.count(recNo)) return fail(error, n + 1, QStringLiteral("record %1 is already written").arg(recNo));
        if (text.size() > kTextLineRecordLength)
            return fail(error, n + 1,
                        QStringLiteral("the text is longer than %1 characters").arg(kTextLineRecordLength));
        if (!FitsStoredText(text))
            return fail(error, n + 1, QStringLiteral("the text has a character outside Latin-1"));
        texts[recNo] = text;
    }
    // The output holds records 1 through the highest number given, with gaps left blank: lines for
    // 1 and 4 give four records, 2 and 3 empty. With no lines the file is empty.
    const int last = texts.empty() ? 0 : texts.rbegin()->first;
    QByteArray out;
    for (int recNo = 1; recNo <= last; ++recNo) {
        const auto t = texts.find(recNo);
        out += TextLineRecord{t == texts.end() ? QString() : t->second}.encode();
    }
    file = out;
    return true;
}

bool BuildPersonalityFile(const QString& source, PersonalityRecord& personality, QString* error) {
    PersonalityRecord p;
    QHash<QString, int> seen;
    const QStringList lines = source.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QString key, value;
        if (!splitLine(line, key, value)) return fail(error, n + 1, QStringLiteral("expected \"key = value\""));
        if (seen.contains(key))
            return fail(error, n + 1, QStringLiteral("\"%1\" is already set on line %2").arg(key).arg(seen[key]));
        seen.insert(key, n + 1);
        if (!FitsStoredText(value))
            return fail(error, n + 1, QStringLiteral("the text has a character outside Latin-1"));
        bool isNumber = false;
        // Numeric keys 1..35 set the remarks; "Sound n" keys are read from the text after "Sound
        // ", and a non-number there gives 0, which falls through to unknown field.
        const int remark = key.toInt(&isNumber);
        const int sound = key.startsWith(QLatin1String("Sound ")) ? key.mid(6).toInt() : 0;
        int width = kPersonalityLineWidth;
        if (key == QLatin1String("Description")) {
            p.Comments(0) = value;
        } else if (isNumber && remark >= 1 && remark <= 35) {
            p.Comments(remark) = value;
        } else if (sound >= 1 && sound <= 16) {
            width = kPersonalitySoundWidth;
            // A sound must end in ".pmw", case-sensitive, and contain no path separator.
            if (!value.endsWith(QLatin1String(".pmw")) || value.contains('/') || value.contains('\\'))
                return fail(error, n + 1, QStringLiteral("a sound is a plain \".pmw\" file name"));
            // One sound value fills both rows of that sound's column.
            p.Sounds(0, sound) = p.Sounds(1, sound) = value;
        } else if (key == QLatin1String("Show")) {
            width = kPersonalitySoundWidth;
            p.Sounds(0, 0) = value;
        } else if (key == QLatin1String("Picture")) {
            width = kPersonalityPictureWidth;
            p.Picture = value;
        } else {
            return fail(error, n + 1, QStringLiteral("unknown field \"%1\"").arg(key));
        }
        // Emptiness and width are checked after the value is stored, but p is local, so a failure
        // discards it.
        if (value.isEmpty()) return fail(error, n + 1, QStringLiteral("\"%1\" is empty").arg(key));
        if (value.size() > width) return fail(error, n + 1, QStringLiteral("the text is longer than %1 characters").arg(width));
    }
    QStringList missing;
    // Since unknown and repeated keys are already refused, a file that passes has exactly 54
    // entries: Description, Picture, Show, remarks 1..35 and sounds 1..16.
    for (const QString& key : {QStringLiteral("Description"), QStringLiteral("Picture"), QStringLiteral("Show")})
        if (!seen.contains(key)) missing << key;
    for (int i = 1; i <= 35; ++i)
        if (!seen.contains(QString::number(i))) missing << QString::number(i);
    for (int i = 1; i <= 16; ++i)
        if (!seen.contains("Sound " + QString::number(i))) missing << "Sound " + QString::number(i);
    if (!missing.isEmpty()) {
        if (error) *error = "missing: " + missing.join(", ");
        return false;
    }
    personality = p;
    return true;
}

// Each blank file is one encoded empty record repeated the constant's number of times.
QByteArray BlankScoresFile() { return repeated(ScoreRecord{}.encode(), kStartingScoreRecords); }

QByteArray BlankHighScoreFile() { return repeated(HighScoreRecord{}.encode(), kHighScoreEntries); }

QByteArray BlankSavedGamesFile() { return repeated(SavedGameRecord{}.encode(), kSavedGameSlots); }

}  // namespace grisk
