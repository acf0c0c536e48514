/*
 * Sizes and places the stock, its frame and the turn arrows, the centre piles and the opponent
 * seats' control sets, and sets the main window's height and width around them. LayoutCenterArea
 * and PositionCenterPiles only move controls. RelayoutCenter, ComputeVerticalLayout,
 * SetupCenterPiles and SetupOpponentSets call them after the anchors in tbl have been computed.
 * Positions are set in pixels, and window sizes in twips, so each step first sets the scale mode
 * it needs.
 */
#include "table/layout_centre.h"

#include <algorithm>
#include <cmath>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/vb.h"
#include "records/state.h"
#include "shell/state.h"
#include "table/display_size.h"
#include "table/layout_geometry.h"
#include "table/layout_pictures.h"
#include "table/layout_reset.h"
#include "table/layout_sizes.h"
#include "table/layout_stacks.h"
#include "table/pile_labels.h"
#include "table/seat_controls.h"
#include "table/state.h"
#include "table/table_fit.h"
#include "table/table_labels.h"

namespace grisk {

namespace {

// Unloading only elements that exist lets a removal run again on a seat that is already partly
// gone.
void unloadIfLoaded(vb::ControlArray& arr, int index) {
    if (arr.exists(index)) arr.Unload(index);
}

// Takes seat 4's control set off the table; its side pile stays, hidden.
void removeSeat4() {
    FrmGrisk& f = frmGrisk();
    for (int i = 2; i <= 10; ++i) unloadIfLoaded(f.Picture3, i);
    f.Picture3(1).setVisible(false);
    // Seat 4's pay-off stacks are 76..100 and its hold outlines 13..16 (pile p of seat s is p + 4
    // (s - 1)); Label9(6) is its name line.
    for (int i = 76; i <= 100; ++i) unloadIfLoaded(f.Stack, i);
    unloadIfLoaded(f.Label3, 3);
    unloadIfLoaded(f.Label9, 6);
    for (int i = 13; i <= 16; ++i) unloadIfLoaded(f.StackHold, i);
}

}  // namespace

void LayoutCenterArea() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    vb::Control& stock = f.PicCenter(0);
    // Full-size cards only in display modes 0 and 1 on a screen wider than 12000 twips; otherwise
    // the small card back.
    const bool large = tbl.DisplayMode < 2 && eng.ScreenWidthTw > 12000;
    stock.setWidth(large ? kCardWidthPx : kSmallCardWidthPx);
    stock.setHeight(large ? kCardHeightPx : kSmallCardHeightPx);
    stock.setPicture(CardBackPicture(large));

    // During loading in the small display modes the labels are placed first; the scale is set back
    // to pixels because the moves below are in pixels.
    if (tbl.DisplayMode >= 2 && eng.ScreenWidthTw <= 12288 && cmd.FormLoading) {
        PlaceTableLabels();
        f.setScaleMode(vb::ScaleMode::Pixels);
    }

    // On a narrow screen with three or four players the stock goes to the left edge, below centre
    // pile 3 by an arrow's height. With two players it sits right of seat 2's hold frame.
    if (eng.ScreenWidthTw <= 12000) {
        if (eng.NumPlayers > 2) {
            stock.Move(25, f.PicCenter(3).Top() + f.ImgTurn2.Height());
        } else {
            const vb::Control& seat2Frame = f.Label3(1);
            stock.setLeft(seat2Frame.Left() + seat2Frame.Width() + (tbl.DisplayMode > 1 ? 59 : 10));
            if (tbl.DisplayMode <= 1) stock.setTop(192);
        }
    } else if (stock.Width() + 10 <= f.ImgAvatar.Width()) {
        // Centred under the avatar, frame included: avatar left 500 and width 130 with a 70-wide
        // stock give 500 + 65 - 40 = 525.
        stock.setLeft(f.ImgAvatar.Left() + f.ImgAvatar.Width() / 2 - (stock.Width() + 10) / 2);
    } else {
        stock.setLeft(f.ScaleWidth() - stock.Width() - 14);
    }

    vb::Control& frame = f.Label1;
    // The frame is 5 px wider than the stock on every side. The arrows sit 7 px above and below it
    // and are centred on it, and the stock is then set back inside it.
    frame.Move(stock.Left() - 5, stock.Top() - 5, stock.Width() + 10, stock.Height() + 10);
    f.ImgTurn2.setTop(frame.Top() - f.ImgTurn2.Height() - 7);
    f.ImgTurn1.setTop(frame.Top() + frame.Height() + 7);
    for (vb::Control* arrow : {&f.ImgTurn2, &f.ImgTurn1})
        arrow->setLeft(frame.Left() + frame.Width() / 2 - arrow->Width() / 2);
    stock.Move(frame.Left() + 5, frame.Top() + 5);
    KeepStockClear();
    KeepTextLinesClear();
}

void RelayoutCenter() {
    // Here the centre keeps the place it was given, so only the notice is moved.
    if (eng.NumPlayers > 2 && eng.ScreenWidthTw <= 12000) {
        // The centre stays; the notice keeps its place on the window.
        KeepStatusNoticeClear();
        return;
    }
    PlaceTurnImages();
    LayoutCenterArea();
}

