/*
 * Holds the drop-down command lists and the window that shows them. MenuRows gives each list (1 to
 * 4) its rows of caption, shortcut text and separator flag, and some captions depend on the
 * internet game, peeking and the status bar. FrmMenu::LoadList lays out one caption label and one
 * key label per row under a strip picture. Moving the pointer highlights a row, and pressing it
 * records the row in cmd.MenuItem. For most rows it then sets cmd.MenuPicked and closes the
 * window. Three rows first open a sub-list through frmPic, and the window closes only if something
 * was chosen there. On unload the window clears cmd.MenuOpen and wakes whatever waits on the list.
 */
#include "shell/frm_menu.h"

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/formwindow.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "records/state.h"
#include "shell/state.h"
#include "table/control_art.h"
#include "table/frm_pic.h"

namespace grisk {

namespace {

// Row height in pixels; LoadList turns it to twips for both label arrays.
constexpr int kRowHeightPx = 18;
// Wide enough for the longest caption in the program's font.
constexpr double kListWidthTw = 3600;
constexpr int32_t kTipBack = vb::RGB(255, 255, 225);  // the tooltip background
constexpr int32_t kPicked = vb::RGB(10, 36, 106);

// An empty key means the row shows no key label.
MenuRow row(const char* caption, const char* key = "") {
    return {QString::fromUtf8(caption), QString::fromLatin1(key), false};
}
// 21 em dashes as a greyed, unselectable line.
MenuRow separator() { return {QString(21, QChar(0x2014)), QString(), true}; }

// An index outside the rows counts as a separator, so the mouse handlers ignore it (for example
// -1, or 12 on a 12-row list).
bool isSeparator(const std::vector<MenuRow>& rows, int r) {
    return r < 0 || r >= static_cast<int>(rows.size()) || rows[static_cast<std::size_t>(r)].separator;
}

}  // namespace

// MouseDown picks out rows by index, so the order here matters: in list 2, row 1 is "Sound..." and
// row 13 "Display Size...", and in list 4, row 7 is the website row. Any other menu number gives
// no rows.
std::vector<MenuRow> MenuRows(int menu) {
    switch (menu) {
    case 1:
        return {row("New Game", "F2"), row("Change/New Player"), separator(), row("Save", "Ctrl+S"),
                row("Restore", "Ctrl+R"), separator(), row("Previous Turn", "F4"),
                row("Restart Current Game"), separator(), row("Scores and Stats", "F3"), separator(),
                row("Exit", "F12")};
    case 2:
        return {row("Speed", "F5"), row("Sound..."), row("Preferences"), separator(), row("Rules", "F6"),
                row("Opponents Setup", "F10"), separator(), row("Customize Comments"), separator(),
                row("Change Background  [up/down arrows]"), row("Stretch Background  [right arrow key]"),
                row("Add Background"), separator(), row("Display Size...")};
    case 3: {
        std::vector<MenuRow> rows;
        // With no peers the list offers to start a game; otherwise it offers to end it, labelled
        // for host or remote.
        if (inet.NetPeers == 0)
            rows.push_back(row("Start Internet Game", "F11"));
        else
            rows.push_back(row(inet.IsHost == 1 ? "Host - END Internet Game" : "Remote - END Internet Game"));
        rows.push_back(row("Internet Game Scores"));
        rows.push_back(separator());
        // A host in a game gets 11 rows, a remote player 5, and with no peers there are 3.
        if (inet.NetPeers >= 1 && inet.NetPeers != 99) {
            rows.push_back(row("Internet Players Setup", "F10"));
            rows.push_back(row("Save This Game"));
            if (inet.IsHost == 1) {
                rows.push_back(row("Send Saved Internet Game"));
                rows.push_back(separator());
                rows.push_back(row("Host Setup and Rules"));
                rows.push_back(separator());
                rows.push_back(row("Restart Current Game"));
                rows.push_back(row("New Game", "F2"));
            }
        }
        return rows;
    }
    case 4: {
        // Reads "Show Status Bar" when the table window has not been made.
        const bool barShown = FrmGriskExists() && frmGrisk().StatusBar1.Visible();
        return {row("Help - User's Manual", "F1"), row("Tutorial"), row("Daily Tips"),
                row(eng.Peeking ? "Stop Peeking" : "Peek", "F7"), row("Card Counter", "F8"),
                row(barShown ? "Hide Status Bar" : "Show Status Bar", "F9"), separator(),
                row("Visit the Quenmoor Website..."), row("About")};
    }
    default: return {};
    }
}

FrmMenu::FrmMenu()
    : vb::Form(QStringLiteral("frmMenu")),
      List1(addArray(vb::Kind::Label, "List1", 0)),
      Keys(addArray(vb::Kind::Label, "Keys", 0)),
      imgTop(addControl(vb::Kind::Image, "imgTop")) {
    setCaption(QStringLiteral("Grisk"));
    setPopup(true);
    setBackColor(kTipBack);
    // Styles element 0 of each array; LoadList sets position, caption, colour and visibility for
    // every row itself.
    for (vb::ControlArray* a : {&List1, &Keys}) {
        vb::Control& first = (*a)(0);
        first.setBackStyle(0);
        first.setBackColor(kPicked);
        first.setForeColor(0);
        first.setFontName(QStringLiteral("DejaVu Sans"));
        first.setFontSize(9.75);
        first.setVisible(false);
    }
    Keys(0).setAlignment(1);
    imgTop.setStretch(true);
}

void FrmMenu::Form_Load() { setStayOnTop(true); }

// Whoever waits for the list to close reads cmd.MenuOpen after the wake, so it is cleared first.
void FrmMenu::Form_Unload(int&) {
    setStayOnTop(false);
    cmd.MenuOpen = false;
    // The menu strip waits for the list to close.
    waits::WakeAll();
}

void FrmMenu::LoadList(int menu) {
    // Lists 2 and 3 have longer captions. Example: list 2 is 3600+620 = 4220 twips wide, and the
    // window 4720.
    double listWidth = kListWidthTw + (menu == 1 ? 250 : menu == 2 || menu == 3 ? 620 : 0);
    // The key labels stand at a tab stop, in dialog units (a quarter of an
    // average character, about 1.75 pixels).
    const int tabStop = menu == 1 ? 90 : menu == 2 ? 100 : menu == 3 ? 115 : 90;
    // Example for list 2: 100 × 1.75 = 175 pixels turned to twips, plus 120.
    const double keyLeftTw = 120 + screen::PixelsToTwips(tabStop * 1.75);
    setWidth(listWidth + 500);
    // A 120×20 piece of the strip art for the chosen menu style, stretched across the top.
    imgTop.setPicture(control_art::MenuStrip(recs.MenuStyle).copy(660, 0, 120, 20));
    imgTop.setGeometryTw(0, 0, listWidth + 500, screen::PixelsToTwips(20));
    imgTop.setVisible(true);

    // MouseDown reads cmd.MenuNum to tell which list the pressed row belongs to.
    cmd.MenuNum = menu;
    rows_ = MenuRows(menu);
    // Every loaded row but element 0 is dropped, so a shorter list leaves no rows from the last
    // one.
    for (vb::ControlArray* a : {&List1, &Keys})
        for (int i : a->indexes())
            if (i != 0) a->Unload(i);
    // The rows start just below the 20-pixel strip.
    const double top = screen::PixelsToTwips(22);
    const double rowTw = screen::PixelsToTwips(kRowHeightPx);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i);
        vb::Control& caption = List1.ensure(r);
        caption.setGeometryTw(60, top + r * rowTw, listWidth, rowTw);
        caption.setCaption(rows_[i].caption);
        caption.setForeColor(rows_[i].separator ? vb::RGB(128, 128, 128) : 0);
        caption.setBackStyle(0);
        caption.setVisible(true);
        vb::Control& key = Keys.ensure(r);
        key.setGeometryTw(keyLeftTw, top + r * rowTw, listWidth - keyLeftTw + 60, rowTw);
        key.setAlignment(0);
        key.setCaption(rows_[i].key);
        key.setBackStyle(0);
        key.setVisible(!rows_[i].key.isEmpty());
    }
    // No row counts as highlighted, so the first move onto any row, row 0 included, repaints.
    listIndex_ = -1;
    // Example: list 1 has 12 rows, 12 × rowTw + 125, and the window adds the 22-pixel top and 400
    // twips.
    const double listHeight = static_cast<double>(rows_.size()) * rowTw + 125;
    setHeight(top + listHeight + 400);
}

