/*
 * Prepares the engine to play whole games with no window. StartEngine resets all state, scripts
 * the message boxes, makes pauses take no time and points the data and user folders at one folder.
 * LayOutTable then injects a screen size and lays the table out as start-up does in mode 0, with
 * card painting, the win and lose shows and the computer's delay turned off.
 */
#include "headless_table.h"

#include "app/startup.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/eventwait.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/state.h"
#include "table/state.h"
#include "table/table_display.h"
#include "table/table_start.h"

using namespace grisk;

namespace headless {

void StartEngine(const QString& folder) {
    vb::forms::setScreenWindows(false);
    vb::msgbox_script::enable();
    waits::SetPauseScale(0);
    ResetAllState();
    // The table is laid out and its controls kept as the program keeps them.
    InstallDisplay(&TheTableDisplay());
    // The trailing slash matters because file names are appended straight onto these folders, as
    // write in player_files.cpp does.
    eng.DataFolder = folder + "/";
    eng.UserFolder = folder + "/";
}

void LayOutTable(int players, int centres, double screenWidthTw, double screenHeightTw) {
    screen::Metrics m;
    m.widthTw = screenWidthTw;
    m.heightTw = screenHeightTw;
    screen::Inject(m);
    eng.ScreenWidthTw = m.widthTw;
    eng.ScreenHeightTw = m.heightTw;
    LayOutTableAsStartUp(players, centres, 0);
    tbl.PaintCards = false;
    recs.SkipWinShow = true;
    recs.SkipLoseShow = true;
    recs.SoundLevel = 2;
    eng.CompDelay = 0;
}

}  // namespace headless
