#include "net/state.h"

namespace grisk {

InternetState inet;

void ResetInternetState() { inet = InternetState{}; }

}  // namespace grisk
