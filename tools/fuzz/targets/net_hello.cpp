// The handshake's lines as each side reads them: a hello (IP) from a client
// or from the host, and a name line (NM) under every version's reserved
// tail; a hello that reads is answered with the name line its version gets.
#include "net/protocol.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_hello) {
    grisk_fuzz::Input in(input);
    const bool forClient = (in.byte() & 1) != 0;
    const QStringList& versions = grisk_fuzz::PeerVersions();
    const QString version = versions[in.choose(static_cast<int>(versions.size()))];
    const QString line = in.restAsLatin1();
    if (const std::optional<Hello> hello = ReadHello(line, forClient, nullptr)) {
        const QString answer = BuildNameLine(QStringLiteral("Ann"), !forClient, hello->version);
        ReadPeerName(answer, forClient, hello->version);
    }
    ReadPeerName(line, forClient, version);
}
