// The rules label and the level label at the right end of the menu strip.
#pragma once

namespace grisk {

// RulesText as the rules label words ForcedCards and NoWildAce, shorter on a
// narrow screen (ForcedCards 4 alone, set back by the engine, words nothing).
void RulesLabelText();
// The rules label (pay-off size and house rules, worded anew) and the level
// label.
void ShowRulesLabels();

}  // namespace grisk
