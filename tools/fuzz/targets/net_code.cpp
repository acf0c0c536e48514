// A peer's line as the receiver frames it: the kind and fields of any line
// (GetNetCode), its text and number fields, and the "#"-ended number list a
// deck or a saved game carries.
#include "net/protocol.h"
#include "net/state.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_code) {
    const QString line = grisk_fuzz::Input(input).restAsLatin1();
    QString fault;
    const int kind = GetNetCode(line, &fault);
    NetLineKind(line);
    IsBareNetLine(line);
    if (kind == kNetGarbage) return;
    // The fields as the dispatcher reads them: a number list walked to its end.
    inet.NetPayload = NetLineText(line);
    inet.PayloadPos = 0;
    for (int guard = 0; guard <= inet.NetPayload.size(); ++guard) {
        bool bad = false;
        if (!NetNextNumber(&bad) || bad) break;
    }
}
