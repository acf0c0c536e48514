// The host's seat list (LO) as a remote player reads it, and acts on it:
// the table laid out again for its counts and the seats named. A seat list
// that reads is sent again as a host builds it and reads back the same.
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_seat_list) {
    grisk_fuzz::Input in(input);
    const QString line = in.restAsLatin1();
    const std::optional<SeatList> list = ReadSeatList(line, nullptr);
    if (!list) return;
    const QString again = BuildSeatList(list->count, list->seat, list->names);
    const std::optional<SeatList> back = ReadSeatList(again, nullptr);
    if (!back || back->count != list->count || back->seat != list->seat || back->names != list->names)
        grisk_fuzz::Finding(QStringLiteral("the seat list of \"%1\" built again as \"%2\" does not read back the same")
                                .arg(line, again));
    grisk_fuzz::LayOutTable(2, 3);
    grisk_fuzz::JoinHost(QStringLiteral("96"));
    NetProcessMessage(0, line);
}
