/*
 * Holds the single TableState tbl; ResetTableState restores every field's default.
 */
#include "table/state.h"

namespace grisk {

TableState tbl;

void ResetTableState() { tbl = TableState{}; }

}  // namespace grisk
