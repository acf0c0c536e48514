/*
 * Chooses the card size and sizes and places the human's piles, the seats' stack shapes, hold
 * outlines and pile frames to it. setCardSize writes the shared pixel and twip sizes the other
 * functions read, so it runs before any sizing, and each public function puts the form in pixels
 * first. ResizeCards either rebuilds the large row through the layout functions or lays out the
 * compact small-card row itself; both routes end by setting up the centre piles.
 */
#include "table/layout_sizes.h"

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "table/card_drawing.h"
#include "table/layout_centre.h"
#include "table/layout_geometry.h"
#include "table/layout_pictures.h"
#include "table/layout_redraw.h"
#include "table/layout_stacks.h"
#include "table/state.h"
#include "table/table_fit.h"

namespace grisk {

namespace {

// Pixel and twip sizes are written together so the two units stay in step.
void setCardSize(bool small) {
    tbl.CardWidthPx = small ? kSmallCardWidthPx : kCardWidthPx;
    tbl.CardHeightPx = small ? kSmallCardHeightPx : kCardHeightPx;
    tbl.CardWidthTw = small ? kSmallCardWidthTw : kCardWidthTw;
    tbl.CardHeightTw = small ? kSmallCardHeightTw : kCardHeightTw;
}

void sizeTo(vb::Control& c, double w, double h) {
    c.setWidth(w);
    c.setHeight(h);
}

void sizeRange(vb::ControlArray& arr, int first, int last, double w, double h) {
    for (int i = first; i <= last; ++i)
        if (arr.exists(i)) sizeTo(arr(i), w, h);
}

// A frame one pixel round the pile, two above it and one below.
void frameAround(vb::Control& frame, const vb::Control& pile) {
    frame.Move(pile.Left() - 1, pile.Top() - 2, tbl.CardWidthPx + 2, tbl.CardHeightPx + 3);
}

}  // namespace

void SetCardSize() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    // Display mode 2 and above uses small cards.
    setCardSize(tbl.DisplayMode >= 2);
    // On screens under 10000 twips the remark label is made as tall as a frame caption plus a
    // card.
    if (eng.ScreenWidthTw < 10000) f.Label9(1).setHeight(f.Label3(0).Height() + tbl.CardHeightPx);
}

void ResizeCards(bool small) {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    setCardSize(small);
    const int w = tbl.CardWidthPx;
    const int h = tbl.CardHeightPx;
    vb::ControlArray& me = f.Picture7;
    sizeRange(me, 1, 10, w, h);
    sizeRange(f.StackHold, 1, 4, w, h);
    SizeStackShapes(StackFirst(1), StackLast(1));
    sizeRange(f.PicCenter, 1, eng.NumCenters, w, h);

    if (!small) {
        PlacePilePictures();
        // The large row goes back to its computed places; the highlight label, hold image and
        // centre piles follow it.
        PlaceHighlightLabel(vb::CInt(me(7).Top()), vb::CInt(me(7).Left()), 0);
        PlaceHoldImage();
        SetupCenterPiles();
        return;
    }

    // The compact row: the hand edge to edge beside the raised pay-off pile,
    // the hold piles 8 pixels apart.
    // (From the pay-off pile's place in the large row, before that row was
    // kept on the window.)
    me(1).setLeft(tbl.HandRowLeft - 1.25 * kCardWidthPx);
    me(7).setLeft(tbl.HoldRowLeft);
    if (f.StackHold.exists(1)) f.StackHold(1).setLeft(me(7).Left() + 5);
    f.Label3(0).setLeft(tbl.HoldRowLeft - 5);
    // Slot 2 lands at base plus one card width: one and a half cards plus 6 pixels right of the
    // pay-off pile's left edge, so 66 pixels with 40-pixel cards.
    const double base = me(1).Left() + w / 2.0 + 6;
    // The pay-off pile rises a third of a card, and each hand card copies the top of the one
    // before it.
    me(1).setTop(me(1).Top() - h / 3.0);
    me(2).setTop(me(1).Top());
    for (int k = 1; k <= 5; ++k) {
        const int slot = k + 1;
        me(slot).setLeft(base + k * w);
        me(slot).setTop(me(slot - 1).Top());
    }
    for (int slot = 8; slot <= 10; ++slot) {
        // Each hold pile sits a card width plus 8 pixels after the previous one, its outline 5
        // pixels in from its left.
        me(slot).setLeft(me(slot - 1).Left() + w + 8);
        if (f.StackHold.exists(slot - 6)) f.StackHold(slot - 6).setLeft(me(slot).Left() + 5);
    }
    for (int slot = 2; slot <= 10; ++slot) me(slot).setVisible(true);
    sizeTo(f.Label3(0), kHumanSmallFrameWidth, 93 - 8 + FrameCaptionStrip());
    // Placing comes first, then the hand (slots 1 to 6) and the hold row (7 to 10) are each kept
    // on the window.
    KeepHumanRowOnWindow(1, 6);
    KeepHumanRowOnWindow(7, 10);

    StackPayOffShapes(StackLast(1), me);
    PlaceHoldImage();
    CreatePileHighlightLabels();
    SetupCenterPiles();
    KeepHumanHandClearOfCentre();
}

