/*
 * Runs the host's dialog for an Internet game, which sets the number of opponents and the number
 * of centre piles for a two-player game, and opens the rules window. The choices are held in
 * PlayersChoice and CentersChoice and reach the game only through ApplyChosenCounts when Done is
 * clicked. Done starts disabled on each load and is enabled by an accepted choice or a changed
 * rule. Cancel and a control-menu close set eng.SkipGameSave instead. A peer of version 74 or
 * earlier is held to one opponent and three piles.
 */
#include "net/frm_rules_net.h"

#include <algorithm>

#include "table/frm_grisk.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "net/internet_setup.h"
#include "net/protocol.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "records/dialog_look.h"
#include "records/opponent_setup.h"
#include "shell/frm_rules.h"

namespace grisk {

namespace {

// A peer of the two-player protocol: one opponent and three centre piles.
bool oldPeer() { return PeerVersionAtMost(inet.PeerVersion, "74"); }

}  // namespace

FrmRulesNet::FrmRulesNet()
    : vb::Form(QStringLiteral("frmRulesNET")),
      lblRules(addArray(vb::Kind::Label, "lblRules", 1)),
      cmdRules(addControl(vb::Kind::CommandButton, "cmdRules")),
      Label1(addArray(vb::Kind::Label, "Label1", 0)),
      Option1(addArray(vb::Kind::OptionButton, "Option1", 0)),
      fraCenters(addControl(vb::Kind::Frame, "fraCenters")),
      optCenters(addArray(vb::Kind::OptionButton, "optCenters", 0)),
      cmdDone(addControl(vb::Kind::CommandButton, "cmdDone")),
      CmdCancel(addControl(vb::Kind::CommandButton, "CmdCancel")) {
    setCaption(QStringLiteral("Host Setup and Rules"));
    setBackColor(kDialogBackColor);
    DialogControl(lblRules(1), QStringLiteral("Click here to change the Rules for this Internet game:"), 240, 240,
                  3840, 480);
    lblRules(1).setWordWrap(true);
    DialogControl(cmdRules, QStringLiteral("Change &Rules"), 4320, 240, 1680, 420);
    DialogControl(Label1(0), QStringLiteral("You can change the number of opponents for this Internet game below."),
                  240, 960, 5760, 480);
    Label1(0).setWordWrap(true);
    // Option1 elements 0, 1 and 2 stand for one, two and three opponents, that is two, three and
    // four players, laid out 1920 twips apart.
    LoadElements(Option1, 1, 2);
    const char* counts[] = {"1 Opponent", "2 Opponents", "3 Opponents"};
    for (int i = 0; i <= 2; ++i) DialogControl(Option1(i), counts[i], 240 + 1920 * i, 1500, 1800, 300);
    DialogControl(fraCenters, QString(), 240, 1920, 5760, 600);
    fraCenters.setVisible(false);
    // optCenters element 0 means three piles and element 1 four; their frame is shown only for two
    // players.
    LoadElements(optCenters, 1, 1);
    DialogControl(optCenters(0), QStringLiteral("3 Centers"), 480, 2160, 1800, 300, &fraCenters);
    DialogControl(optCenters(1), QStringLiteral("4 Centers"), 2400, 2160, 1800, 300, &fraCenters);
    DialogControl(cmdDone, QStringLiteral("&Done"), 240, 2760, 1680, 420);
    DialogControl(CmdCancel, QStringLiteral("&Cancel"), 2160, 2760, 1680, 420);
    CmdCancel.setCancel(true);
    // The frame's size is added so the inside of the form measures 6240 by 3420 twips.
    setWidth(6240 + vb::FrameWidthTw());
    setHeight(3420 + vb::FrameHeightTw());
}

void FrmRulesNet::Form_Load() {
    PlaceDialogOverTable(*this);
    const FrmGrisk& main = frmGrisk();
    // Lines the form's right edge up with the main window's, but never left of 0: a main window at
    // 500 and 9000 wide gives a 6300-wide form a left of 3200.
    setLeft(std::max(0.0, main.Left() + main.Width() - Width()));
    PlayersChoice = eng.NumPlayers;
    // CentersChoice stays 0 until a centre button's handler runs.
    CentersChoice = 0;
    // The Option1 index is the player count minus 2; a count outside 2..4 selects no button.
    if (eng.NumPlayers >= 2 && eng.NumPlayers <= 4) vb::SelectOption(Option1(eng.NumPlayers - 2));
    if (eng.NumPlayers == 2) {
        if (oldPeer()) optCenters(1).setEnabled(false);
        fraCenters.setVisible(true);
        selectCenters(eng.NumCenters != 3 ? 1 : 0);
    } else {
        // Three and four players play four piles: the hidden buttons say so,
        // with nothing chosen yet.
        vb::SelectOption(optCenters(1));
    }
    // Disabling Done last undoes the enabling that selectCenters did above, so loading the current
    // counts is not itself a choice.
    cmdDone.setEnabled(false);
}

void FrmRulesNet::Click(vb::Control& c) {
    // Arrays are matched by name and passed their element index; single controls are matched by
    // identity.
    if (c.Name() == QLatin1String("Option1")) Option1_Click(c.Index());
    else if (c.Name() == QLatin1String("optCenters")) optCenters_Click(c.Index());
    else if (&c == &cmdRules) cmdRules_Click();
    else if (&c == &cmdDone) cmdDone_Click();
    else if (&c == &CmdCancel) CmdCancel_Click();
}

// Selects the button and runs its handler, so CentersChoice follows the selection and Done is
// enabled.
void FrmRulesNet::selectCenters(int Index) {
    vb::SelectOption(optCenters(Index));
    optCenters_Click(Index);
}

void FrmRulesNet::optCenters_Click(int Index) {
    // Element 0 gives 3 piles and any other element gives 4.
    CentersChoice = Index != 0 ? 4 : 3;
    cmdDone.setEnabled(true);
}

void FrmRulesNet::cmdRules_Click() {
    ShowRulesWindow();
    ShowRulesSummary();
    // A rule change enables Done even when no count changed.
    if (eng.RulesChanged) cmdDone.setEnabled(true);
    // The rules may have changed the centre piles: their button is selected,
    // and only a new selection is a choice for Done.
    const int centres = eng.NumCenters != 3 ? 1 : 0;
    if (optCenters(centres).Value() != 1) selectCenters(centres);
}

void FrmRulesNet::Option1_Click(int Index) {
    // Every choice is checked, the first one too; a refused one leaves the
    // count in force selected and changes nothing.
    const int inForce = std::clamp(eng.NumPlayers - 2, 0, 2);
    // The old-peer test runs only once a peer's version is known; it allows only index 0 and
    // selects it.
    if (!inet.PeerVersion.isEmpty() && oldPeer() && Index != 0) {
        vb::MsgBox(QStringLiteral("You cannot have multiple players while playing with this opponent. They are using "
                                  "an old version of the game."),
                   vb::vbCritical, QStringLiteral("STOP!"));
        vb::SelectOption(Option1(0));
        return;
    }
    // The chosen opponents, Index + 1, must be at least the connected humans: with NetPeers 2,
    // Index 0 is refused and the button in force is selected again.
    if (Index + 1 < inet.NetPeers) {
        vb::MsgBox(QStringLiteral("You have too many humans connected. Ask a player to leave if you want to change "
                                  "the layout to use less players."));
        vb::SelectOption(Option1(inForce));
        return;
    }
    cmdDone.setEnabled(true);
    if (Index == 0) {
        PlayersChoice = 2;
        fraCenters.setVisible(true);
        // Four piles are kept when the game in force already has two players and four piles;
        // otherwise three are chosen.
        if (eng.NumPlayers != 2 || eng.NumCenters == 3) selectCenters(0);
    } else {
        // Index 2 gives four players and Index 1 three; both play four piles, so the centre frame
        // is hidden.
        PlayersChoice = Index == 2 ? 4 : 3;
        selectCenters(1);
        fraCenters.setVisible(false);
    }
}

void FrmRulesNet::cmdDone_Click() {
    ApplyChosenCounts(PlayersChoice, CentersChoice);
    Unload();
}

void FrmRulesNet::CmdCancel_Click() {
    // No chosen count is applied.
    eng.SkipGameSave = true;
    Unload();
}

void FrmRulesNet::Form_QueryUnload(int&, int unloadMode) {
    if (unloadMode == vb::vbFormControlMenu) eng.SkipGameSave = true;
}

FrmRulesNet& frmRulesNet() { return vb::DefaultInstance<FrmRulesNet>::get(); }
bool FrmRulesNetExists() { return vb::DefaultInstance<FrmRulesNet>::exists(); }
void ReleaseFrmRulesNet() { vb::DefaultInstance<FrmRulesNet>::release(); }

void ShowHostRulesWindow() {
    FrmRulesNet& w = frmRulesNet();
    // Unloading first makes the next showing load the form afresh from the current counts.
    w.Unload();
    ShowDialogAsDesigned(w);
}

// The argument is not used; the form is loaded first when it is not yet loaded, so the left edge
// read is that of a loaded form.
double HostRulesWindowLeft(double) {
    FrmRulesNet& w = frmRulesNet();
    if (!w.isLoaded()) w.LoadAsDesigned();
    return w.Left();
}

}  // namespace grisk
