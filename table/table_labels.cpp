/*
 * Places the table's text lines Label9(0..4), LabelPeek, the Deal button and imgIcon round the
 * centre board, in pixels, by one of three layouts: three centres, four centres with two players,
 * or four centres at a larger table. PlaceTableLabels first places the human's and seat 2's names,
 * then the chosen layout, then lets KeepTextLinesClear move the lines off the piles.
 * ShowPlayerName and ShowStatusNotice change one caption and run the fitting again for it.
 */
#include "table/table_labels.h"

#include <algorithm>
#include <cmath>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/formwindow.h"
#include "records/state.h"
#include "table/state.h"
#include "table/table_fit.h"

namespace grisk {

namespace {

constexpr int32_t kNoticeText = 0x400000;  // dark blue (&HBBGGRR)

void threeCentres(FrmGrisk& f, bool wide) {
    const vb::Control& board = f.imgCenter;
    vb::Control& banner = f.Label9(0);
    banner.Move(f.PicCenter(2).Left(), board.Top() + board.Height() + banner.Height());
    vb::Control& message = f.Label9(1);
    message.Move(6, board.Top() + board.Height() + 10);
    message.setWidth(board.Width());
    vb::Control& remark = f.Label9(2);
    remark.Move(20, f.Label9(4).Top() + 15);
    remark.setWidth(board.Left() + board.Width() - 20);
    f.LabelPeek.Move(f.Picture7(6).Left() + tbl.CardWidthPx, tbl.HandRowTop);
    f.cmdDeal.Move(f.PicCenter(3).Left(), tbl.HandRowTop - 2 * f.cmdDeal.Height());
    // On a wide screen the icon lines up with PicCenter(1); otherwise it sits just above the
    // remark line, whose top was set a few lines earlier.
    f.imgIcon.setTop(wide ? f.PicCenter(1).Top() : remark.Top() - f.imgIcon.Height());
}

void fourCentresTwoPlayers(FrmGrisk& f, bool wide) {
    const vb::Control& board = f.imgCenter;
    f.Label9(0).Move(f.PicCenter(2).Left(), board.Top() - f.LblWild(1).Height());
    vb::Control& message = f.Label9(1);
    // In display mode 2, or on a narrower screen, the message goes under the board and 20 pixels
    // wider than it.
    if (wide && tbl.DisplayMode != 2) {
        message.setTop(f.Picture7(1).Top());
        message.setWidth(board.Width());
    } else {
        message.setTop(board.Top() + board.Height());
        message.setWidth(board.Width() + 20);
    }
    message.setLeft(3);
    f.LabelPeek.Move(3, f.PicCenter(3).Top() + tbl.CardWidthPx / 2.0);
    vb::Control& remark = f.Label9(2);
    remark.Move(6, f.PicCenter(1).Top() - 20);
    // Clamped at zero so a board within 10 pixels of the left edge gives an empty width, not a
    // negative one.
    remark.setWidth(std::max(0.0, board.Left() - 10));
    // The Deal button moves only when a PicCenter(4) exists; otherwise it keeps its place.
    if (f.PicCenter.exists(4))
        f.cmdDeal.Move(board.Left() + board.Width() + 6, f.PicCenter(4).Top() - f.cmdDeal.Height() / 2);
    f.imgIcon.setTop(remark.Top() - f.imgIcon.Height());
}

void fourCentresLargeTable(FrmGrisk& f) {
    const vb::Control& board = f.imgCenter;
    f.Label9(0).Move(tbl.CenterAreaLeft + board.Width(), board.Top());
    vb::Control& message = f.Label9(1);
    // Up to 12000 twips the message sits right of the first turn arrow, under Label1, 1.4 board
    // widths wide; wider screens put it under the board at 1.75 widths.
    if (eng.ScreenWidthTw <= 12000) {
        message.Move(f.ImgTurn1.Left() + f.ImgTurn1.Width(), f.Label1.Top() + f.Label1.Height());
        message.setWidth(1.4 * board.Width());
    } else {
        message.Move(3, board.Top() + board.Height() + 2);
        message.setWidth(1.75 * board.Width());
    }
    vb::Control& remark = f.Label9(2);
    // (no wider than the window)
    const double left = f.Label3(0).Left();
    double width = f.Label3(0).Width() + 50;
    // Trimmed only when the label starts left of the right edge: left 700, width 300 and edge 900
    // give 200.
    if (TableRightPx() > left) width = std::min(width, TableRightPx() - left);
    remark.Move(left, tbl.SeatHoldTop + 86, width, 80);
    f.imgIcon.Move(remark.Left() - f.imgIcon.Width(), remark.Top());
    if (f.PicCenter.exists(4))
        f.cmdDeal.Move(board.Left() + board.Width() + 6, f.PicCenter(4).Top() - f.cmdDeal.Height() - 13);
    // Takes the Deal button's place just set, so it must follow that move.
    f.LabelPeek.Move(f.cmdDeal.Left(), f.cmdDeal.Top() + f.cmdDeal.Height());
}

// The human's name box as wide as its text on one line (up to the table's
// right edge), which leaves the lines beside it the rest; as it was while
// it has no name.
void fitNameToText(vb::Control& name) {
    // A box with no caption keeps its place and width.
    if (name.Caption().isEmpty()) return;
    QRectF box = name.rectPx();
    // The text's one-line width rounded up plus one pixel, capped at the room to the right edge,
    // never below 1: 83.2 pixels of text at left 700 with the edge at 760 gives 60.
    box.setWidth(std::max(1.0, std::min(std::ceil(vb::CaptionLineWidthPx(name)) + 1, TableRightPx() - box.left())));
    name.setRectPx(box);
}

}  // namespace

void PlaceTableLabels() {
    FrmGrisk& f = frmGrisk();
    // Every Move below is in pixels.
    f.setScaleMode(vb::ScaleMode::Pixels);
    const bool wide = eng.ScreenWidthTw >= 12288;
    const int h = tbl.CardHeightPx;

    f.Label9(3).Move(f.Picture7(1).Left(), f.Picture7(1).Top() + h + 6);
    fitNameToText(f.Label9(3));
    const double seat2Top = f.Picture1(1).Top();
    // Two players outside display mode 2 put the name 96 pixels below seat 2's pile top; otherwise
    // 80 on screens over 13000 twips, 70 on others.
    const double nameTop = eng.NumPlayers == 2 && tbl.DisplayMode != 2
                               ? seat2Top + 96
                               : seat2Top + (eng.ScreenWidthTw > 13000 ? 80 : 70);
    // (The name goes under the pay-off pile, never under the card.)
    f.Label9(4).setTop(NameTopUnder(f.Picture1(1), nameTop));

    vb::Control& remark = f.Label9(2);
    remark.setWidth(f.imgCenter.Width());
    if (eng.NumPlayers == 2) remark.setHeight(eng.NumCenters == 3 ? 80 : f.imgCenter.Height());
    f.imgIcon.setLeft(f.imgMenu.Left() + f.imgMenu.Width());

    if (eng.NumCenters != 4) {
        threeCentres(f, wide);
        // The fitting runs last because it starts from the designed places just set.
        KeepTextLinesClear();
        return;
    }
    f.LabelPeek.setTop(446);
    if (eng.NumPlayers == 2)
        fourCentresTwoPlayers(f, wide);
    else
        fourCentresLargeTable(f);
    KeepTextLinesClear();
}

void ShowPlayerName(const QString& name) {
    FrmGrisk& f = frmGrisk();
    f.Label9(3).setCaption(name);
    fitNameToText(f.Label9(3));
    // (the Deal button and the stock keep clear of the name too)
    KeepStockClear();
    // The stock moves before the text lines, because the lines keep clear of the stock where it
    // ends up.
    KeepTextLinesClear();
}

void ShowStatusNotice(const QString& text) {
    vb::Control& notice = frmGrisk().StatusMsg;
    // Dark text on its own light backdrop, in front of the table's other
    // labels and pictures: nothing under it shows through, and nothing a
    // later layout raises comes over it.
    notice.setBackStyle(1);
    notice.setForeColor(kNoticeText);
    notice.setKeptInFront(true);
    notice.setCaption(text);
    // Placed before it shows, so it never appears at its old place.
    PlaceStatusNotice();
    notice.setVisible(true);
}

void ShowRemarkBackdrop() {
    vb::Control& remark = frmGrisk().Label9(2);
    // Without opaque labels the remark is see-through and keeps its last back colour.
    remark.setBackStyle(recs.OpaqueLabels ? 1 : 0);
    if (recs.OpaqueLabels) remark.setBackColor(recs.TableColor);
}

}  // namespace grisk