void SizePlayerCards() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    // Above two players seat 2's hand sits 5 pixels from the top.
    if (eng.NumPlayers > 2) f.Picture1(2).setTop(5);
    sizeRange(f.Picture7, 0, 10, tbl.CardWidthPx, tbl.CardHeightPx);
    sizeRange(f.Picture1, 0, 10, tbl.CardWidthPx, tbl.CardHeightPx);
    DrawCard(f.Picture7, 0, 0, kEmptyMark);
    f.Picture7(0).setVisible(false);
    sizeRange(f.StackHold, 1, 8, tbl.CardWidthPx, tbl.CardHeightPx);
}

void SizeMultiPlayerCards() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    sizeRange(f.Picture1, 0, 10, kSmallCardWidthPx, kSmallCardHeightPx);
    LayoutCenterArea();
    f.setScaleMode(vb::ScaleMode::Pixels);
    // Stack shapes from seat 2's first index to the last seat's last index, and outlines 5 up to
    // four per seat, take the small size.
    sizeRange(f.Stack, StackFirst(2), StackLast(eng.NumPlayers), kSmallCardWidthPx, kSmallCardHeightPx);
    sizeRange(f.StackHold, 5, 4 * eng.NumPlayers, kSmallCardWidthPx, kSmallCardHeightPx);
    StackPayOffShapes(StackLast(2), f.Picture1);
    PlaceTableShapes(f.Picture1, StackFirst(2));
    for (int i = 1; i <= 4; ++i)
        if (f.lblHoldCard.exists(i)) f.lblHoldCard(i).setVisible(false);
}

void CreatePileHighlightLabels() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    if (!tbl.HoldLabelsLoaded) {
        // Seat 2's frames (1..4) belong to the two-player table only.
        for (int i = 2; i <= 8; ++i) f.lblHoldCard.ensure(i).setVisible(i > 4 || eng.NumPlayers == 2);
        tbl.HoldLabelsLoaded = true;
    }
    for (int j = 1; j <= 4; ++j) {
        const int slot = j + 6;
        // Frame j plus 4 surrounds the human's hold pile j, frame j seat 2's.
        if (f.lblHoldCard.exists(j + 4)) frameAround(f.lblHoldCard(j + 4), f.Picture7(slot));
        if (f.lblHoldCard.exists(j)) frameAround(f.lblHoldCard(j), f.Picture1(slot));
    }
    sizeTo(f.lblHighlight, tbl.CardWidthPx + 10, tbl.CardHeightPx + 10);
    RedrawPlayerPiles(f.Picture7, eng.PlayerSlots);
}

void PlaceHoldImage() {
    FrmGrisk& f = frmGrisk();
    f.setScaleMode(vb::ScaleMode::Pixels);
    // Falls back to the pay-off picture when seat 1's top stack shape does not exist.
    const vb::Control& top = f.Stack.exists(StackLast(1)) ? f.Stack(StackLast(1)) : f.Picture7(1);
    f.ImgHold.Move(top.Left(), top.Top(), tbl.CardWidthPx, tbl.CardHeightPx);
    f.ImgHold.ZOrder(0);  // laid over the stack
    SetHoldImagePicture();
}

// The large back is used unless small cards are in force.
void SetHoldImagePicture() { frmGrisk().ImgHold.setPicture(CardBackPicture(tbl.DisplayMode < 2)); }

}  // namespace grisk
