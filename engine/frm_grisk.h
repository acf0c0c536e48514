// The main window's design belongs to the table; the engine still reaches its
// controls through this header until every use goes through the display.
#include "table/frm_grisk.h"

namespace grisk {
// The pictures of a row of piles, for the engine's last direct uses.
inline vb::ControlArray& PilePictures(PileRow row) { return frmGrisk().pileRow(row); }
}  // namespace grisk
