/*
 * Checks the human's plays against the centre-pile rule and shows rule refusals and the rules
 * label. CheckCenterMove asks CardFitsCentre about the card in SourceSlot and pile TargetCenter,
 * and marks a refusal by setting Pturn to 99, with a rule message or a box. Both label functions
 * first set a lone visible-only ForcedCards back to 0.
 */
#include "engine/rules.h"

#include <algorithm>

#include "engine/cards.h"
#include "engine/display.h"
#include "engine/internet_link.h"
#include "engine/program_sound.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace grisk {

bool CardFitsCentre(int rank, int c) {
    const int standing = eng.CenterCount(c);
    if (standing >= kFullPile) return false;
    if (rank == kKing) return standing != 0 || !eng.NoWildAce;
    // With 3 cards standing only a 4 fits; a King fits any pile short of full, and an empty one
    // too unless NoWildAce is set.
    return rank == standing + 1;
}

void CheckCenterMove() {
    TheDisplay().ShowMessageLine(QStringLiteral(" "));
    if (!TheInternetLink().Online()) TheDisplay().ShowRemark(QStringLiteral(" "));
    const int rank = eng.PlayerSlots(1, eng.SourceSlot);
    if (CardFitsCentre(rank, eng.TargetCenter)) return;
    if (rank == kKing) {
        vb::MsgBox(QStringLiteral("Wild card can not be used as an Ace."), vb::vbOKOnly + vb::vbInformation,
                   QStringLiteral("Rules Enforced"));
        eng.Pturn = 99;
        return;
    }
    // With Pturn 0 the message is skipped, but the refusal is still marked.
    if (eng.Pturn != 0) ShowRuleMessage(1);
    eng.Pturn = 99;
}

void ShowRuleMessage(int code) {
    eng.MsgText.clear();
    switch (code) {
    case 1:
        // Dragging 1 picks the wording about that pile; any other value picks the wording about
        // every pile.
        eng.MsgText = QStringLiteral("Center piles are built up in sequence (Ace to Queen). ") +
                      (eng.Dragging == 1 ? QStringLiteral("That card cannot be played to that Center pile yet.")
                                         : QStringLiteral("That card cannot be played to any Center pile yet."));
        break;
    case 2:
        eng.MsgText = QStringLiteral("Once a card has been placed on a Hold pile, it can only be played to the "
                                     "Center piles.");
        break;
    case 3: eng.MsgText = QStringLiteral("Please stop --\n     It's NOT your turn!"); break;
    case 4: eng.MsgText = QStringLiteral("\nYour Side card can only be played to a Center pile."); break;
    default: break;
    }
    TheDisplay().ShowMessageLine(eng.MsgText);
    PlayProgramSound(kSoundRefused);
    eng.MsgText.clear();
}

bool IsOfferedSideOption(int SideOption) {
    return std::find(kSideOptions.begin(), kSideOptions.end(), SideOption) != kSideOptions.end();
}

bool IsOfferedForcedCards(int ForcedCards) {
    constexpr int kAll = kForcedAce | kForcedTwo | kForcedVisibleOnly;
    // The bits give 0..7 with 4 alone left out, so 5 (Aces with visible-only) passes and 4 fails.
    return ForcedCards >= 0 && ForcedCards <= kAll && ForcedCards != kForcedVisibleOnly;
}

namespace {
// ForcedCards 4 (the visible-only mark alone) forces no card.
void dropVisibleOnlyAlone() {
    if (eng.ForcedCards == kForcedVisibleOnly) eng.ForcedCards = 0;
}
}  // namespace

void WildCardRuleText() {
    dropVisibleOnlyAlone();
    TheDisplay().WildCardRuleText();
}

void ShowRulesSummary() {
    dropVisibleOnlyAlone();
    TheDisplay().ShowRulesSummary();
}

}  // namespace grisk
