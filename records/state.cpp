/*
 * The single shared records state, and a reset back to its defaults.
 */
#include "records/state.h"

namespace grisk {

RecordsState recs;

void ResetRecordsState() { recs = RecordsState{}; }

}  // namespace grisk
