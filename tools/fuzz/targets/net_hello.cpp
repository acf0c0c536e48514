// The handshake's lines as each side reads them: a hello (IP) from a client
// or from the host, and a name line (NM) under every version's reserved
// tail. A hello that reads is answered with the name line its version gets,
// which the other side reads back as the name sent; a name read from a
// line and sent again reads back as itself.
#include "net/protocol.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

// The name line of the host (host) or of a remote player to a peer of
// version, read by the other side: the name sent.
void expectNameRoundTrip(const QString& name, bool host, const QString& version) {
    const QString line = BuildNameLine(name, host, version);
    const QString read = ReadPeerName(line, host, version);
    if (read != name)
        grisk_fuzz::Finding(QStringLiteral("the name \"%1\" sent as \"%2\" (version %3) reads as \"%4\"")
                                .arg(name, line, version, read));
}

}  // namespace

GRISK_FUZZ_TARGET(net_hello) {
    grisk_fuzz::Input in(input);
    const bool forClient = (in.byte() & 1) != 0;
    const QStringList& versions = grisk_fuzz::PeerVersions();
    const QString version = versions[in.choose(static_cast<int>(versions.size()))];
    const QString line = in.restAsLatin1();
    // This machine answers a hello with its own name line.
    if (const std::optional<Hello> hello = ReadHello(line, forClient, nullptr))
        expectNameRoundTrip(QStringLiteral("Ann"), !forClient, hello->version);
    const QString name = ReadPeerName(line, forClient, version);
    if (!name.isEmpty()) expectNameRoundTrip(name, forClient, version);
}
