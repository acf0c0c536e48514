// The chat and peek lines (SY, PK) as this machine takes them: each line
// read for a peer of its version (speaker tag, numbers, a web address, a
// sound or icon name) and acted on as the chat does: shown, its sound or
// picture looked up in the user's folders (never fetched), a web address
// offered (and refused here), and on a host of two or more remote players
// passed on to the others.
//
// Input: a byte choosing the peer's version, a byte choosing host or remote
// player and the number of peers, then up to eight lines.
#include "net/chat_lines.h"
#include "net/dispatcher.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_chat) {
    grisk_fuzz::Input in(input);
    const grisk_fuzz::PeerTable t = grisk_fuzz::ChoosePeerTable(in);
    const QString& version = t.version;
    const int role = t.choice;
    const QStringList lines = in.restAsLatin1().split(QLatin1Char('\n'));
    // No web page is opened while fuzzing.
    vb::msgbox_script::setAnswerRule([](const vb::ShownBox& box) {
        return box.title == QLatin1String("Web Address") ? int(vb::vbNo) : 0;
    });
    grisk_fuzz::LayOutTable(2, 3);
    const bool host = (role & 1) != 0;
    if (host)
        grisk_fuzz::HostPeers(version, 1 + (role / 2) % 3);
    else
        grisk_fuzz::JoinHost(version);
    for (int i = 0; i < lines.size() && i < 8; ++i) {
        const QString& line = lines[i];
        const ReceivedChat chat = ReadChatLine(line, version);
        ChatRelayLine(7, chat);
        IsChatFileName(line, {QStringLiteral("wav"), QStringLiteral("pmw")});
        if (inet.NetPeers == 0) continue;
        if (line.startsWith(QLatin1String("SY")) || line.startsWith(QLatin1String("PK")))
            NetProcessChat(host ? 1 : 0, line);
    }
}
