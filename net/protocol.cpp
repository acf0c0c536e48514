/*
 * Reads and builds the text lines of Internet play, each led by a two-letter code. GetNetCode
 * sorts an incoming line by its code and checks its fields. It leaves what it read in the shared
 * inet state (NetState, MsgNumber, NetText), or returns kNetGarbage with a reason in fault. The
 * hello, name and seat-list builders and readers shape their lines by the peer's two-digit
 * version, compared as text. NextPayloadNumber walks the '#'-separated numbers of a payload with a
 * cursor the caller keeps.
 */
#include "net/protocol.h"

#include <QRegularExpression>
#include <array>
#include <utility>

#include "engine/general.h"
#include "net/deal_lines.h"
#include "net/move_lines.h"
#include "net/state.h"
#include "platform/vb.h"

namespace grisk {

namespace {
// Only a line's first two characters are matched against this table; any other code reads as
// nsIdle.
constexpr std::array<std::pair<const char*, int>, 13> kCodes{{
    {"IP", nsHello}, {"NM", nsName}, {"LO", nsSeatList}, {"GS", nsGameStart}, {"DK", nsDeck},
    {"TR", nsTurn}, {"GO", nsGone}, {"PC", nsPlayCard}, {"WT", nsWait}, {"OK", nsOkay},
    {"RC", nsRecover}, {"RS", nsResume}, {"EG", nsEndGame},
}};

// The reason is written only when the caller asked for one; returning kNetGarbage lets callers
// write return garbage(...).
int garbage(QString* fault, const char* why) {
    if (fault) *fault = QString::fromLatin1(why);
    return kNetGarbage;
}

// Tab counts here too, as does every character below blank, and DEL.
bool hasControlCharacter(const QString& line) {
    for (QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// ASCII digits only, unlike QChar::isDigit, which also accepts digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A name as it may stand in this game: the characters a file name may not
// hold (and control characters) dropped, at most 20 characters.
QString cleanName(const QString& name) {
    // Trimmed before and after the cut at kMaxPeerNameLength, so a cut that ends in blanks leaves
    // none. A name made only of dropped characters comes back empty.
    QString out;
    for (QChar c : name)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QLatin1String(kBadFileNameChars).contains(c)) out += c;
    return vb::Trim(vb::Trim(out).left(kMaxPeerNameLength));
}
}  // namespace

// A line shorter than two characters matches no code and reads as nsIdle.
int NetLineKind(const QString& line) {
    const QString code = line.left(2);
    for (const auto& [text, kind] : kCodes)
        if (code == QLatin1String(text)) return kind;
    return nsIdle;
}

// Bare means nothing but blanks after the code: "OK" and "OK   " are both bare.
bool IsBareNetLine(const QString& line) { return vb::Trim(line.mid(2)).isEmpty(); }

// Skips the code and the blank that must follow it at index 2.
QString NetLineText(const QString& line) { return vb::Trim(line.mid(3)); }

// Text comparison orders two-digit codes as numbers: "62" is at most "74", "84" is not.
bool PeerVersionAtMost(const QString& version, const char* code) {
    return version.compare(QLatin1String(code)) <= 0;
}

int GetNetCode(const QString& line, QString* fault) {
    // A code this program does not know (a later program's) is dropped
    // with nothing of the state it leaves behind: a wait may still have to
    // see the line before it.
    const bool control = hasControlCharacter(line);
    const int kind = NetLineKind(line);
    // An unknown code with no control character returns here, before any shared state is touched.
    if (kind == nsIdle && !control) return nsIdle;
    // From here on the fields of the previous line are cleared, so a garbage line leaves none
    // behind.
    inet.NetState = nsIdle;
    inet.MsgNumber = 0;
    inet.NetText.clear();
    if (control) return garbage(fault, "a control character");
    // The third character must be a blank: "TR1" is refused, while a two-character "OK" passes.
    if (line.size() > 2 && line.at(2) != QLatin1Char(' ')) return garbage(fault, "a code run together with its fields");
    const bool bare = IsBareNetLine(line);
    switch (kind) {
    case nsHello:
        if (bare) return garbage(fault, "a hello without its fields");
        break;
    case nsName:
        if (bare) return garbage(fault, "a name line without a name");
        inet.NetText = NetLineText(line);
        break;
    case nsSeatList:
        if (!bare) {
            const std::optional<SeatList> list = ReadSeatList(line, fault);
            if (!list) return kNetGarbage;
            inet.MsgNumber = list->count;
            inet.NetText = line.mid(9);
        }
        break;
    case nsWait:
        if (!bare) {
            const QString t = NetLineText(line);
            // A wait field is exactly one digit, 0 to 9.
            if (t.size() != 1 || !isDigit(t[0])) return garbage(fault, "a wait line with a field that does not read");
            inet.MsgNumber = t.toInt();
        }
        break;
    case nsDeck:
        if (!bare) {
            inet.NetText = NetLineText(line);
            // Only the characters are checked here: digits, '#', blank and '-'.
            for (QChar c : inet.NetText)
                if (!isDigit(c) && c != QLatin1Char('#') && c != QLatin1Char(' ') && c != QLatin1Char('-'))
                    return garbage(fault, "a deck that does not read");
        }
        break;
    case nsRecover:
        if (!bare) inet.NetText = NetLineText(line);
        break;
    case nsTurn:
        if (!bare) {
            const std::optional<int> n = ParseTurnLine(line);
            if (!n) return garbage(fault, "a first player out of range");
            inet.MsgNumber = *n;
        }
        break;
    case nsPlayCard:
        if (!bare) {
            const std::optional<PlayCardMove> m = ParsePlayCardLine(line);
            if (!m) return garbage(fault, "a move out of range");
            // The source goes to MsgNumber and the target to NetText as text.
            inet.MsgNumber = m->source;
            inet.NetText = QString::number(m->target);
        }
        break;
    default:  // GS, GO, OK, RS, EG carry no fields
        if (!bare) return garbage(fault, "fields on a line that has none");
        break;
    }
    return kind;
}

// A line shorter than 19 characters is an old peer's hello and is taken as version "40". Otherwise
// the reserved field is 15 wide, or 19 wide when index 20 is not a digit. The two version digits
// come from the character at first and the one three places after it.
std::optional<Hello> ReadHello(const QString& line, bool forClient, QString* fault) {
    Hello h;
    h.reserved = vb::Trim(line.mid(3, 15));
    if (line.size() < 19) {
        h.version = QStringLiteral("40");
        h.old = true;
        return h;
    }
    int first = 20;  // column 21
    if (line.size() <= first || !isDigit(line.at(first))) {
        h.reserved = vb::Trim(line.mid(3, 19));
        first = 24;  // column 25
    }
    const QString code = vb::Trim(line.mid(first, 1) + line.mid(first + 3, 1));
    if (code.size() != 2 || !isDigit(code[0]) || !isDigit(code[1])) {
        garbage(fault, "a version that is not two digits");
        return std::nullopt;
    }
    h.version = code;
    if (forClient && code > QLatin1String("74")) {
        // Only a client reading a newer host's hello needs the seat, which follows a '^' found at
        // index 23 or later; it must be 1, 2 or 3.
        const qsizetype caret = line.indexOf(QLatin1Char('^'), 23);
        const QString seat = caret < 0 ? QString() : vb::Trim(line.mid(caret + 1));
        if (seat.size() != 1 || seat[0] < QLatin1Char('1') || seat[0] > QLatin1Char('3')) {
            garbage(fault, "a seat out of range");
            return std::nullopt;
        }
        h.seat = seat.toInt();
    }
    return h;
}

// The fixed text is padded with blanks, or cut, to exactly width characters.
QString ReservedField(int width) { return QStringLiteral("Quenmoor Online").leftJustified(width, QLatin1Char(' '), true); }

// The slot after the second '^' is what ReadHello gives a client as its seat.
QString BuildHostHello(int slot) {
    return QStringLiteral("IP ") + ReservedField(15) + QLatin1Char('^') + inet.MyVersion + QLatin1Char('^') + vb::Str(slot);
}

QString BuildClientHello() { return QStringLiteral("IP ") + ReservedField(15) + QLatin1Char('^') + inet.MyVersion; }

namespace {
// A host's name line carries the reserved field to a peer of "62" and up.
bool nameLineHasReservedField(const QString& peerVersion) { return peerVersion >= QLatin1String("62"); }
}  // namespace

// Only a host adds the '^' and reserved field, and only for peers of "62" and up. The field is 15
// wide up to "84" and 19 wide above.
QString BuildNameLine(const QString& name, bool host, const QString& peerVersion) {
    QString line = QStringLiteral("NM ") + name;
    if (host && nameLineHasReservedField(peerVersion))
        line += QLatin1Char('^') + ReservedField(PeerVersionAtMost(peerVersion, "84") ? 15 : 19);
    return line;
}

QString ReadPeerName(const QString& line, bool forClient, const QString& peerVersion) {
    QString name = line.mid(3);
    // A host below "62" sends no reserved field: a "^" is the name's own.
    if (forClient && nameLineHasReservedField(peerVersion) && line.contains(QLatin1Char('^'))) {
        // The tail counts "NM " plus '^' plus the field: 3+1+15=19, or 3+1+19=23. For "NM Ann^"
        // plus 15 characters (size 22), 22-19=3 characters are kept, giving "Ann".
        const int tail = PeerVersionAtMost(peerVersion, "84") ? 19 : 23;
        name = line.mid(3, std::max<qsizetype>(0, line.size() - tail));
    }
    return cleanName(name);
}

// Names, when given, are framed by bars: "LO 3 2|Ann|Bob|".
QString BuildSeatList(int count, int seat, const QStringList& names) {
    QString line = QStringLiteral("LO ") + vb::Str(count) + QLatin1Char(' ') + vb::Str(seat);
    if (!names.isEmpty()) line += QLatin1Char('|') + names.join(QLatin1Char('|')) + QLatin1Char('|');
    return line;
}

std::optional<SeatList> ReadSeatList(const QString& line, QString* fault) {
    static const QRegularExpression fields(QStringLiteral("^ *(\\d) +(\\d)(.*)$"));
    const QRegularExpressionMatch m = fields.match(line.mid(3));
    if (NetLineKind(line) != nsSeatList || !m.hasMatch()) {
        garbage(fault, "a seat list that does not read");
        return std::nullopt;
    }
    SeatList list;
    list.count = m.captured(1).toInt();
    list.seat = m.captured(2).toInt();
    // A count of 5 stands for two players. The seat must be at least 1 and below the player count:
    // 1 to 3 for a count of 4, only 1 for 2 or 5.
    const int players = list.count == 5 ? 2 : list.count;
    if (list.count < 2 || list.count > 5 || list.seat < 1 || list.seat >= players) {
        garbage(fault, "a seat list out of range");
        return std::nullopt;
    }
    // Only three- and four-player lists carry names, one per other seat. For "LO 3 2|Ann|Bob|" the
    // split gives "", "Ann", "Bob", "", and the two names between the bars are kept.
    if (list.count == 3 || list.count == 4) {
        const QString rest = m.captured(3);
        QStringList parts = rest.split(QLatin1Char('|'));
        // "|A|B|": nothing before the first bar and after the last.
        if (parts.size() < 2 || !vb::Trim(parts.first()).isEmpty() || !vb::Trim(parts.last()).isEmpty()) {
            garbage(fault, "a seat list without its names");
            return std::nullopt;
        }
        parts = parts.mid(1, parts.size() - 2);
        // A seat the host has not filled yet has no name.
        for (QString& p : parts) p = cleanName(p);
        if (parts.size() != list.count - 1) {
            garbage(fault, "a seat list without its names");
            return std::nullopt;
        }
        list.names = parts;
    }
    return list;
}

// Reads the group from pos up to the next '#' or the end, blanks trimmed. An empty last group ends
// the payload without setting bad. Otherwise the group must be an optional '-' and one to five
// digits within -32768..32767, or bad is set and pos stays where it was. An empty group between
// two bars, as in "##", is bad. For "12#-3#" from pos 0: 12 with pos 3, then -3 with pos 6, then
// nothing.
std::optional<int> NextPayloadNumber(const QString& payload, int& pos, bool* bad) {
    if (bad) *bad = false;
    if (pos < 0 || pos >= payload.size()) return std::nullopt;
    const qsizetype hash = payload.indexOf(QLatin1Char('#'), pos);
    const QString group = vb::Trim(hash < 0 ? payload.mid(pos) : payload.mid(pos, hash - pos));
    if (hash < 0 && group.isEmpty()) {
        pos = static_cast<int>(payload.size());
        return std::nullopt;
    }
    const int digitsFrom = group.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool ok = group.size() > digitsFrom && group.size() <= digitsFrom + 5;
    for (int i = digitsFrom; ok && i < group.size(); ++i) ok = isDigit(group[i]);
    const int v = ok ? group.toInt() : 0;
    if (!ok || v < -32768 || v > 32767) {
        if (bad) *bad = true;
        return std::nullopt;
    }
    pos = hash < 0 ? static_cast<int>(payload.size()) : static_cast<int>(hash) + 1;
    return v;
}

// The cursor is inet.PayloadPos, so successive calls walk through inet.NetPayload.
std::optional<int> NetNextNumber(bool* bad) { return NextPayloadNumber(inet.NetPayload, inet.PayloadPos, bad); }

}  // namespace grisk
