/*
 * Tells the player why a menu choice is not taken now: 1 opens an information box, 2 shows a table
 * remark, and any other value does nothing.
 */
#include "engine/menu_hint.h"

#include "engine/display.h"
#include "platform/msgbox.h"

namespace grisk {

void ShowMenuHint(int which) {
    if (which == 1)
        vb::MsgBox(QStringLiteral("Please use the Internet Menu during Internet games."),
                   vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("Quenmoor Online"));
    else if (which == 2)
        TheDisplay().ShowRemark(QStringLiteral("Select NEW from the Game Menu to start a new game."));
}

}  // namespace grisk