// Used to place a sub-list beside the row pressed.
QRect FrmMenu::rowOnScreen(int row) const {
    // The row across the whole list window.
    const QRect caption = vb::ScreenRectPx(List1(row));
    const QRect list = vb::ScreenRectPx(imgTop);
    return QRect(list.left(), caption.top(), list.width(), caption.height());
}

void FrmMenu::List1_MouseMove(int row) {
    // Moving within one row repaints nothing.
    if (row == listIndex_) return;
    for (int i : List1.indexes()) {
        // Separators never light up; both the caption and the key of the row are painted.
        const bool on = i == row && !isSeparator(rows_, i);
        for (vb::ControlArray* a : {&List1, &Keys}) {
            if (!a->exists(i)) continue;
            (*a)(i).setBackStyle(on ? 1 : 0);
            (*a)(i).setForeColor(on ? vb::RGB(255, 255, 255) : isSeparator(rows_, i) ? vb::RGB(128, 128, 128) : 0);
        }
    }
    listIndex_ = row;
}

void FrmMenu::List1_MouseDown(int r) {
    // Set even for a separator, which then leaves the list open and nothing picked.
    cmd.MenuItem = r;
    if (isSeparator(rows_, r)) return;
    // A sub-list opens beside its row, not over it.
    if (cmd.MenuNum == 2 && r == 1) {
        const int before = recs.SoundLevel;
        frmPic().PopupNoiseControl(rowOnScreen(r));
        if (recs.SoundLevel == before) return;
    } else if (cmd.MenuNum == 2 && r == 13) {
        frmPic().PopupDisplaySize(rowOnScreen(r));
        if (!frmPic().DisplayPicked) return;
    } else if (cmd.MenuNum == 4 && r == 7) {
        frmPic().PopupToInternet(rowOnScreen(r));
        if (frmPic().NetItem == 0) return;
    }
    // Unloading runs Form_Unload, which wakes the menu strip to act on cmd.MenuItem.
    cmd.MenuPicked = true;
    Unload(1);
}

void FrmMenu::MouseDown(vb::Control& c, int, int, double, double) {
    // A press on a key label acts as a press on its row's caption.
    if (c.Name() == QLatin1String("List1") || c.Name() == QLatin1String("Keys")) List1_MouseDown(c.Index());
}

void FrmMenu::MouseMove(vb::Control& c, int, int, double, double) {
    if (c.Name() == QLatin1String("List1") || c.Name() == QLatin1String("Keys")) List1_MouseMove(c.Index());
}

// cmd.MenuOpen is cleared even when no list is loaded.
void CloseCommandList() {
    if (FrmMenuExists() && frmMenu().isLoaded()) frmMenu().Unload(1);
    cmd.MenuOpen = false;
}

FrmMenu& frmMenu() { return vb::DefaultInstance<FrmMenu>::get(); }
bool FrmMenuExists() { return vb::DefaultInstance<FrmMenu>::exists(); }
void ReleaseFrmMenu() { vb::DefaultInstance<FrmMenu>::release(); }

}  // namespace grisk
