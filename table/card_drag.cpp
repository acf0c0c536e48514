/*
 * Drives the human's card drags and pile clicks. A press on a Picture7 card records its home
 * (tbl.DragLeft/DragTop and tbl.Pressed) and sets eng.Dragging to 1. Moves follow the pointer. A
 * release asks FindDropPile for a pile within reach; FindDropPile also sets tbl.DropTarget, which
 * dropAt reads to play to a centre pile, discard to a hold pile, re-sort the hand, or slide the
 * card home. A release while cards still fly is parked in tbl.PendingDrop and taken when idle, and
 * new presses wait for it. The FrmGrisk handlers at the end route events by control identity or
 * name.
 */
#include "table/card_drag.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/card_handling.h"
#include "engine/cards.h"
#include "engine/end_turn.h"
#include "table/frm_grisk.h"
#include "engine/player_record.h"
#include "engine/player_move.h"
#include "engine/program_sound.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/keys.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "platform/winsock.h"
#include "records/state.h"
#include "shell/state.h"
#include "shell/frm_menu.h"
#include "table/avatar.h"
#include "table/menu_strip.h"
#include "table/status_bar.h"
#include "table/card_drawing.h"
#include "table/pile_info.h"
#include "table/state.h"

namespace grisk {

namespace {
// The card size the drop test assumes, whatever size the cards are drawn.
constexpr double kTestCardW = 71;
// The drop tests use the large card size even when cards are drawn small.
constexpr double kTestCardH = 96;
// Pixels per step along the longer axis of a slide.
constexpr int kSlideStep = 60;

double leftPx(const vb::Control& c) { return screen::TwipsToPixels(c.leftTw()); }
double topPx(const vb::Control& c) { return screen::TwipsToPixels(c.topTw()); }
// Ties round to even: 2.5 gives 2 and 3.5 gives 4.
int whole(double v) { return static_cast<int>(vb::RoundHalfEven(v)); }

void movePx(vb::Control& c, double left, double top) {
    c.setGeometryTw(screen::PixelsToTwips(left), screen::PixelsToTwips(top), c.widthTw(), c.heightTw());
}

bool isHold(int slot) { return slot >= 7 && slot <= 10; }
bool isHand(int slot) { return slot >= 2 && slot <= 6; }
bool gameDecided() { return eng.OppSideCount == 0 || eng.SideCount == 0; }

// Within a third of a card of a centre or hold pile.
bool nearPile(const vb::Control& d, const vb::Control& p) {
    const double dl = leftPx(d), dt = topPx(d), pl = leftPx(p), pt = topPx(p);
    const auto sum = [](double a, double b) { return static_cast<float>(a + b); };
    return !(sum(dl, kTestCardW / 3) < pl || sum(pl, kTestCardW / 3) < dl || sum(dt, kTestCardH / 3) < pt ||
             sum(pt, kTestCardH / 3) < dt);
}

// Within half a card sideways, half a card above and a whole card below a
// hand place.
bool nearHandPlace(const vb::Control& d, const vb::Control& p) {
    const double dl = leftPx(d), dt = topPx(d), pl = leftPx(p), pt = topPx(p);
    return !(dl + kTestCardW / 2 < pl || pl + kTestCardW / 2 < dl || dt + kTestCardH / 2 < pt || pt + kTestCardH < dt);
}

// The slide takes 60-pixel steps along the larger of the two distances, then always lands exactly
// home. From 200 pixels away the fractions are 0, 0.3, 0.6 and 0.9, then home; with no distance
// only the final move runs.
void slideHome(int index, int fromLeft, int fromTop) {
    vb::Control& card = frmGrisk().Picture7(index);
    const int n = std::max(std::abs(fromLeft - tbl.DragLeft), std::abs(fromTop - tbl.DragTop));
    for (int i = 0; n > 0 && i <= n; i += kSlideStep) {
        int x = 0, y = 0;
        Interpolate(fromLeft, fromTop, tbl.DragLeft, tbl.DragTop, static_cast<float>(i) / n, x, y);
        movePx(card, x, y);
    }
    movePx(card, tbl.DragLeft, tbl.DragTop);
}

void blankMessageLines() {
    FrmGrisk& f = frmGrisk();
    f.Label9(1).setCaption(QStringLiteral(" "));
    // The second message line is kept blank only when there are no network peers.
    if (inet.NetPeers == 0) f.Label9(2).setCaption(QStringLiteral(" "));
}

void closeCommandMenus() {
    frmGrisk().picPanel.setVisible(false);
    CloseCommandList();
    tbl.PanelHover = false;
}

// A right press on one of the human's piles: a hold pile's or (after the
// game, or with Ctrl in the developer mode) the pay-off pile's hidden cards.
void rightPressInfo(int index, int shift) {
    FrmGrisk& f = frmGrisk();
    if (isHold(index)) {
        eng.InfoHold = 0;
        HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
        frmHold().Show();
    } else if (index == 1) {
        // While both sides still hold cards, only the pay-off count is shown, unless Ctrl is held
        // in developer mode.
        if (eng.SideCount > 0 && eng.OppSideCount > 0 && !(shift == vb::vbCtrlMask && eng.DeveloperMode)) {
            f.Label9(1).setCaption(eng.PlayerName + " SIDE : " + vb::Str(eng.SideCount));
            return;
        }
        eng.InfoHold = 0;
        HoldInfo(eng.PlayerSide, eng.PlayerSide, eng.SideCount, QString());
        frmHold().Show();
    }
}

// While a hold pile's top is dragged away, the pile shows the card under it
// (5 pixels right and up) or its empty mark.
void showUnderDraggedTop(int index) {
    FrmGrisk& f = frmGrisk();
    // Hold slots 7..10 are hold piles 1..4.
    const int p = index - 6;
    vb::Control& under = f.Picture1(0);
    if (eng.PlayerHoldCount(p) > 0) {
        movePx(under, tbl.DragLeft + 5, tbl.DragTop - 5);
        // OppSlots(0, 0) carries the card drawn under the dragged top; Picture7_MouseUp sets it
        // back to 0.
        eng.OppSlots(0, 0) = eng.PlayerHold(0, p, eng.PlayerHoldCount(p));
        DrawCard(f.Picture1, 0, eng.OppSlots(0, 0), 0);
        f.Picture7(0).setVisible(true);
    } else {
        movePx(under, tbl.DragLeft, tbl.DragTop);
        DrawCard(f.Picture1, 0, 0, kEmptyMark);
    }
    under.setVisible(true);
}

// A hand card dropped on another hand place or a hold pile.
void dropOnOwnPile(int index, int r, int releaseLeft, int releaseTop) {
    // A hand card on a hold pile is a discard; HumanDiscard handles it, and the slide below does
    // not run.
    if (isHold(r)) {
        HumanDiscard(index, r);
        return;
    }
    // The move fields are set before sorting so that the transmission carries the source and drop
    // places; OutMoveTo is raised by 10 only when sending to peers.
    eng.DropSlot = r;
    eng.SourceSlot = index;
    eng.OutMoveFrom = index;
    eng.OutMoveTo = eng.DropSlot;
    {
        // The guard's scope ends before the piles are enabled again and the card slides.
        HumanMoveGuard move;
        // With an old peer the hand is not re-sorted or sent.
        if (!inet.OldPeer) {
            Hand_Sort(eng.PlayerSlots, PileRow::Seat1, eng.SourceSlot, eng.DropSlot);
            if (inet.NetPeers != 0) {
                eng.OutMoveTo += 10;
                Move_Transmit();
            }
        }
    }
    EnablePileRange(true, 1, 10);
    slideHome(index, releaseLeft, releaseTop);
}
}  // namespace

// Settled means nothing flies and no drop is parked.
bool TableSettled() { return !TableStillMoving() && !tbl.PendingDrop.waiting; }

// Rounds half up: from 0 to 5 at t 0.5 gives 2.5, which becomes 3.
void Interpolate(int x1, int y1, int x2, int y2, float t, int& x, int& y) {
    x = static_cast<int>(std::floor(x1 + (x2 - x1) * t + 0.5));
    y = static_cast<int>(std::floor(y1 + (y2 - y1) * t + 0.5));
}

// Replays a real drag: press 10 pixels inside the card, move by the card-to-target offset so the
// card's corner lands on the target, release. A disabled or hidden card is skipped, and the
// press's usual refusals still apply.
void DragHumanCard(int source, PileRow row, int index) {
    vb::Control& card = frmGrisk().Picture7(source);
    vb::ControlArray& target = frmGrisk().pileRow(row);
    if (!card.Enabled() || !card.Visible()) return;
    // Grabbed a little inside its corner; the pointer then moves by as much
    // as the card has to.
    constexpr double kGrab = 10;
    const double dx = leftPx(target(index)) - leftPx(card);
    const double dy = topPx(target(index)) - topPx(card);
    Picture7_MouseDown(source, 1, 0, kGrab, kGrab);
    Picture7_MouseMove(source, 1, 0, kGrab + dx, kGrab + dy);
    Picture7_MouseUp(source, 1, 0, kGrab + dx, kGrab + dy);
}

void Picture7_MouseDown(int index, int button, int shift, double x, double y) {
    // A drop still waits for the table to settle: it is taken first.
    if (tbl.PendingDrop.waiting) return;
    FrmGrisk& f = frmGrisk();
    eng.DropSlot = index;
    // Only offline games stop Timer1 and bring back the human's own avatar, and only with more
    // than two players.
    if (inet.NetPeers == 0) {
        f.Timer1.Enabled = false;
        if (!eng.PlayerAvatar.isEmpty() && eng.NumPlayers > 2 && eng.RestoreOwnAvatar) {
            ShowAvatar(eng.PlayerAvatar);
            eng.RestoreOwnAvatar = false;
        }
    }
    closeCommandMenus();

    // The right button shows pile info, except on hand cards, which it drags like the left.
    if (button == 2) {
        tbl.CardRightPress = true;
        if (eng.Flipping) return;
        eng.InfoPile = index;
        // A hand card is dragged with either button.
        if (!isHand(index)) {
            rightPressInfo(index, shift);
            return;
        }
    } else {
        tbl.CardRightPress = false;
    }
    // While the deal button is hidden and the turn is past 1, the press is refused with a rule
    // message.
    if (!f.cmdDeal.Visible() && eng.Pturn > 1) {
        ShowRuleMessage(3);
        return;
    }
    eng.SourceSlot = index;
    if (gameDecided()) return;
    f.Label9(1).setCaption(QString());
    // An empty hold pile cannot be dragged.
    if (isHold(index) && eng.PlayerSlots(0, index) == 0) return;
    // A hold pile shows its next card on the picture that flies the cards.
    if (isHold(index) && TableStillMoving()) return;
    // A press during a drag does not start another.
    if (eng.Dragging != 0) return;
    eng.Dragging = 1;

    vb::Control& card = f.Picture7(index);
    // Home is kept in whole pixels; the release compares against it, so a press without movement
    // does nothing.
    tbl.DragLeft = whole(leftPx(card));
    tbl.DragTop = whole(topPx(card));
    // The card value is kept so that a parked drop can tell whether the slot still holds the same
    // card.
    tbl.Pressed = DragPress{tbl.DragLeft, tbl.DragTop, eng.PlayerSlots(0, index)};
    movePx(f.Picture7(0), tbl.DragLeft, tbl.DragTop);
    if (isHold(index)) showUnderDraggedTop(index);
    // The grab point is the pointer's offset inside the card; each move shifts the card by how far
    // the pointer left that point.
    tbl.GrabX = whole(x);
    tbl.GrabY = whole(y);
    card.ZOrder(0);
}

namespace {

// Steps 4 to 8 of a release: the card, released at (l, t), on the pile it
// lies on, or home.
void dropAt(int index, int l, int t) {
    FrmGrisk& f = frmGrisk();
    vb::Control& card = f.Picture7(index);
    const int r = FindDropPile(index);
    if (r < 0) {
        slideHome(index, l, t);
        return;
    }
    const vb::Control& target = (*tbl.DropTarget)(r);
    movePx(card, leftPx(target), topPx(target));

    if (tbl.DropTarget == &f.Picture7) {
        dropOnOwnPile(index, r, l, t);
        return;
    }
    blankMessageLines();
    eng.TargetCenter = r;
    if (gameDecided()) return;
    if (!HumanCenterPlay(index, r, true)) {
        tbl.DropTarget = nullptr;
        slideHome(index, l, t);
    }
}

// The drop that waited for the table to settle. A card that is no longer
// where it was pressed (the game ended or was put back meanwhile) goes home.
void takePendingDrop() {
    const DropWaiting d = tbl.PendingDrop;
    // The parked drop is cleared before any check, so later presses are no longer refused even
    // when it returns early.
    tbl.PendingDrop = DropWaiting{};
    // The program is closing: the card stays as it lies.
    if (!d.waiting || !FrmGriskExists() || eng.Quitting) return;
    // Home comes from the press's record, because tbl.DragLeft/DragTop may have been set since.
    tbl.DragLeft = d.from.homeLeft;
    tbl.DragTop = d.from.homeTop;
    // The drop goes ahead only if it is still turn 1, the slot holds the card pressed, and nothing
    // flies.
    if (eng.Pturn != 1 || eng.PlayerSlots(0, d.index) != d.from.card || TableStillMoving()) {
        slideHome(d.index, d.left, d.top);
        return;
    }
    dropAt(d.index, d.left, d.top);
}

}  // namespace

void Picture7_MouseMove(int index, int, int, double x, double y) {
    FrmGrisk& f = frmGrisk();
    f.lblHighlight.setVisible(false);
    if (eng.Dragging != 1) return;
    vb::Control& card = f.Picture7(index);
    movePx(card, leftPx(card) + whole(x - tbl.GrabX), topPx(card) + whole(y - tbl.GrabY));
}

void Picture7_MouseUp(int index, int, int, double, double) {
    FrmGrisk& f = frmGrisk();
    // The flying state is read once, so hiding the helper pictures and parking the drop agree.
    const bool moving = TableStillMoving();
    eng.DragMove = false;
    // While cards fly Picture1(0) is the flying card; a hold pile's drag
    // (which shows its under card there) never starts then.
    if (!moving || isHold(index)) {
        f.Picture1(0).setVisible(false);
        f.Picture7(0).setVisible(false);
        eng.OppSlots(0, 0) = 0;
    }
    if (eng.Dragging != 1) return;
    eng.Dragging = 0;
    // Home is restored from the press record, since other code moves tbl.DragLeft/DragTop during a
    // hold drag.
    tbl.DragLeft = tbl.Pressed.homeLeft;
    tbl.DragTop = tbl.Pressed.homeTop;

    vb::Control& card = f.Picture7(index);
    const int l = whole(leftPx(card));
    const int t = whole(topPx(card));
    // An unmoved card is a plain click, with no drop.
    if (l == tbl.DragLeft && t == tbl.DragTop) return;

    if (moving) {
        // The card stays where it was dropped until the table has settled.
        tbl.PendingDrop = DropWaiting{true, index, l, t, tbl.Pressed};
        waits::WhenIdle(takePendingDrop);
        return;
    }
    dropAt(index, l, t);
}

// Centre piles are tested first, then hold piles, then hand places, and the first match wins and
// sets tbl.DropTarget. On a hand place a card dropped at least CardHalfSpacing right of the place
// goes after it, capped at 6: with place 4 at 300, CardHalfSpacing 20 and the card at 325, the
// result is 5. No match gives -1.
int FindDropPile(int index) {
    FrmGrisk& f = frmGrisk();
    const vb::Control& d = f.Picture7(index);
    for (int c = 1; c <= eng.NumCenters; ++c) {
        if (nearPile(d, f.PicCenter(c))) {
            tbl.DropTarget = &f.PicCenter;
            return c;
        }
    }
    bool sideToHold = false;
    bool holdToHold = false;
    for (int h = 7; h <= 10; ++h) {
        if (h == index || !nearPile(d, f.Picture7(h))) continue;
        if (isHand(index)) {
            tbl.DropTarget = &f.Picture7;
            return h;
        }
        (index == 1 ? sideToHold : holdToHold) = true;
        break;
    }
    // Only the pay-off pile and hand cards test hand places; empty places and the card's own place
    // are skipped.
    if (index <= 6) {
        for (int s = 2; s <= 6; ++s) {
            if (eng.PlayerSlots(0, s) == 0 || s == index) continue;
            const vb::Control& place = f.Picture7(s);
            if (!nearHandPlace(d, place)) continue;
            // A pay-off card near a hand place is refused with rule message 4.
            if (index == 1) {
                sideToHold = true;
                break;
            }
            tbl.DropTarget = &f.Picture7;
            return std::min(leftPx(d) >= leftPx(place) + tbl.CardHalfSpacing ? s + 1 : s, 6);
        }
    }
    if (sideToHold)
        ShowRuleMessage(4);
    else if (holdToHold)
        ShowRuleMessage(2);
    return -1;
}

void Picture7_DblClick(int index) {
    FrmGrisk& f = frmGrisk();
    // Double clicks count only on the human's turn, after no right press, with the table settled.
    if (eng.Pturn != 1 || tbl.CardRightPress || TableStillMoving() || tbl.PendingDrop.waiting) return;
    f.Timer1.Enabled = false;
    eng.SourceSlot = index;
    if (index == 1 && gameDecided()) return;
    blankMessageLines();
    const int rank = eng.PlayerSlots(1, index);
    // The King is wild, so a double click does not place it; it is refused with two comment lines
    // and a sound.
    if (rank == kKing) {
        f.Label9(1).setCaption(eng.Comments(34) + "\n" + eng.Comments(35));
        PlayProgramSound(kSoundRefused);
        return;
    }
    // The first centre whose count plus one equals the rank is chosen: rank 3 with CenterCount(1)
    // = 2 picks centre 1. If none matches, the last centre is passed on.
    int centre = eng.NumCenters;
    for (int c = 1; c <= eng.NumCenters; ++c) {
        if (rank == eng.CenterCount(c) + 1) {
            centre = c;
            break;
        }
    }
    HumanCenterPlay(index, centre, false);
}

void Picture7_KeyDown(int, int& keyCode, int shift) {
    FrmGrisk& f = frmGrisk();
    // Only the three modifier bits are kept, so mask == all needs Shift, Ctrl and Alt together.
    const int mask = shift & (vb::vbShiftMask | vb::vbCtrlMask | vb::vbAltMask);
    const int all = vb::vbShiftMask | vb::vbCtrlMask | vb::vbAltMask;
    const int ctrlShift = vb::vbShiftMask | vb::vbCtrlMask;
    if (mask == all) {
        if (keyCode == 'A') f.Label9(1).setCaption(Winsock1(inet.NetSockIndex).LocalIP());
        if (keyCode == 'H') f.Label9(1).setCaption(inet.HostAddress);
        if (keyCode == 'V') f.Label9(1).setCaption(inet.PeerVersion);
    } else if (mask == ctrlShift && eng.DeveloperMode) {
        if (keyCode == 'P') {
            eng.SideCount = 2;
            QApplication::beep();
        } else if (keyCode == 'O') {
            eng.OppSideCount = 2;
            eng.Player2.RecSideCount = 2;
            QApplication::beep();
        }
    }
}

void SeatPile_MouseDown(vb::ControlArray& pile, int index, int button) {
    if (button != 2) {
        pile(index).ZOrder(0);
        return;
    }
    if (eng.Flipping) return;
    eng.InfoPile = index;
    const FrmGrisk& f = frmGrisk();
    // Picture1 is seat 2, Picture2 seat 3, and any other array seat 4.
    const int seat = &pile == &f.Picture1 ? 2 : &pile == &f.Picture2 ? 3 : 4;
    ShowPileInfo(SeatRecord(seat), seat);
}

void PicCenter_DblClick(int index) {
    // Only the stock pile (index 0) answers a double click.
    if (index == 0) frmGrisk().Label9(1).setCaption("STOCK: " + vb::Str(eng.StockCount));
}

void PicCenter_MouseDown(int index, int button, int shift) {
    if (index != 0 || button != 2) return;
    // Ctrl in developer mode opens the deck's full listing; otherwise only the used count is
    // shown.
    if (shift == vb::vbCtrlMask && eng.DeveloperMode) {
        eng.InfoPile = 0;
        HoldInfo(eng.Deck, eng.Used, 0, QString());
        frmHold().Show();
        return;
    }
    frmGrisk().Label9(1).setCaption("USED: " + vb::Str(eng.UsedCount));
}

namespace {
bool named(const vb::Control& c, const char* name) { return c.Name() == QLatin1String(name); }
}  // namespace

void FrmGrisk::MouseDown(vb::Control& c, int button, int shift, double x, double y) {
    // Single controls are matched by identity and arrays by name, and the first match wins. A
    // status bar x is converted to pixels unless the form already scales in pixels.
    if (&c == &picPanel)
        picPanel_MouseDown(x, y);
    else if (named(c, "Label9"))
        Form_MouseDown();
    else if (&c == &StatusBar1)
        StatusBar1_PanelClick(
            vb::StatusPanelAt(StatusBar1, scaleMode() == vb::ScaleMode::Pixels ? x : screen::TwipsToPixels(x)));
    else if (named(c, "Picture7"))
        Picture7_MouseDown(c.Index(), button, shift, x, y);
    else if (seatOf(c.Name()) >= 2)
        SeatPile_MouseDown(seatPictures(seatOf(c.Name())), c.Index(), button);
    else if (named(c, "PicCenter"))
        PicCenter_MouseDown(c.Index(), button, shift);
}

void FrmGrisk::MouseMove(vb::Control& c, int button, int shift, double x, double y) {
    if (named(c, "Picture7"))
        Picture7_MouseMove(c.Index(), button, shift, x, y);
    else if (&c == &picPanel)
        picPanel_MouseMove(x, y);
    else if (&c == &imgMenu)
        imgMenu_MouseMove();
    else if (&c == &ImgAvatar)
        ImgAvatar_MouseMove();
    else if (&c == &imgSlap)
        imgSlap_MouseMove(x, y);
}

void FrmGrisk::MouseUp(vb::Control& c, int button, int shift, double x, double y) {
    if (named(c, "Picture7"))
        Picture7_MouseUp(c.Index(), button, shift, x, y);
    else if (&c == &ImgAvatar)
        ImgAvatar_MouseUp(button, shift, x, y);
}

void FrmGrisk::DblClick(vb::Control& c) {
    if (named(c, "Picture7"))
        Picture7_DblClick(c.Index());
    else if (named(c, "PicCenter"))
        PicCenter_DblClick(c.Index());
}

void FrmGrisk::KeyDown(vb::Control& c, int& keyCode, int shift) {
    if (named(c, "Picture7")) Picture7_KeyDown(c.Index(), keyCode, shift);
}

}  // namespace grisk
