// The end-of-game picture show belongs to the table.
#include "table/flash.h"
