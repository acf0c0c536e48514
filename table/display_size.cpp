/*
 * Switches the table between its display modes, kept in tbl.DisplayMode: 0 is the normal rows, 1
 * the human's rows moved up, and 2 small cards. ChangeDisplayMode runs change inside a try; a
 * vb::Error there ends the change with a message box. change hides the window unless a dialog is
 * open, applies the rows move or the size change, then lays out the labels, background, vertical
 * layout and card templates again. The menu captions in tbl.DisplayMenuCaption are also read as
 * state: changeSize picks its direction from item 1's caption.
 */
#include "table/display_size.h"

#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "platform/loaded_forms.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/vberror.h"
#include "records/state.h"
#include "shell/state.h"
#include "table/background.h"
#include "table/card_drawing.h"
#include "table/form_scaling.h"
#include "table/layout_centre.h"
#include "table/layout_redraw.h"
#include "table/layout_rows.h"
#include "table/layout_sizes.h"
#include "table/layout_stacks.h"
#include "table/pile_labels.h"
#include "table/state.h"
#include "table/table_fit.h"
#include "table/table_start.h"

namespace grisk {

namespace {

// changeSize compares item 1's caption with kSmaller to tell whether the table is large, so
// captions and DisplayMode must change together.
const QString kMoveUp = QStringLiteral("Move Cards Up");
const QString kMoveDown = QStringLiteral("Move Cards Down");
const QString kSmaller = QStringLiteral("Make Display Smaller");
const QString kLarger = QStringLiteral("Make Display Larger");

// While one of these dialogs is open over the table the window stays put.
bool dialogOpen() {
    return IsFormLoaded(QStringLiteral("frmWelcome")) || IsFormLoaded(QStringLiteral("frmPlayers")) ||
           IsFormLoaded(QStringLiteral("frmRules"));
}

void showTable(FrmGrisk& f) {
    if (f.isLoaded()) f.Show();
}

// When caption 1 does not read kSmaller the table goes large (mode 0); otherwise it goes small
// (mode 2).
void changeSize(FrmGrisk& f) {
    // Rows moved up (mode 1 or 3) go back first, so the new size starts from the normal rows.
    if (tbl.DisplayMode == 1 || tbl.DisplayMode == 3) {
        MoveCardRows(false);
        tbl.DisplayMenuCaption[0] = kMoveUp;
    }
    if (tbl.DisplayMenuCaption[1] != kSmaller) {
        if (eng.NumPlayers == 2) ScaleFormToScreen(f, kScaleByStep, kStepLarger);
        // Moving the rows up is offered only on screens wider than 10000 twips.
        tbl.DisplayMenuEnabled[0] = eng.ScreenWidthTw > 10000;
        tbl.DisplayMode = 0;
        tbl.DisplayMenuCaption[1] = kSmaller;
        f.setScaleMode(vb::ScaleMode::Twips);
        // Only a window in the normal state (WindowState 0) goes to the top-left corner.
        if (f.WindowState() == 0) f.Move(0, 0, f.Width(), f.Height());
        if (eng.NumPlayers > 2) ResizeCards(false);
    } else {
        tbl.DisplayMenuEnabled[0] = false;
        if (eng.NumPlayers == 2) ScaleFormToScreen(f, kScaleByStep, kStepSmaller);
        tbl.DisplayMode = 2;
        if (eng.NumPlayers > 2) ResizeCards(true);
        tbl.DisplayMenuCaption[1] = kLarger;
        f.Label1.setVisible(true);
    }
    if (eng.NumPlayers == 2) {
        LayoutCenterArea();
        SetCardSize();
        SizePlayerCards();
        // The centre piles take the card size too (scaling alone leaves
        // them a little smaller or larger than their cards).
        for (int c = 1; c <= eng.NumCenters; ++c)
            if (f.PicCenter.exists(c)) f.PicCenter(c).setRectPx(QRectF(f.PicCenter(c).rectPx().topLeft(), QSizeF(tbl.CardWidthPx, tbl.CardHeightPx)));
        SizeStackShapes(StackFirst(1), StackLast(2));
        PlaceHoldImage();
        // The cards take their size, not the scaled one: seat 2's name goes
        // under its pay-off pile again.
        f.setScaleMode(vb::ScaleMode::Pixels);
        f.Label9(4).setTop(NameTopUnder(f.Picture1(1), f.Label9(4).Top()));
    }
    f.Label9(2).setFontSize(recs.NameFontSize);
    // Screens narrower than 12001 twips show the rules summary.
    if (eng.ScreenWidthTw < 12001) ShowRulesSummary();
    ClearTableImages();
    RedrawTable();
}

void change(FrmGrisk& f, int which, bool dialogs) {
    // With no dialog open, the window is set to normal state and hidden while it is laid out;
    // ChangeDisplayMode shows it again afterwards.
    if (!dialogs) {
        if (f.WindowState() != 0) f.setWindowState(0);
        f.Hide();
    }
    // The drawn background is erased (a background picture is laid again
    // below).
    f.setPicture(QImage());
    f.setScaleMode(vb::ScaleMode::Twips);
    // SmallDisplay still tells the old size here; it is set again at the end, after the change.
    tbl.SmallDisplay = tbl.DisplayMode >= 2;

    // which 0 toggles only from mode 0 or 1. In other modes, or for other which values, only the
    // relayout below runs.
    if (which == 0 && tbl.DisplayMode == 0) {
        MoveCardRows(true);
        tbl.DisplayMode = 1;
        tbl.DisplayMenuCaption[0] = kMoveDown;
    } else if (which == 0 && tbl.DisplayMode == 1) {
        MoveCardRows(false);
        tbl.DisplayMode = 0;
        tbl.DisplayMenuCaption[0] = kMoveUp;
    } else if (which == 1) {
        changeSize(f);
    }

    // Pile highlight labels are rebuilt except for small cards with more than two players.
    if (eng.NumPlayers == 2 || tbl.DisplayMode < 2) CreatePileHighlightLabels();
    if (BackgroundPictureChosen()) LoadTableBackground();

    f.setScaleMode(vb::ScaleMode::Twips);
    f.Label9(3).setTop(tbl.CardHeightTw + f.Picture7(1).Top() + 100);
    // Skipped while the form is loading.
    if (!cmd.FormLoading) ComputeVerticalLayout();
    f.setScaleMode(vb::ScaleMode::Twips);
    // A window that reaches past the screen's right edge goes back to it.
    if (f.Left() + eng.MainFormWidth > eng.ScreenWidthTw && f.WindowState() == 0) f.setLeft(0);

    f.setScaleMode(vb::ScaleMode::Pixels);
    const bool large = tbl.DisplayMode < 2;
    // Index 0 of each control array is resized to the large or small card size.
    for (vb::Control* tpl : {&f.Picture1(0), &f.Picture7(0)}) {
        tpl->setHeight(large ? kCardHeightPx : kSmallCardHeightPx);
        tpl->setWidth(large ? kCardWidthPx : kSmallCardWidthPx);
    }
    // With CardSpacing 100: 71 - (142 - 100) / 2 = 50; with spacing 142 it is 71.
    tbl.CardHalfSpacing = 71 - vb::CInt((142 - tbl.CardSpacing) / 2.0);
    tbl.SmallDisplay = tbl.DisplayMode >= 2;
    PositionPileLabels();
    KeepStockClear();
    KeepTextLinesClear();
}

}  // namespace

void ChangeDisplayMode(int which) {
    FrmGrisk& f = frmGrisk();
    const bool dialogs = dialogOpen();
    // A window not yet shown (the start-up lays its table out first) shows
    // when the start-up shows it, at the size it has taken by then.
    const bool wasShown = f.Visible();
    try {
        change(f, which, dialogs);
    } catch (const vb::Error& e) {
        // After an error the window is shown again only if it was shown before; the rest of the
        // layout is skipped.
        eng.MsgText = "Unexpected error while resizing!\nError # " + vb::Str(e.number()) +
                      " occurred: \n" + QString::fromStdString(e.what());
        vb::MsgBox(eng.MsgText, vb::vbCritical);
        if (wasShown) showTable(f);
        return;
    }
    // A dialog opened during the change keeps the window hidden.
    if (wasShown && !dialogOpen()) showTable(f);
}

void ResetDefaultWindowSize() {
    // Mode 1 goes back to 0 first. The size check then sees the mode after that change.
    if (tbl.DisplayMode == 1) ChangeDisplayMode(0);
    if (tbl.DisplayMode >= 2 && tbl.DisplayMenuEnabled[1]) ChangeDisplayMode(1);
    ComputeVerticalLayout();
    PlaceStockOnShownTable();
}

void ShowDisplaySize(bool small) {
    // Nothing changes when the size is already right or item 1 is disabled; SmallDisplay then
    // reports the size actually shown.
    if (small != (tbl.DisplayMode >= 2) && tbl.DisplayMenuEnabled[1]) ChangeDisplayMode(1);
    tbl.SmallDisplay = tbl.DisplayMode >= 2;
}

void ShowCentrePiles() {
    FrmGrisk& f = frmGrisk();
    for (int c = 1; c <= 4; ++c) {
        // Pile 4 is passed over only when there are three centres; piles that don't exist are
        // skipped.
        if (c == 4 && eng.NumCenters == 3) break;
        if (f.PicCenter.exists(c)) f.PicCenter(c).setVisible(true);
    }
}

void DisableDisplayMenuForSmallScreen() {
    tbl.DisplayMenuEnabled[0] = false;
    tbl.DisplayMenuEnabled[1] = false;
}

}  // namespace grisk
