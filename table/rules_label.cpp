#include "table/rules_label.h"

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/state.h"
#include "platform/vb.h"
#include "table/skin_empty_piles.h"
#include "table/state.h"

namespace grisk {

namespace {
constexpr double kWideScreenTw = 12000;

// The rules label is short of room on a narrow screen, and with small cards
// on a screen of exactly the design width.
bool rulesLabelCramped() {
    return eng.ScreenWidthTw < kWideScreenTw || (tbl.DisplayMode >= 2 && eng.ScreenWidthTw <= kWideScreenTw);
}
}  // namespace

void RulesLabelText() {
    const bool cramped = rulesLabelCramped();
    switch (eng.ForcedCards) {
    case 0: tbl.RulesText.clear(); break;
    case 1: tbl.RulesText = QStringLiteral("Ace"); break;
    case 2: tbl.RulesText = QStringLiteral(", Two"); break;
    case 3: tbl.RulesText = cramped ? QStringLiteral("A,T") : QStringLiteral("Ace, Two"); break;
    case 4: tbl.RulesText.clear(); break;
    case 5: tbl.RulesText = QStringLiteral("Ace (V)"); break;
    case 6: tbl.RulesText = QStringLiteral("Two (V)"); break;
    case 7: tbl.RulesText = cramped ? QStringLiteral("A,T (V)") : QStringLiteral("Ace, Two (V)"); break;
    default: break;  // an unknown value keeps the text it had
    }
    if (eng.NoWildAce)
        tbl.RulesText += eng.ScreenWidthTw >= kWideScreenTw ? QStringLiteral(" - No Wild Ace")
                                                            : QStringLiteral(", No Wild A");
}

void ShowRulesLabels() {
    RulesLabelText();
    FrmGrisk& f = frmGrisk();
    f.lblRules.setCaption("Rules:" + vb::Str(eng.SideOption + 1) + " cards " + tbl.RulesText);
    if (inet.NetPeers == 0) {
        const int level = eng.Player2.Level;
        f.lblLevel.setCaption(eng.LevelNames.inRange({level}) ? eng.LevelNames(level) : QString());
    } else {
        f.lblLevel.setCaption(eng.DecksSeparate ? QStringLiteral("Decks: separate")
                                                : QStringLiteral("Decks: together"));
    }
    // (the strip out fits its labels to their captions again)
    if (f.picPanel.Visible()) FitMenuStrip();
}

}  // namespace grisk
