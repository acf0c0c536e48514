// The places of the table's text lines, the Deal button, the notice label
// and the emotion icon round the centre block and the piles.
#pragma once

#include <QString>

namespace grisk {

// Places Label9(0..4), LabelPeek, cmdDeal and imgIcon for the table's
// layout in force; runs after the piles and the board are placed.
void PlaceTableLabels();
// The remark line's backdrop as the player chose it: opaque in the table
// colour with the font backdrop on, see-through without.
void ShowRemarkBackdrop();
// The notice in the middle of the table shows text, placed clear of the
// piles (PlaceStatusNotice).
void ShowStatusNotice(const QString& text);
// The human's name under the hand: its box as wide as the name's text (at
// most its designed width), the table's lines fitted again round it.
void ShowPlayerName(const QString& name);

}  // namespace grisk
