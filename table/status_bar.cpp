/*
 * Fills the status bar's panels from engine state and player records, and handles clicks on them.
 * StatusBar_Clear empties panels 2 to 8 and rewrites both name panels, calling
 * ShowHumanNameOnStatusBar for the human's. ShowPlayerStatus writes one seat's run counts, name
 * and wild counters into panels 5 to 8. A click on the opponent-name panel moves those panels to
 * the next opponent, and a click on the undo panel sets the engine's undo request and restarts the
 * turn.
 */
#include "table/status_bar.h"

#include "table/frm_grisk.h"
#include "engine/player_record.h"
#include "engine/restart_turn.h"
#include "engine/state.h"
#include "net/state.h"
#include "platform/vb.h"
#include "records/state.h"
#include "shell/state.h"

namespace grisk {

void StatusBar_Clear() {
    vb::Control& bar = frmGrisk().StatusBar1;
    // The PanelCount bound keeps a bar with fewer than eight panels from being indexed past its
    // end.
    for (int p = 2; p <= 8 && p <= bar.PanelCount(); ++p) bar.Panels(p).Text.clear();
    bar.Panels(kPanelOppName).Spring = true;
    ShowHumanNameOnStatusBar();
    bar.Panels(kPanelOppName).Text = recs.OppName + ":";
    bar.Panels(8).ToolTipText = QStringLiteral(" Opponent: Side/Hand");
}

void ShowHumanNameOnStatusBar() {
    vb::Control& bar = frmGrisk().StatusBar1;
    bar.Panels(1).Text = eng.PlayerName + ":";
    bar.Panels(4).ToolTipText = eng.PlayerName + ": Side/Hand";
}

void ShowPlayerStatus(const PlayerRecord& rec) {
    QString counts;
    int total = 0;
    // Str puts a blank before each number, so run counts 3, 1 and 0 come out as " 3- 1- 0- [ 4 ]".
    for (int c = 0; c <= 2; ++c) {
        counts += vb::Str(rec.RecBestRun(1, c)) + "-";
        total += rec.RecBestRun(1, c);
    }
    counts += " [" + vb::Str(total) + " ]";

    QString wild;
    // Only screens at least 9601 twips wide have room for the "Wild: " prefix.
    if (eng.ScreenWidthTw >= 9601) wild = QStringLiteral("Wild: ");
    wild += vb::Str(rec.WildSide) + "/" + vb::Str(rec.WildHand);

    vb::Control& bar = frmGrisk().StatusBar1;
    bar.Panels(7).Text = counts;
    bar.Panels(6).Text.clear();
    bar.Panels(5).Text = rec.Name;
    // The level tooltip is written only when there are no network peers, and a level outside
    // LevelNames gets an empty tooltip.
    if (inet.NetPeers == 0)
        bar.Panels(5).ToolTipText =
            eng.LevelNames.inRange({rec.Level}) ? eng.LevelNames(rec.Level) : QString();
    bar.Panels(8).Text = wild;
    bar.Panels(8).ToolTipText = rec.Name + ": Side/Hand";
}

void StatusBar1_PanelClick(int panel) {
    FrmGrisk& f = frmGrisk();
    if (panel == kPanelOppName) {
        if (eng.NumPlayers < 3) return;
        // StatusOppIndex runs from 1 to NumPlayers-1, and the seat shown is one higher. With four
        // players the index goes 1→2→3→1, which shows seats 3, 4 and then 2.
        if (++f.StatusOppIndex > eng.NumPlayers - 1) f.StatusOppIndex = 1;
        ShowPlayerStatus(SeatRecord(f.StatusOppIndex + 1));
    } else if (panel == kPanelUndo) {
        // Undo needs the human's turn (Pturn 1) and at least one logged move.
        if (eng.Pturn != 1 || eng.MoveLogPos == 0) return;
        eng.UndoRequested = true;
        RestartTurn();
    }
}

}  // namespace grisk
