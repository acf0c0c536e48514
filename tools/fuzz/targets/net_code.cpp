// A peer's line as the receiver frames it: the kind and fields of any line
// (GetNetCode), its text and number fields, and the "#"-ended number list a
// deck or a saved game carries. A move (PC) or a first player (TR) that
// reads is built again by its builder and reads back the same.
#include "net/deal_lines.h"
#include "net/move_lines.h"
#include "net/protocol.h"
#include "net/state.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

void expectReadsBack(const QString& line, const QString& again, bool same) {
    if (!same)
        grisk_fuzz::Finding(QStringLiteral("\"%1\" built again as \"%2\" does not read back the same").arg(line, again));
}

}  // namespace

GRISK_FUZZ_TARGET(net_code) {
    const QString line = grisk_fuzz::Input(input).restAsLatin1();
    QString fault;
    const int kind = GetNetCode(line, &fault);
    NetLineKind(line);
    IsBareNetLine(line);
    if (const std::optional<PlayCardMove> move = ParsePlayCardLine(line)) {
        const QString again = BuildPlayCardLine(move->source, move->target);
        expectReadsBack(line, again, ParsePlayCardLine(again) == move && GetNetCode(again) == nsPlayCard);
    }
    if (const std::optional<int> first = ParseTurnLine(line)) {
        const QString again = BuildTurnLine(*first);
        expectReadsBack(line, again, ParseTurnLine(again) == first && GetNetCode(again) == nsTurn);
    }
    if (kind == kNetGarbage) return;
    // The fields as the dispatcher reads them: a number list walked to its end.
    inet.NetPayload = NetLineText(line);
    inet.PayloadPos = 0;
    for (int guard = 0; guard <= inet.NetPayload.size(); ++guard) {
        bool bad = false;
        if (!NetNextNumber(&bad) || bad) break;
    }
}
