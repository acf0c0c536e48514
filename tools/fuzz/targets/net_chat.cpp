// The chat and peek lines (SY, PK) as this machine takes them: each line
// read for a peer of its version (speaker tag, numbers, a web address, a
// sound or icon name) and acted on as the chat does: shown, its sound or
// picture looked up in the user's folders (never fetched), a web address
// offered (and refused here), and on a host of two or more remote players
// passed on to the others. What a host of players newer than "74" (the
// only ones it passes lines on between) passes on from a player is never
// read by the others as the game's own line, whatever the player is named
// (each line also serves as a name, as a host reads it from a name line,
// where the host would seat a player by it).
//
// Input: a byte choosing the peer's version, a byte choosing host or remote
// player and the number of peers, then up to eight lines.
#include "net/chat_lines.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

constexpr int kMostLines = 8;

// Each line spoken by each name the host seats, passed on (a line with its
// number) and read back as the others read it.
void expectNoneSpeaksAsGame(const QStringList& lines, const QString& version) {
    QStringList names;
    for (const QString& line : lines) {
        const QString name = ReadPeerName(QStringLiteral("NM ") + line, false, version);
        if (!name.isEmpty() && !ChatNameSpeaksAsGame(name)) names << name;
    }
    for (const QString& line : lines) {
        const ReceivedChat chat = ReadChatLine(line, version);
        if (!chat.numbered) continue;  // shown, never passed on
        for (const QString& name : names) {
            const QString relay = ChatRelayLine(7, SpokenBy(chat, name));
            const ReceivedChat heard = ReadChatLine(relay, version);
            if (heard.speaker == QLatin1String("GRISK: ") || heard.kind == ChatKind::System)
                grisk_fuzz::Finding(QStringLiteral("\"%1\" of the player \"%2\", passed on as \"%3\", reads as the game's")
                                        .arg(line, name, relay));
        }
    }
}

}  // namespace

GRISK_FUZZ_TARGET(net_chat) {
    grisk_fuzz::Input in(input);
    const grisk_fuzz::PeerTable t = grisk_fuzz::ChoosePeerTable(in);
    const QString& version = t.version;
    const int role = t.choice;
    const QStringList lines = in.restAsLatin1().split(QLatin1Char('\n')).mid(0, kMostLines);
    // No web page is opened while fuzzing.
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& box) {
        return box.title == QLatin1String("Web Address") ? int(vb::vbNo) : 0;
    });
    if (PeerTagsChat(version)) expectNoneSpeaksAsGame(lines, version);
    grisk_fuzz::LayOutTable(2, 3);
    const bool host = (role & 1) != 0;
    if (host)
        grisk_fuzz::HostPeers(version, 1 + (role / 2) % 3);
    else
        grisk_fuzz::JoinHost(version);
    for (const QString& line : lines) {
        const ReceivedChat chat = ReadChatLine(line, version);
        ChatRelayLine(7, chat);
        IsChatFileName(line, {QStringLiteral("wav"), QStringLiteral("pmw")});
        if (inet.NetPeers == 0) continue;
        if (line.startsWith(QLatin1String("SY")) || line.startsWith(QLatin1String("PK")))
            NetProcessChat(host ? 1 : 0, line);
    }
}
