// The peer-line targets' seeds, in each target's input layout: the lines
// this program itself sends to its peers, made by the protocol's own
// builders from games dealt by its own deal (a peer of ours sends the same
// bytes). tools/fuzz/corpus/ keeps what this wrote, with the golden lines of
// the tests and the files grisk-setup writes.
#include "tools/fuzz/fuzz_seeds.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include "engine/deal.h"
#include "engine/state.h"
#include "net/chat_lines.h"
#include "net/deal_lines.h"
#include "net/move_lines.h"
#include "net/protocol.h"
#include "net/recover.h"
#include "net/state.h"
#include "platform/vb.h"
#include "support/test_support.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

namespace grisk_fuzz {

namespace {

using namespace grisk;

int serial = 0;

void seed(const QString& dir, const char* target, const QByteArray& head, const QString& text) {
    const QString path = QStringLiteral("%1/%2/seed-%3").arg(dir, QString::fromLatin1(target)).arg(++serial, 4, 10, QChar('0'));
    WriteFile(path, head + text.toLatin1());
}

QByteArray choice(int a, int b = -1, int c = -1) {
    QByteArray out;
    for (int v : {a, b, c})
        if (v >= 0) out.append(static_cast<char>(v));
    return out;
}

// A game of players dealt here by the deal's own steps.
void dealLocal(int players) {
    grisk_test::ResetAll();
    LayOutTable(players, players == 2 ? 3 : 4);
    SetUp();
    Deal_All();
}

}  // namespace

void WriteSeedLines(const QString& dir) {
    const QStringList& versions = PeerVersions();
    for (int v = 0; v < versions.size(); ++v) {
        const QString version = versions[v];
        const bool old = version <= QLatin1String("74");
        for (int players = 2; players <= (old ? 2 : 4); ++players) {
            dealLocal(players);
            inet.PeerVersion = version;
            const DeckRules rules{eng.SideOption, eng.ForcedCards, eng.NoWildAce, eng.DecksSeparate};
            const int table = players - 2;
            // A reshuffle's line: the stock left after the deal.
            const QString stock = BuildDeckLine(eng.Deck, eng.StockCount, version, std::nullopt);
            seed(dir, "net_deal", choice(v, table | 0x80), NetLineText(stock) + "\n");
            // A deal's line carries every card of the decks with the rules.
            vb::Array<int, 2> full{{0, 2}, {0, eng.TotalCards}};
            for (int i = 1; i <= eng.TotalCards; ++i) {
                full(0, i) = (i * 37) % eng.TotalCards + 1;
                full(1, i) = (full(0, i) - 1) % 13 + 1;
            }
            const QString dealLine = BuildDeckLine(full, eng.TotalCards, version, rules);
            for (int first = 1; first <= players; ++first)
                seed(dir, "net_deal", choice(v, table), NetLineText(dealLine) + "\n" + NetLineText(BuildTurnLine(first)));
            seed(dir, "net_code", {}, dealLine);
            seed(dir, "net_stream", choice(4 | (table << 3), v, 255), "GS\n" + dealLine + "\n" + BuildTurnLine(1) + "\n");

            // The game on the table sent whole.
            inet.NetPayload = vb::Str(eng.Pturn) + QLatin1Char('#');
            bool sent = true;
            if (old)
                sent = SendRecoverOld();
            else
                AppendRecoverGame();
            if (sent) {
                seed(dir, "net_recover", choice(v, table), inet.NetPayload);
                seed(dir, "net_code", {}, QStringLiteral("RC ") + inet.NetPayload);
                seed(dir, "net_stream", choice(4 | (table << 3), v, 200),
                     "RC " + inet.NetPayload + "\nRS\n");
            }

            // A turn of the seat after this machine's: plays, a reorder, a drop.
            QString moves;
            for (int from = 1; from <= 6; ++from)
                for (int to : {1, 2, 3})
                    moves += BuildPlayCardLine(from, to) + "\n" + QLatin1String(kWaitLine) + "\n";
            moves += BuildPlayCardLine(2, 13) + "\n" + BuildPlayCardLine(3, 7) + "\n" + QLatin1String(kOkayLine) + "\n";
            seed(dir, "net_turn", choice(v, table), moves);
            seed(dir, "net_turn", choice(v, table | 0x10), moves);
            seed(dir, "net_stream", choice(4 | 1 | (table << 3), v, 7), moves);
            seed(dir, "net_code", {}, BuildPlayCardLine(2, 13));
        }

        // The handshake.
        seed(dir, "net_hello", choice(1, v), BuildHostHello(1));
        seed(dir, "net_hello", choice(0, v), BuildClientHello());
        seed(dir, "net_hello", choice(1, v), BuildNameLine("Hal", true, version));
        seed(dir, "net_hello", choice(0, v), BuildNameLine("Ann", false, version));
        seed(dir, "net_stream", choice(2, v, 255), BuildHostHello(1) + "\n" + BuildNameLine("Hal", true, version) + "\n" +
                                                     BuildSeatList(3, 1, {"Bob", "Cy"}) + "\nGS\n");
        seed(dir, "net_stream", choice(3, v, 3), BuildClientHello() + "\nNM Ann\nLO\nGS\n");

        // The chat.
        inet.PeerVersion = version;
        const QString tag = PeerTagsChat(version) ? QStringLiteral("Ann: ") : QString();
        QString chat;
        int n = 0;
        for (const QString& body : {tag + "hello there", tag + "ICO Wink!hi", tag + "<SMACK>", tag + "WAV Boing.wav",
                                    tag + "https://quenmoor.example/", SystemNoticeBody("GRISK: Host has restarted this game.", version),
                                    tag + "QORVN", QStringLiteral("Ann Quit!^")})
            chat += BuildChatLine(++n, body) + "\n";
        chat += BuildPeekLine(true) + "\n" + BuildPeekLine(false) + "\n";
        seed(dir, "net_chat", choice(v, 0), chat);
        seed(dir, "net_chat", choice(v, 3), chat);
        seed(dir, "net_stream", choice(0, v, 64), chat);
        seed(dir, "net_code", {}, BuildChatLine(3, tag + "hello"));
    }
    for (int count = 2; count <= 5; ++count)
        for (int seat = 1; seat < std::min(count, 4); ++seat) {
            const QString line = BuildSeatList(count, seat, QStringList{"Bob", "Cy", "Dee"}.mid(0, count == 5 ? 0 : count - 1));
            seed(dir, "net_seat_list", {}, line);
            seed(dir, "net_code", {}, line);
        }
    for (const char* bare : {"GS", "DK", "TR", "OK", "WT", "PC", "RS", "LO", "EG", "GO", "RC", "NM Ann"})
        seed(dir, "net_code", {}, QString::fromLatin1(bare));
    grisk_test::ResetAll();
}

namespace {

// One side's lines of a live game, and the seeds they make.
struct Captured {
    QStringList host;    // what the host sent, in order
    QStringList remote;  // what the remote player sent
};

class LiveSeeds {
public:
    explicit LiveSeeds(const QString& dir) : dir_(dir) {}
    // Each file once by its bytes; at most `cap` a target and kind.
    void add(const char* target, const QByteArray& head, const QString& text, const QString& bucket = {}) {
        const QString key = QString::fromLatin1(target) + '/' + bucket;
        if (perBucket_[key] >= kCap) return;
        const QByteArray bytes = head + text.toLatin1();
        const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        const QString path = QStringLiteral("%1/%2/live-%3").arg(dir_, QString::fromLatin1(target), QString::fromLatin1(sha));
        if (written_.contains(path)) return;
        written_.insert(path);
        ++perBucket_[key];
        WriteFile(path, bytes);
    }
    int count() const { return static_cast<int>(written_.size()); }

private:
    static constexpr int kCap = 4;
    QString dir_;
    QSet<QString> written_;
    QHash<QString, int> perBucket_;
};

// The lines from the start up to about `bytes` bytes, whole lines only.
QString prefixOf(const QStringList& lines, int bytes) {
    QString out;
    for (const QString& line : lines) {
        if (out.size() + line.size() + 1 > bytes) break;
        out += line + '\n';
    }
    return out;
}

// The turns one side played: its moves up to and with the "OK" that ends
// each turn.
QStringList turnsOf(const QStringList& lines) {
    QStringList turns;
    QString turn;
    for (const QString& line : lines) {
        const int kind = grisk::NetLineKind(line);
        if (kind == grisk::nsPlayCard && !grisk::IsBareNetLine(line)) turn += line + '\n';
        if (kind == grisk::nsWait && !turn.isEmpty()) turn += line + '\n';
        if (kind == grisk::nsOkay && !turn.isEmpty()) {
            turns << turn + line + '\n';
            turn.clear();
        }
    }
    return turns;
}

}  // namespace

int WriteCapturedSeeds(const QString& logPath, const QString& dir) {
    using namespace grisk;
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    Captured cap;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw.mid(2));
        if (raw.startsWith("H ")) cap.host << line;
        if (raw.startsWith("C ")) cap.remote << line;
    }
    // The game's version: what the host's hello says.
    QString version;
    for (const QString& line : cap.host)
        if (NetLineKind(line) == nsHello)
            if (const std::optional<Hello> hello = ReadHello(line, true)) {
                version = hello->version;
                break;
            }
    const int v = static_cast<int>(PeerVersions().indexOf(version));
    if (v < 0) return -1;

    LiveSeeds out(dir);
    // Whole streams as each side takes them, from the hello on: the remote
    // player's copy just joined (state 2), the host's with its connection
    // just made (state 3); in pieces of a whole read and of a few bytes.
    for (int piece : {255, 7}) {
        out.add("net_stream", choice(2, v, piece), prefixOf(cap.host, 8000));
        out.add("net_stream", choice(3, v, piece), prefixOf(cap.remote, 8000));
    }
    // Every kind of line alone, each side's.
    for (const QStringList* side : {&cap.host, &cap.remote}) {
        for (const QString& line : *side) {
            const int kind = NetLineKind(line);
            out.add("net_code", {}, line, QString::number(kind) + (side == &cap.host ? "H" : "C"));
            if (kind == nsHello || kind == nsName)
                out.add("net_hello", choice(side == &cap.host ? 1 : 0, v), line, QString::number(kind));
            if (kind == nsSeatList && !IsBareNetLine(line)) out.add("net_seat_list", {}, line);
            if (kind == nsRecover && !IsBareNetLine(line)) out.add("net_recover", choice(v, 0), NetLineText(line));
        }
    }
    // The host's deals with the first player after each, and its
    // reshuffles' decks, read by the remote player of a table of two
    // (0x81: a reshuffle at a table of two).
    for (qsizetype i = 0; i < cap.host.size(); ++i) {
        const QString& line = cap.host[i];
        if (NetLineKind(line) != nsDeck || IsBareNetLine(line)) continue;
        qsizetype turn = i + 1;
        while (turn < cap.host.size() && NetLineKind(cap.host[turn]) != nsTurn && NetLineKind(cap.host[turn]) != nsDeck) ++turn;
        if (turn < cap.host.size() && NetLineKind(cap.host[turn]) == nsTurn)
            out.add("net_deal", choice(v, 0), NetLineText(line) + '\n' + NetLineText(cap.host[turn]), "deal");
        else
            out.add("net_deal", choice(v, 0x81), NetLineText(line) + '\n', "reshuffle");
    }
    // Turns: the host's as the remote player replays them (choice 0), the
    // remote player's as the host does (0x12: this machine hosts a table
    // of two).
    for (const QString& turn : turnsOf(cap.host)) out.add("net_turn", choice(v, 0), turn, "host");
    for (const QString& turn : turnsOf(cap.remote)) out.add("net_turn", choice(v, 0x12), turn, "remote");
    // The chat, each side's lines as the other takes them.
    QStringList hostChat, remoteChat;
    for (const QString& line : cap.host)
        if (line.startsWith(QLatin1String("SY")) || line.startsWith(QLatin1String("PK"))) hostChat << line;
    for (const QString& line : cap.remote)
        if (line.startsWith(QLatin1String("SY")) || line.startsWith(QLatin1String("PK"))) remoteChat << line;
    if (!hostChat.isEmpty()) out.add("net_chat", choice(v, 0), hostChat.mid(0, 8).join('\n'));
    if (!remoteChat.isEmpty()) out.add("net_chat", choice(v, 1), remoteChat.mid(0, 8).join('\n'));
    return out.count();
}

}  // namespace grisk_fuzz
