/*
 * Loads the tutorial script as step lines and takes each step apart: the text it shows, the action
 * tag from its first "<", and the piles its words name. The tag is read at fixed character
 * positions, so a short or malformed tag gives blanks and zeros rather than an error. A fixed
 * table ties step numbers to prepared-position records. PreparedRangeOf searches that table by
 * step, while PreparedRangeAt and PreparedRangeLastStep index it directly.
 */
#include "shell/tutorial_script.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <array>

namespace grisk {

namespace {

// Steps first through last, both inclusive, use the prepared position stored as record.
struct Range {
    int first;
    int last;
    int record;
};
// The ranges are in step order and do not overlap; steps 9 and 15 fall in none of them.
constexpr std::array<Range, kPreparedRanges> kRanges = {{
    {6, 8, 31},
    {10, 11, 32},
    {12, 14, 33},
    {16, 17, 34},
    {18, 19, 35},
    {20, 21, 36},
    {22, 28, 37},
    {29, 32, 38},
}};

// A read past the end gives a blank, so the fixed-position reads below need no length checks.
QChar charAt(const QString& s, qsizetype i) { return i < s.size() ? s.at(i) : QChar(u' '); }

// Two digits from position i; a character that is no digit ends the number.
int twoDigits(const QString& s, qsizetype i) {
    // For example, "03" gives 3, while "3C" stops at the C and also gives 3.
    int n = 0;
    for (qsizetype k = i; k < i + 2; ++k) {
        const QChar c = charAt(s, k);
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

}  // namespace

TutorialTag ReadTutorialTag(const QString& step) {
    TutorialTag tag;
    const qsizetype p = step.indexOf(QLatin1Char('<'));
    if (p < 0) {
        tag.text = step;
        return tag;
    }
    tag.present = true;
    tag.text = step.left(p);
    const QString t = step.mid(p);
    // The offsets follow "<P:03C:00>": a letter at 1, a number at 3 and 4, a letter at 5 and a
    // number at 7 and 8; the separators at 2 and 6 are not checked.
    tag.first = charAt(t, 1).toUpper();
    tag.firstNumber = twoDigits(t, 3);
    tag.second = charAt(t, 5).toUpper();
    tag.secondNumber = twoDigits(t, 7);
    return tag;
}

QString TutorialParagraphs(const QString& line) {
    QString shown = line;
    return shown.replace(QLatin1Char('~'), QStringLiteral("\n\n"));
}

TutorialPiles PilesNamedIn(const QString& text) {
    const auto names = [&text](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption)
            .match(text)
            .hasMatch();
    };
    TutorialPiles piles;
    piles.centres = names("\\bcentres?\\b");
    piles.hand = names("\\bhand\\b");
    piles.holds = names("\\bhold piles?\\b");
    static const QRegularExpression payOff(QStringLiteral("(\\S+\\s+)?pay-off\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The word before each "pay-off" decides the flag: "Grisk's pay-off" sets griskPayOff and
    // "your pay-off" sets payOff. One text can set both.
    for (auto it = payOff.globalMatch(text); it.hasNext();) {
        const QString before = it.next().captured(1).trimmed().toLower();
        const bool grisks = before == QLatin1String("grisk's") || before == QLatin1String("his") ||
                            before == QLatin1String("other");
        (grisks ? piles.griskPayOff : piles.payOff) = true;
    }
    return piles;
}

PreparedRange PreparedRangeOf(int step) {
    for (const Range& r : kRanges)
        if (step >= r.first && step <= r.last) return {r.record, r.first};
    return {};
}

PreparedRange PreparedRangeAt(int index) {
    // at() throws std::out_of_range for an index outside 0..7.
    const Range& r = kRanges.at(static_cast<std::size_t>(index));
    return {r.record, r.first};
}

int PreparedRangeLastStep(int index) { return kRanges.at(static_cast<std::size_t>(index)).last; }

bool ReadTutorialScript(const QString& fileName, QStringList& steps) {
    // The list is cleared first, so it is left empty whenever the read fails.
    steps.clear();
    if (fileName.isEmpty()) return false;
    QFile f(fileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) steps.append(in.readLine());
    return true;
}

}  // namespace grisk
