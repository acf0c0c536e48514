/*
 * Builds and reads the numbered "SY" chat lines of an Internet game, along with their peek lines
 * and smiley shortcuts. Typed input becomes a wire body through TypedChatBody and a local echo
 * through TypedChatEcho. A received line becomes a ReceivedChat in ReadChatLine, SpokenBy puts the
 * sender's own name in as speaker, and ChatRelayLine writes it out again for the other machines.
 * The body's form depends on the peer's version string. ChatSpeakerName quotes any name that would
 * read as the game's own speaker.
 */
#include "net/chat_lines.h"

#include <QUrl>

#include "net/sockets.h"
#include "net/state.h"
#include "platform/vb.h"

namespace grisk {

namespace {

// Once the history passes 4000 characters, the last 3700 are kept, so a cut happens only after 300
// more characters.
constexpr int kHistoryLimit = 4000;
constexpr int kHistoryKept = 3700;

// Case-insensitive: only the text is upper-cased, so each code must be written in upper case.
bool startsUpper(const QString& text, const char* code) {
    return vb::UCase(vb::Left(text, static_cast<int>(qstrlen(code)))) == QLatin1String(code);
}

// A whole body that is one http or https address.
bool isWebAddress(const QString& body) {
    // Any space or control character rejects the body, so an address followed by other words is
    // plain text.
    for (const QChar ch : body)
        if (ch.isSpace() || ch.unicode() < 0x20) return false;
    const QUrl url(body, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The line's number: the text between its code and its "#", a whole
// 16-bit number as Str writes it.
bool readNumber(const QString& field, int& number) {
    // The field is trimmed first: " 12 " gives 12, while "40000" and "" are rejected.
    bool ok = false;
    const int n = field.trimmed().toInt(&ok);
    if (!ok || n < -32768 || n > 32767) return false;
    number = n;
    return true;
}

// The speaker tag of a player's lines.
QString speakerTag(const QString& name) { return name + ": "; }

// What a player's quit notice says after the name it goes under.
constexpr char kQuitText[] = " Quit!";

}  // namespace

// The number field runs from position 4 up to the "#", and readNumber trims it, so any padding Str
// adds is harmless.
QString BuildChatLine(int number, const QString& body) {
    return QStringLiteral("SY") + " " + vb::Str(number) + "#" + body;
}

int NextChatNumber() {
    // Runs 1..32767 and restarts at 1, also from a negative value, so each number passes
    // readNumber.
    inet.ChatCount = inet.ChatCount >= 32767 || inet.ChatCount < 0 ? 1 : inet.ChatCount + 1;
    return inet.ChatCount;
}

// A string comparison: "96" tags and "74" does not. SystemNoticeBody compares numerically and does
// prefix for 74.
bool PeerTagsChat(const QString& peerVersion) { return peerVersion.compare(QLatin1String("74")) > 0; }

QString SystemNoticeBody(const QString& text, const QString& peerVersion) {
    return vb::Val(peerVersion) >= 74 ? "$-" + text : text;
}

QString BuildPeekLine(bool peeking) {
    // The two spaces put the word at position 5, where PeekLineSaysPeeking reads four characters.
    return QStringLiteral("PK  ") + (peeking ? QStringLiteral("True") : QStringLiteral("False"));
}

// "False", a short line or anything else reads as not peeking.
bool PeekLineSaysPeeking(const QString& line) { return vb::Mid(line, 5, 4) == QLatin1String("True"); }

void SendSystemNotice(const QString& text) {
    // Each notice takes the next chat number.
    const int number = NextChatNumber();
    NetSendToPeers(BuildChatLine(number, SystemNoticeBody(text, inet.PeerVersion)));
}

void SendPeekState(bool peeking) { NetSendToPeers(BuildPeekLine(peeking)); }

// ---- A typed line ------------------------------------------------------

bool TypedChatSmacks(const QString& input) { return startsUpper(input, "<SMACK>"); }

bool TypedChatSendsSound(const QString& input) { return startsUpper(input, "WAV "); }

QString TypedChatBody(const QString& input, const QString& icon, const QString& wavFile,
                      const QString& playerName, const QString& peerVersion) {
    // An icon gives "ICO name!text", which ReadChatLine splits at the first "!". Without an icon,
    // a typed "$-GRISK:" loses its "$-", so it does not read as a system notice on the other side.
    QString body = icon.isEmpty() ? PlayerChatText(input) : "ICO " + icon + "!" + input;
    if (body == QLatin1String("<SLAP>")) body = QStringLiteral("<SMACK>");
    if (PeerTagsChat(peerVersion)) {
        // Tagged peers get the sound file's name instead of the typed text, and every body gets
        // the speaker tag in front.
        if (TypedChatSendsSound(input)) body = "WAV " + wavFile;
        body = speakerTag(ChatSpeakerName(playerName)) + body;
    }
    return body;
}

QString TypedChatEcho(const QString& input, const QString& wavFile, const QString& playerName,
                      const QString& oppName, const QString& peerVersion) {
    if (TypedChatSendsSound(input)) {
        QString warning;
        // Both are string comparisons. Peers below "62" get no sounds; untagged peers get no PMW
        // sounds.
        if (peerVersion.compare(QLatin1String("62")) < 0)
            warning = "\r\n>>> " + oppName +
                      " can't hear the sound you are playing. Feature only works with v.7+";
        else if (!PeerTagsChat(peerVersion) && vb::UCase(vb::Right(wavFile, 3)) == QLatin1String("PMW"))
            warning = "\r\n>>> " + oppName +
                      " can't hear this personality's sound: it comes only with another edition of the game.";
        // Echoes the typed name from position 5, trimmed, with any warning on its own line.
        return "Sent: WAV " + vb::Trim(vb::Mid(input, 5)) + warning;
    }
    if (TypedChatSmacks(input)) return QStringLiteral("Sent: Smack Slap! (Ouch!) ");
    if (startsUpper(input, "<SLAP>")) return QStringLiteral("Sent: You slapped your opponent! ");
    return playerName + ": " + input;
}

// Keeps the tail, so the newest lines survive.
QString CutChatHistory(const QString& history) {
    return history.size() > kHistoryLimit ? history.right(kHistoryKept) : history;
}

// ---- Smiley shortcuts --------------------------------------------------------

namespace {
struct Smiley {
    const char* after;  // the two characters after the ":"
    const char* icon;
};
// Only the two characters after the first ":" are compared, and the first entry that matches wins.
constexpr Smiley kColonSmileys[] = {{"-D", "Grinning"}, {"-[", "Embarrassed"}, {"-}", "Mischievous"},
                                    {"-(", "Sad"},      {"-P", "Begging"},     {"-p", "Begging"},
                                    {"'(", "Crying"}};

// Cuts the three face characters at 1-based pos. "hi :-D there" with pos 4 leaves "hi " plus "
// there", and Trim keeps the inner double space.
SmileyMatch cutAt(const QString& text, int pos, const char* icon) {
    return {QString::fromLatin1(icon), vb::Trim(vb::Left(text, pos - 1) + vb::Mid(text, pos + 3))};
}
}  // namespace

SmileyMatch FindSmiley(const QString& text) {
    // A wink is looked for first and wins even when another face comes earlier.
    if (const int wink = vb::InStr(1, text, QStringLiteral(";-)"))) return cutAt(text, wink, "Wink");
    // The earliest of the three angry forms is cut.
    int angry = 0;
    for (const char* face : {">:0", ">:O", ">:o"}) {
        const int at = vb::InStr(1, text, QString::fromLatin1(face));
        if (at > 0 && (angry == 0 || at < angry)) angry = at;
    }
    if (angry > 0) return cutAt(text, angry, "Angry");
    // Only the first colon is tried. In "a:b :-(" it is the one in "a:b", so no face is found.
    if (const int colon = vb::InStr(1, text, QStringLiteral(":"))) {
        const QString after = vb::Mid(text, colon + 1, 2);
        for (const Smiley& s : kColonSmileys)
            if (after == QLatin1String(s.after)) return cutAt(text, colon, s.icon);
    }
    return {QString(), text};
}

QStringList ChatSmileyIcons() {
    // Wink and Angry come first, then each table icon once; "Begging" appears twice in the table
    // but once here.
    QStringList icons = {QStringLiteral("Wink"), QStringLiteral("Angry")};
    for (const Smiley& s : kColonSmileys)
        if (!icons.contains(QLatin1String(s.icon))) icons << QString::fromLatin1(s.icon);
    return icons;
}

// ---- A received line -----------------------------------------------------

bool IsChatFileName(const QString& name, const QStringList& extensions) {
    // Rejects an empty name, one over 255 characters, "..", control characters and path
    // separators.
    if (name.isEmpty() || name.size() > 255 || name.contains(QLatin1String(".."))) return false;
    for (const QChar ch : name)
        if (ch.unicode() < 0x20 || ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':'))
            return false;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The extension must follow a dot that is not the first character, so ".wav" is rejected.
    return dot > 0 && extensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

ReceivedChat ReadChatLine(const QString& line, const QString& peerVersion) {
    ReceivedChat c;
    const int hash = vb::InStr(1, line, QStringLiteral("#"));
    QString body;
    // A "#" before position 4 leaves no number field, and the line is read unnumbered.
    if (hash >= 4) {
        c.numbered = readNumber(vb::Mid(line, 4, hash - 4), c.number);
        body = vb::Trim(vb::Mid(line, hash + 1));
    }
    c.tagged = PeerTagsChat(peerVersion);
    if (!c.numbered) {
        // Without its number the line is plain text: no speaker, no command.
        c.kind = ChatKind::Text;
        c.body = c.text = vb::Trim(vb::Mid(line, 4));
        return c;
    }
    if (c.tagged) {
        const int colon = vb::InStr(1, body, QStringLiteral(":"));
        if (colon > 0) {
            // The speaker runs through the colon and the character after it, and the body starts
            // after that: "Ann: hi" gives "Ann: " and "hi".
            c.speaker = vb::Left(body, colon + 1);
            if (vb::Left(c.speaker, 8) == QLatin1String("$-GRISK:")) c.speaker = QStringLiteral("GRISK: ");
            body = vb::Mid(body, colon + 2);
        }
    }
    c.body = body;
    c.text = body;
    if (startsUpper(body, "$-GRISK:")) {
        c.kind = ChatKind::System;
        // The shown text drops the "$-" marker.
        c.text = vb::Mid(body, 3);
    } else if (startsUpper(body, "HTTP") && isWebAddress(body)) {
        // Only a body that is wholly one address becomes a link.
        c.kind = ChatKind::WebLink;
    } else if (startsUpper(body, "QORVN")) {
        c.kind = ChatKind::Flow;
    } else if (startsUpper(body, "WAV ")) {
        c.kind = ChatKind::Sound;
        const QString name = vb::Mid(body, 5);
        if (c.tagged) {
            // A tagged name carries its extension, which soundName drops. The text stays empty
            // unless the name is an acceptable wav or pmw file name.
            c.soundName = name.size() > 4 ? name.left(name.size() - 4) : name;
            c.text = IsChatFileName(name, {QStringLiteral("wav"), QStringLiteral("pmw")}) ? name : QString();
        } else {
            c.soundName = name;
            // An untagged name has no extension, so ".wav" is added for the check and the text.
            c.text = IsChatFileName(name + ".wav", {QStringLiteral("wav")}) ? name + ".wav" : QString();
        }
    } else if (vb::UCase(vb::Left(body, 7)) == QLatin1String("<SMACK>") ||
               vb::UCase(vb::Left(body, 7)) == QLatin1String("<SLAP>")) {
        c.kind = ChatKind::Slap;
    } else {
        c.kind = ChatKind::Text;
        const int bang = vb::InStr(1, body, QStringLiteral("!"));
        if (startsUpper(body, "ICO ") && bang >= 5) {
            // The icon name lies between "ICO " and the first "!". It is kept only if it would
            // make an acceptable gif name, and the text after "!" is used either way.
            const QString icon = vb::Mid(body, 5, bang - 5);
            if (IsChatFileName(icon + ".gif", {QStringLiteral("gif")})) c.icon = icon;
            c.text = vb::Mid(body, bang + 1);
        } else if (c.tagged && c.speaker.isEmpty() && body.endsWith(QLatin1String("Quit!^"))) {
            c.quit = true;
            c.text.chop(1);
        }
    }
    return c;
}

namespace {

// The version the other machines of an Internet game speak: they read a
// line's speaker as this program does.
constexpr char kChatReaders[] = "96";

}  // namespace

bool ChatNameSpeaksAsGame(const QString& name) {
    // Reads the name as a version-96 peer would. "$-grisk" makes the body "$-GRISK: x", whose
    // speaker becomes "GRISK: ", so that name is true.
    const ReceivedChat heard =
        ReadChatLine(BuildChatLine(1, speakerTag(vb::UCase(name)) + "x"), QString::fromLatin1(kChatReaders));
    return heard.speaker == QLatin1String("GRISK: ") || heard.kind == ChatKind::System;
}

QString ChatSpeakerName(const QString& name) {
    // Colons are removed and the rest quoted: "A:B" gives "'AB'".
    if (!name.contains(QLatin1Char(':')) && !ChatNameSpeaksAsGame(name)) return name;
    QString plain = name;
    plain.remove(QLatin1Char(':'));
    return "'" + plain + "'";
}

QString PlayerChatText(const QString& text) { return startsUpper(text, "$-GRISK:") ? vb::Mid(text, 3) : text; }

// With no colon in the name, the reader splits off no speaker; the "^" marks the end.
QString QuitNoticeBody(const QString& playerName) { return ChatSpeakerName(playerName) + kQuitText + "^"; }

ReceivedChat SpokenBy(ReceivedChat chat, const QString& name) {
    // Untagged lines carry no speaker and are returned unchanged.
    if (!chat.tagged) return chat;
    const QString speaker = ChatSpeakerName(name);
    if (chat.quit) {
        chat.speaker.clear();
        // The quit text is rebuilt from the connection's own name, whatever name the line carried.
        chat.body = chat.text = speaker + kQuitText;
        return chat;
    }
    if (chat.kind == ChatKind::System) {
        // A notice from a player is shown as text under that player's tag.
        chat.kind = ChatKind::Text;
        chat.body = chat.text = PlayerChatText(chat.body);  // "GRISK: " and the text
    }
    chat.speaker = speakerTag(speaker);
    return chat;
}

QString ChatRelayLine(int number, const ReceivedChat& chat) {
    // Icon lines go out with their body so "ICO name!" survives. Other text goes out as read, and
    // other kinds, such as a "WAV" line, go out with their body.
    const bool iconLine = chat.kind == ChatKind::Text && startsUpper(chat.body, "ICO ") &&
                          vb::InStr(1, chat.body, QStringLiteral("!")) >= 5;
    const bool asRead = chat.kind == ChatKind::Text && !iconLine;
    return BuildChatLine(number, chat.speaker + (asRead ? chat.text : chat.body));
}

}  // namespace grisk
