#include "table/table_start.h"

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "shell/state.h"
#include "table/avatar.h"
#include "table/background.h"
#include "table/display_size.h"
#include "table/layout_centre.h"
#include "table/layout_redraw.h"
#include "table/layout_reset.h"
#include "table/layout_sizes.h"
#include "table/layout_stacks.h"
#include "table/pile_labels.h"
#include "table/state.h"
#include "table/table_fit.h"
#include "table/table_geometry.h"

namespace grisk {

namespace {
// Below this width large cards do not fit: the table is always small.
constexpr double kSmallScreenTw = 10000;
// The main window's placement of the last run is stored.
constexpr int kPlacementStored = 20;
// Within a pixel's rounding of the window's edge.
constexpr double kRoundingPx = 0.01;

// Whether the window as it stands holds the table laid out for this
// screen: it is no wider than the screen, and the piles with their frames
// and names and the centre lie within its inner width; with placedToo,
// the stock, the avatar, the Deal button and the text lines as well, and
// all of it above the status bar's place.
bool windowHoldsTable(FrmGrisk& f, bool placedToo) {
    if (f.Width() > eng.ScreenWidthTw) return false;
    const QRectF inner = TableInnerRect();
    const QRectF reach = TableReachPx(placedToo);
    if (reach.left() < -kRoundingPx || reach.right() > inner.right() + kRoundingPx) return false;
    if (!placedToo) return true;
    const double bottom = inner.bottom() - screen::TwipsToPixels(f.StatusBar1.heightTw());
    return reach.top() >= -kRoundingPx && reach.bottom() <= bottom + kRoundingPx;
}

}  // namespace

void LayOutFirstTable() {
    const int mode = tbl.DisplayMode;
    tbl.DisplayMode = 0;
    SetPlayerCount(eng.NumPlayers, eng.NumCenters);
    tbl.DisplayMode = mode;
    ShowOpponentNames();
    SetHoldImagePicture();
    PositionPileLabels();
}

void ApplyStartDisplayMode() {
    FrmGrisk& f = frmGrisk();
    // (A small screen shows its one table: small cards in their rows, the
    // display menu off, whatever a larger screen stored.)
    if (tbl.DisplayMode != 2 && eng.ScreenWidthTw < kSmallScreenTw) {
        tbl.SmallDisplay = true;
        tbl.DisplayMode = 2;
        DisableDisplayMenuForSmallScreen();
        for (int panel : {1, 4, 5, 8}) f.StatusBar1.Panels(panel).MinWidth = 700;
        f.StatusBar1.Panels(5).Text = QStringLiteral("Grisk:");
    }
    // A small table stored on such a screen cannot be made large either.
    if (eng.ScreenWidthTw < kSmallScreenTw) DisableDisplayMenuForSmallScreen();
    eng.OppSideShape = 99;

    switch (tbl.DisplayMode) {
    case 1:
        tbl.DisplayMode = 0;
        cmd.FormLoading = false;
        ChangeDisplayMode(0);
        break;
    case 2:
        ChangeDisplayMode(1);
        tbl.CardSpacing = vb::CInt(82 * 0.8);
        break;
    case 3:
        tbl.DisplayMode = 0;
        ChangeDisplayMode(0);
        ChangeDisplayMode(1);
        tbl.CardSpacing = vb::CInt(82 * 0.8);
        break;
    default: break;
    }

    f.setScaleMode(vb::ScaleMode::Twips);
    // (The background picture is laid for the window's size as it stands.)
    const QSizeF laidFor(f.Width(), f.Height());
    // A window the layout sized (none was stored) takes the height of the
    // size now in force, not the large size it was first laid out in; so
    // does a stored one (or the designed one of a window closed minimized)
    // that would cut the table laid out for this screen, as a size kept
    // from a smaller or a larger screen does: in the corner, as at a first
    // start.
    if (f.PlacementSaved != kPlacementStored || !windowHoldsTable(f, false)) {
        ComputeVerticalLayout();
    } else {
        // The stored size stays (within the screen); the table is kept on
        // it, unless even with the rows moved up part of it stays cut.
        if (eng.NumPlayers == 2) RelayoutCenter();
        KeepHumanRowsInHeight();
        KeepStockClear();
        KeepTextLinesClear();
        if (!windowHoldsTable(f, true)) ComputeVerticalLayout();
    }
    // A window that took another size has its background picture laid again.
    if (QSizeF(f.Width(), f.Height()) != laidFor && BackgroundPictureChosen()) LoadTableBackground();
    cmd.FormLoading = false;
    RedrawTable();
}

void PlaceStockOnShownTable() {
    FrmGrisk& f = frmGrisk();
    f.PicCenter(0).setVisible(true);
    f.setScaleMode(vb::ScaleMode::Pixels);
    if (eng.ScreenWidthTw > 12000) LayoutCenterArea();
    KeepStockClear();
    KeepTextLinesClear();
}

void LayOutTableAsStartUp(int players, int centres, int storedMode) {
    LoadPilePictures();
    cmd.FormLoading = true;
    eng.NumPlayers = players;
    eng.NumCenters = centres;
    eng.TotalCards = 52 * players;
    tbl.DisplayMode = storedMode;
    CreateStackShapes();
    CreatePileOutlines();
    LayOutFirstTable();
    // The first start: no placement is stored, the window is sized for
    // the table.
    ComputeVerticalLayout();
    ApplyStartDisplayMode();
    ShowAvatar(eng.Player2.Avatar);
    PlaceStockOnShownTable();
}

void LoadPilePictures() {
    FrmGrisk& f = frmGrisk();
    for (int i = 1; i <= 10; ++i) f.Picture7.ensure(i);
    for (int i = 2; i <= 10; ++i) f.Picture1.ensure(i);
    for (int i = 7; i <= 10; ++i) {
        f.Picture7(i).setVisible(true);
        f.Picture1(i).setVisible(true);
    }
}

}  // namespace grisk
