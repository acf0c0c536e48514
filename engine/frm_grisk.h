// The main window's design belongs to the table; the engine still reaches its
// controls through this header until every use goes through the display.
#include "table/frm_grisk.h"
