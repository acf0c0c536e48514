// The centre-pile rule for the human's plays, the rule messages on the
// table's message line, and the rules labels at the right of the menu strip.
#pragma once

#include <array>

namespace grisk {

// The house rules the rules dialog offers, the one list of them. The
// pay-off settings (the pile's size minus one) in the order of the
// dialog's size buttons: 20, 26, 15 and 10 cards.
inline constexpr std::array<int, 4> kSideOptions{19, 25, 14, 9};
// The forced-card bits: Aces, Twos, and the visible cards only, which
// goes with one of the other two (alone it forces nothing).
inline constexpr int kForcedAce = 1;
inline constexpr int kForcedTwo = 2;
inline constexpr int kForcedVisibleOnly = 4;

// True when SideOption is one of the pay-off settings offered.
bool IsOfferedSideOption(int SideOption);
// True when ForcedCards is a set of forced cards the dialog can make: no
// forced cards (0), or Aces, Twos or both, each with or without the
// visible-only rule.
bool IsOfferedForcedCards(int ForcedCards);

// True when a card of rank may go onto centre pile c as it stands: the next
// rank, or a wild King, which may not start an empty pile under the
// no-wild-Ace rule. A complete pile takes nothing.
bool CardFitsCentre(int rank, int c);

// Checks the human's card in slot SourceSlot against centre pile
// TargetCenter. A refusal leaves Pturn at 99 (with rule message 1, or the
// "Rules Enforced" box for a King that may not start a pile); an allowed
// play leaves Pturn as it was. Blanks the message line (and the remark line
// in a local game) on every call.
void CheckCenterMove();

// Shows rule message code (1..4) on the message line with the refusal sound.
void ShowRuleMessage(int code);

// Rewrites the rules label (pay-off size and house rules) and the level label.
void ShowRulesSummary();

// Has the rules label worded from ForcedCards and NoWildAce (ForcedCards 4
// alone is set back to 0).
void WildCardRuleText();

}  // namespace grisk