void ComputeVerticalLayout() {
    FrmGrisk& f = frmGrisk();
    // A maximized window is set back to normal first so that the height and width below take
    // effect.
    if (f.WindowState() != 0) f.setWindowState(0);
    f.setScaleMode(vb::ScaleMode::Twips);
    f.Move(0, 0, f.Width(), f.Height());
    KeepHumanHandClearOfCentre();
    f.setScaleMode(vb::ScaleMode::Twips);
    const vb::Control& payOff = f.Picture7(1);
    // Height: status bar, bottom of the human's pay-off pile, 900, and 184 or 255. For example,
    // 330 + 6000 + 1485 + 900 + 184 = 8899, which a work area of 8500 cuts to 8500.
    double height = f.StatusBar1.Height() + payOff.Top() + payOff.Height() + 900 +
                    (eng.ScreenWidthTw < 13000 ? 184 : 255);
    // Never taller than the screen's work area: the rows go up instead.
    const double limit = WindowHeightLimitTw();
    if (limit > 0) height = std::min(height, std::floor(limit));
    eng.MainFormHeight = vb::CInt(height);
    f.setHeight(eng.MainFormHeight);
    eng.MainFormWidth = MainWindowWidthTw();
    KeepHumanRowsInHeight();
    RelayoutCenter();
    f.setScaleMode(vb::ScaleMode::Twips);
    f.setWidth(eng.MainFormWidth);
    f.setScaleMode(vb::ScaleMode::Pixels);
    KeepStockClear();
    // A window that leaves the message or the remark no place of its own
    // grows for them, as far as the screen lets it.
    if (!KeepTextLinesClear() && limit > 0 && f.Height() < std::floor(limit)) {
        f.setScaleMode(vb::ScaleMode::Twips);
        eng.MainFormHeight = vb::CInt(std::floor(limit));
        f.setHeight(eng.MainFormHeight);
        f.setScaleMode(vb::ScaleMode::Pixels);
        KeepStockClear();
        KeepTextLinesClear();
    }
}

void SetupCenterPiles() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    ComputeTableCoordinates();
    // The fourth centre pile and its wild counter are made only once. Center4Loaded stays set
    // until ArrangeTable unloads them.
    if (!tbl.Center4Loaded) {
        f.LblWild.ensure(4);
        vb::Control& pile = f.PicCenter.ensure(4);
        pile.setBorderStyle(1);
        pile.setToolTipText(QString());
        pile.setWidth(kCardWidthPx);
        pile.setHeight(kCardHeightPx);
        ShowEmptyPile(pile);
        tbl.Center4Loaded = true;
    }
    PositionCenterPiles();
    if (eng.NumPlayers == 2) {
        PlacePilePictures();
        PlaceTableLabels();
        // Seat 2's rows follow the anchors: placed from the same threshold.
        if (eng.ScreenWidthTw < 12288) {
            PlaceTableFrames();
            StackPayOffShapes(StackLast(2), f.Picture1);
            LayoutCenterArea();
        }
    }
    ShowCentrePiles();
    // The fourth pile exists from here on; with three centre piles it must
    // not stay on show from an earlier game.
    if (eng.NumCenters < 4) {
        f.PicCenter(4).setVisible(false);
        f.LblWild(4).setVisible(false);
    }
}

void PositionCenterPiles() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    const int l = tbl.CenterAreaLeft;
    const int t = tbl.CenterAreaTop;
    const int w = tbl.CardWidthPx;
    const int h = tbl.CardHeightPx;
    // Two by two: with l 100, t 150, w 71 and h 96 the piles are at (100,150), (181,150),
    // (100,252) and (181,252). Tight, they are at (96,146), (175,146), (96,246) and (175,246).
    // Element 0 of the arrays is unused, so the index is the pile number.
    const bool tight = tbl.DisplayMode >= 2 && eng.NumCenters >= 4;
    const double col1 = tight ? l - 4 : l;
    const double col2 = tight ? l + w + 4 : l + w + 10;
    const double row1 = tight ? t - 4 : t;
    const double row2 = tight ? t + h : t + h + 6;
    const double left[] = {0, col1, col2, col1, col2};
    const double top[] = {0, row1, row1, row2, row2};
    for (int c = 1; c <= 4; ++c)
        if (f.PicCenter.exists(c)) f.PicCenter(c).Move(left[c], top[c]);
    f.imgCenter.Move(l - 15, t - 16);
    PositionPileLabels();
}

void SetupOpponentSets(int players) {
    FrmGrisk& f = frmGrisk();
    SetupCenterPiles();
    // Seat 3 is loaded for any three- or four-player game; seat 4 is removed when the game drops
    // to three players and loaded when it goes to four. With two players neither flag changes
    // here.
    if (players > 2) {
        LoadPlayerControls(f.Picture2);
        tbl.Seat3Loaded = true;
    }
    if (players == 3 && tbl.Seat4Loaded) {
        removeSeat4();
        tbl.Seat4Loaded = false;
    }
    if (players == 4 && !tbl.Seat4Loaded) {
        LoadPlayerControls(f.Picture3);
        tbl.Seat4Loaded = true;
    }
    ShowOpponentNames();
    SizeMultiPlayerCards();
    PlacePilePictures();
    PlaceTableLabels();
    SetHoldImagePicture();
}

}  // namespace grisk
