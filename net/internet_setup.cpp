/*
 * Starts a fresh Internet game for every machine after the host changes the set-up. Older peers
 * get the plain local new game. Newer ones first hear that any game under way has ended, then get
 * the seat list again while the host's table is redrawn, and the host waits for their answers.
 */
#include "net/internet_setup.h"

#include "engine/deal.h"
#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/state.h"
#include "net/answer_rounds.h"
#include "net/dispatcher.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "table/layout_reset.h"

namespace grisk {

void NetStartNewGame() {
    // Peers at "74" and below take no seat list, so only the local game is restarted.
    if (PeerVersionAtMost(inet.PeerVersion, "74")) {
        Game_New();
        return;
    }
    FrmGrisk& f = frmGrisk();
    // "EG" goes out only when either side still holds pieces; the short pause follows the send.
    if (eng.SideCount != 0 || eng.OppSideCount != 0) {
        ResetTableDisplay();
        QString end = QStringLiteral("EG");
        int all = 0;
        NetSendToOthers(end, all);
        Pause(0.01);
    }
    LoadOpponentAvatars();
    NetBeginAnswerRound(nsSeatList);
    NetSendSeatList();
    ShowOpponentNames();
    ShowHostRules();
    for (int c = 1; c <= eng.NumCenters; ++c) f.PicCenter(c).setVisible(true);
    NetAwaitAnswers();
}

}  // namespace grisk
