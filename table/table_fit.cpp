#include "table/table_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/formwindow.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "table/avatar.h"
#include "table/layout_geometry.h"
#include "table/layout_sizes.h"
#include "table/layout_stacks.h"
#include "table/seat_controls.h"
#include "table/state.h"

namespace grisk {

namespace {

constexpr int kWideWindowTw = 16665;    // the window on a screen wider than 15360 twips
constexpr int kSeatGap = 2;             // between two seats' piles
constexpr int kStackReach = 56;         // a pay-off stack reaches this far left of its card
constexpr int kHoldBehindStack = 48;    // the first hold pile stands this far left of the card
constexpr int kSearchStep = 2;          // pixels between the places tried for the stock
constexpr int kFrameMargin = 5;         // a hold-row frame reaches past its last pile
constexpr int kHoldGap = 4;             // between an opponent's hold piles (its outlines show in it)
constexpr double kScaledDown = 0.8;     // the small two-player table
constexpr double kSmallScreenTw = 10000;  // narrower screens show the small table only
constexpr double kAvatarBoxTw = 1950;   // the avatar's box at the top right, 130 pixels
constexpr double kBannerWidth = 130;    // the banner's widest text, "WAITING for Opponent"
// The notice in the middle of the table: its designed box and the room
// round its text.
constexpr double kNoticeLeft = 160;
constexpr double kNoticeTop = 220;
constexpr double kNoticeWidth = 480;
constexpr double kNoticePad = 6;
constexpr double kNoticeLeastHeight = 40;
constexpr double kNoticeFont = 12;
constexpr double kNarrowTextLine = 190;  // wide enough for every message text
constexpr int kTextLines = 4;            // the longest message or remark
// The notice under the Deal button: its longest text, and the narrowest
// box that shows each of its texts on as many lines (as wide as so many
// capital letters of its font).
constexpr int kNoticeLines = 2;
constexpr int kNoticeLeastLetters = 17;
constexpr double kNoticeStep = 10;
constexpr double kSmallerText[] = {0.85, 0.75, 0.7, 0.65, 0.6};  // of a line's font, where it has no room
constexpr double kArrowGap = 7;          // between the stock's frame and a turn arrow
constexpr double kNameGap = 0;           // between a pay-off pile and the name under it

// The other seats' places as the layout gives them (pixels).
int designedPayOffLeft(int seat) {
    const bool narrow = eng.ScreenWidthTw < 12288;
    switch (seat) {
    case 2: return eng.NumPlayers == 3 ? 250 : (narrow ? 63 : 80);
    case 3: return eng.NumPlayers == 4 ? (narrow ? 326 : 375) : 580;
    default: return narrow ? 590 : 664;
    }
}

// How far right of its pay-off card a seat's piles reach.
int seatReach(int w, const SeatFan& fan) {
    const int hand = vb::CInt(w / 2.0 + 10) + 5 * fan.handStep + w;
    const int hold = -kHoldBehindStack + 3 * fan.holdStep + w + kFrameMargin;
    return std::max(hand, hold);
}

// Without a screen (a table laid out for a simulation) nothing is fitted.
bool noScreen() { return eng.ScreenWidthTw <= 0; }

// The other seats' piles begin right of the menu tab at the top edge.
double seatsLeftBound() { return std::round(frmGrisk().imgMenu.rectPx().right()) + kSeatGap; }

QRectF payOffWithStack(FrmGrisk& f, int seat) {
    vb::ControlArray& piles = f.seatPictures(seat);
    QRectF r = piles(1).rectPx();
    if (f.Stack.exists(StackFirst(seat))) r = r.united(f.Stack(StackFirst(seat)).rectPx());
    return r;
}

// The piles (with the pay-off stacks) and hold-row frames of the seats
// from firstSeat on, their names where asked, the centre piles and, where
// asked, their board.
std::vector<QRectF> tableRects(FrmGrisk& f, int firstSeat, bool board, bool names) {
    std::vector<QRectF> out;
    for (int seat = firstSeat; seat <= eng.NumPlayers; ++seat) {
        vb::ControlArray& piles = f.seatPictures(seat);
        for (int i = 1; i <= 10; ++i)
            if (piles.exists(i)) out.push_back(piles(i).rectPx());
        if (piles.exists(1)) out.push_back(payOffWithStack(f, seat));
        if (f.Label3.exists(seat - 1) && f.Label3(seat - 1).Visible()) out.push_back(f.Label3(seat - 1).rectPx());
        if (names && f.Label9.exists(seat + 2)) out.push_back(vb::TextLinesRectPx(f.Label9(seat + 2), 1));
    }
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (f.PicCenter.exists(c)) out.push_back(f.PicCenter(c).rectPx());
    if (board) out.push_back(f.imgCenter.rectPx());
    return out;
}

// The centre's own texts where they show: the wild counters beside their
// piles (whether a King shows one now or not) and the banner over the
// centre (a line of its widest text).
std::vector<QRectF> centreLabels(FrmGrisk& f) {
    std::vector<QRectF> out;
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (f.LblWild.exists(c)) out.push_back(f.LblWild(c).rectPx());
    if (f.Label9.exists(0)) {
        QRectF banner = vb::TextLinesRectPx(f.Label9(0), 1);
        banner.setWidth(std::min(banner.width(), kBannerWidth));
        out.push_back(banner);
    }
    return out;
}

// Everything the stock must stay clear of: the piles, their frames, the
// board and the centre's texts.
std::vector<QRectF> stockObstacles(FrmGrisk& f, bool board = true, bool texts = true) {
    std::vector<QRectF> out = tableRects(f, 1, board, false);
    if (texts)
        for (const QRectF& r : centreLabels(f)) out.push_back(r);
    return out;
}

// A rectangle by its edges, however its width and height are signed: an
// empty one meets nothing and holds nothing (as QRectF has it).
struct Edges {
    double left, right, top, bottom;
    bool empty;
    explicit Edges(const QRectF& r)
        : left(std::min(r.left(), r.left() + r.width())), right(std::max(r.left(), r.left() + r.width())),
          top(std::min(r.top(), r.top() + r.height())), bottom(std::max(r.top(), r.top() + r.height())),
          empty(left == right || top == bottom) {}
    bool meets(const Edges& o) const {
        return !empty && !o.empty && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool holds(const Edges& o) const {
        return !empty && !o.empty && left <= o.left && o.right <= right && top <= o.top && o.bottom <= bottom;
    }
};

// Whether a place lies inside the window and clear of the obstacles. Places
// tried one after another are mostly blocked by the same obstacle: the one
// that blocked the last place is asked first.
class ClearOf {
public:
    ClearOf(const std::vector<QRectF>& obstacles, const QRectF& window) : window_(window) {
        obstacles_.reserve(obstacles.size());
        for (const QRectF& o : obstacles) obstacles_.emplace_back(o);
    }
    bool operator()(const QRectF& place) {
        const Edges r(place);
        if (!window_.holds(r)) return false;
        if (blocker_ < obstacles_.size() && obstacles_[blocker_].meets(r)) return false;
        for (std::size_t k = 0; k < obstacles_.size(); ++k)
            if (obstacles_[k].meets(r)) {
                blocker_ = k;
                return false;
            }
        return true;
    }

private:
    std::vector<Edges> obstacles_;
    Edges window_;
    std::size_t blocker_ = 0;
};

bool clear(const QRectF& r, const std::vector<QRectF>& obstacles, const QRectF& window) {
    return ClearOf(obstacles, window)(r);
}

// The right edge of the piles, their hold-row frames and the centre board.
double pilesRightPx(FrmGrisk& f) {
    double right = f.imgCenter.rectPx().right();
    for (int seat = 1; seat <= eng.NumPlayers; ++seat) {
        vb::ControlArray& piles = f.seatPictures(seat);
        for (int i = 1; i <= 10; ++i)
            if (piles.exists(i)) right = std::max(right, piles(i).rectPx().right());
        if (f.Label3.exists(seat - 1)) right = std::max(right, f.Label3(seat - 1).rectPx().right());
    }
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (f.PicCenter.exists(c)) right = std::max(right, f.PicCenter(c).rectPx().right());
    return right;
}

void shift(vb::Control& c, double dx, double dy) {
    const QRectF r = c.rectPx();
    c.setRectPx(r.translated(dx, dy));
}

}  // namespace

int MainWindowWidthTw() {
    const int full = eng.ScreenWidthTw <= 15360 ? static_cast<int>(eng.ScreenWidthTw) : kWideWindowTw;
    // The small two-player table is the large one scaled down: on a screen
    // that shows the large one, the window narrows with it. The avatar keeps
    // its size (but on a screen narrower than 12000 twips), so the window
    // keeps room for it right of the piles.
    if (eng.NumPlayers == 2 && tbl.DisplayMode >= 2 && eng.ScreenWidthTw >= kSmallScreenTw && FrmGriskExists()) {
        const double avatarRoom =
            eng.ScreenWidthTw >= 12000 ? kAvatarBoxTw + (eng.ScreenWidthTw >= 13000 ? 300 : 150) : 0;
        const double piles = screen::PixelsToTwips(pilesRightPx(frmGrisk()) + kSeatGap) + vb::FrameWidthTw();
        const double narrow = std::max(full * kScaledDown + avatarRoom * (1 - kScaledDown), piles + avatarRoom);
        return std::min(full, static_cast<int>(vb::CInt(narrow)));
    }
    return full;
}

double TableRightPx() { return screen::TwipsToPixels(MainWindowWidthTw() - vb::FrameWidthTw()); }

SeatFan OpponentFan(int w) {
    SeatFan fan{vb::CInt(w / 4.0), w + kHoldGap};
    const int seats = eng.NumPlayers - 1;
    if (seats < 2 || noScreen()) return fan;
    const double room = (TableRightPx() - seatsLeftBound() + kSeatGap) / seats - kSeatGap;
    const int reach = static_cast<int>(std::floor(room)) - kStackReach;
    if (seatReach(w, fan) <= reach) return fan;
    fan.handStep = std::min(fan.handStep, (reach - vb::CInt(w / 2.0 + 10) - w) / 5);
    fan.holdStep = std::min(fan.holdStep, (reach + kHoldBehindStack - w - kFrameMargin) / 3);
    return fan;
}

int OpponentPayOffLeft(int seat) {
    if (noScreen()) return designedPayOffLeft(seat);
    const int w = kSmallCardWidthPx;
    const int reach = seatReach(w, OpponentFan(w));
    // From the right edge leftwards: each seat at its place or as far left
    // as the seat right of it needs.
    std::vector<int> left(static_cast<std::size_t>(eng.NumPlayers) + 1, 0);
    double limit = TableRightPx();
    for (int s = eng.NumPlayers; s >= 2; --s) {
        left[static_cast<std::size_t>(s)] = std::min(designedPayOffLeft(s), static_cast<int>(std::floor(limit - reach)));
        limit = left[static_cast<std::size_t>(s)] - kStackReach - kSeatGap;
    }
    // Then from the menu tab rightwards: no seat's stack reaches under the
    // tab or the seat on its left.
    double least = seatsLeftBound() + kStackReach;
    for (int s = 2; s <= eng.NumPlayers; ++s) {
        int& l = left[static_cast<std::size_t>(s)];
        l = std::max(l, static_cast<int>(std::ceil(least)));
        least = l + reach + kSeatGap + kStackReach;
    }
    return left[static_cast<std::size_t>(seat)];
}

double NameTopUnder(const vb::Control& payOff, double designedTop) {
    return std::max(designedTop, payOff.rectPx().bottom() + kNameGap);
}

double NameLineHeightPx() { return vb::TextLinesRectPx(frmGrisk().Label9(4), 1).height(); }

void KeepHumanRowOnWindow(int first, int last) {
    if (noScreen()) return;
    FrmGrisk& f = frmGrisk();
    vb::ControlArray& me = f.Picture7;
    double right = 0;
    for (int i = first; i <= last; ++i) right = std::max(right, me(i).rectPx().right());
    // The hold row's frame and the highlights round its piles come along.
    if (first == 7) {
        const int frame = tbl.CardWidthPx >= kCardWidthPx ? kHumanFrameWidth : kHumanSmallFrameWidth;
        right = std::max(right + 1, me(7).rectPx().left() - 5 + frame);
    }
    // A two-player table in the large size on a screen too small for it is
    // shown scaled down: it must fit once scaled.
    const bool scaledLater = eng.NumPlayers == 2 && tbl.DisplayMode < 2 && eng.ScreenWidthTw < kSmallScreenTw;
    const double over = std::ceil(right - TableRightPx() / (scaledLater ? kScaledDown : 1.0));
    if (over <= 0) return;
    for (int i = first; i <= last; ++i) shift(me(i), -over, 0);
    if (first == 1) {
        for (int i = StackFirst(1); i <= StackLast(1); ++i)
            if (f.Stack.exists(i)) shift(f.Stack(i), -over, 0);
        shift(f.ImgHold, -over, 0);
    } else {
        for (int p = 1; p <= 4; ++p)
            if (f.StackHold.exists(OutlineIndex(1, p))) shift(f.StackHold(OutlineIndex(1, p)), -over, 0);
        shift(f.Label3(0), -over, 0);
    }
}

double WindowHeightLimitTw() {
    if (noScreen()) return 0;
    return tbl.WorkAreaHeightTw > 0 ? tbl.WorkAreaHeightTw : std::max(0.0, eng.ScreenHeightTw);
}

namespace {

// The controls that move with the human's hold row and with its hand row.
std::vector<vb::Control*> humanHoldGroup(FrmGrisk& f) {
    std::vector<vb::Control*> out;
    for (int i = 7; i <= 10; ++i) out.push_back(&f.Picture7(i));
    for (int p = 1; p <= 4; ++p)
        if (f.StackHold.exists(OutlineIndex(1, p))) out.push_back(&f.StackHold(OutlineIndex(1, p)));
    for (int i = 5; i <= 8; ++i)
        if (f.lblHoldCard.exists(i)) out.push_back(&f.lblHoldCard(i));
    out.push_back(&f.Label3(0));
    return out;
}

std::vector<vb::Control*> humanHandGroup(FrmGrisk& f) {
    std::vector<vb::Control*> out;
    for (int i = 1; i <= 6; ++i) out.push_back(&f.Picture7(i));
    for (int i = StackFirst(1); i <= StackLast(1); ++i)
        if (f.Stack.exists(i)) out.push_back(&f.Stack(i));
    out.push_back(&f.ImgHold);
    out.push_back(&f.Label9(3));
    return out;
}

// Where a member of a moving group shows: a name label as tall as a line.
QRectF footprintOf(FrmGrisk& f, const vb::Control* c) {
    if (c == &f.Label9(3)) return vb::TextLinesRectPx(*c, 1);
    return c->rectPx();
}

// What stands still above the human's rows: the other seats' piles,
// stacks, frames and names, the centre piles and their board.
std::vector<QRectF> fixedAbove(FrmGrisk& f) { return tableRects(f, 2, true, true); }

// How far the group can go up before one of its members meets something
// above it (a member that already meets something is not held by it).
double roomAbove(FrmGrisk& f, const std::vector<vb::Control*>& group, const std::vector<QRectF>& others) {
    double room = std::numeric_limits<double>::max();
    for (const vb::Control* c : group) {
        const QRectF m = footprintOf(f, c);
        if (m.isEmpty()) continue;
        for (const QRectF& o : others) {
            const bool across = o.left() < m.right() && m.left() < o.right();
            if (!across || o.bottom() > m.top()) continue;
            room = std::min(room, m.top() - o.bottom() - kSeatGap);
        }
        room = std::min(room, m.top());
    }
    return std::max(0.0, room);
}

double bottomOf(FrmGrisk& f, const std::vector<vb::Control*>& group) {
    double bottom = 0;
    for (const vb::Control* c : group) bottom = std::max(bottom, footprintOf(f, c).bottom());
    return bottom;
}

void lift(const std::vector<vb::Control*>& group, double by) {
    for (vb::Control* c : group) shift(*c, 0, -by);
}

}  // namespace

void KeepHumanRowsInHeight() {
    if (noScreen()) return;
    FrmGrisk& f = frmGrisk();
    const double limit = screen::TwipsToPixels(f.Height() - vb::FrameHeightTw() - f.StatusBar1.heightTw()) - kSeatGap;
    // The name stands under the pay-off pile: a table whose rows were laid
    // out again since the labels were placed (another player count) left
    // it where the pile stood before.
    vb::Control& name = f.Label9(3);
    name.setRectPx(QRectF(QPointF(f.Picture7(1).rectPx().left(), name.rectPx().top()), name.rectPx().size()));
    // The name's box ends with its line where the window's bottom is near.
    const QRectF box = name.rectPx();
    if (box.bottom() > limit + kSeatGap)
        name.setRectPx(QRectF(box.topLeft(), QSizeF(box.width(), std::max(footprintOf(f, &name).height(),
                                                                        limit + kSeatGap - box.top()))));
    std::vector<vb::Control*> hold = humanHoldGroup(f);
    std::vector<vb::Control*> hand = humanHandGroup(f);
    double over = std::ceil(std::max(bottomOf(f, hold), bottomOf(f, hand)) - limit);
    if (over <= 0) return;

    std::vector<vb::Control*> both = hold;
    both.insert(both.end(), hand.begin(), hand.end());
    const std::vector<QRectF> above = fixedAbove(f);
    const double together = std::min(over, std::floor(roomAbove(f, both, above)));
    lift(both, together);
    over -= together;
    if (over <= 0) return;

    std::vector<QRectF> aboveHand = above;
    for (const vb::Control* c : hold) aboveHand.push_back(footprintOf(f, c));
    lift(hand, std::min(over, std::floor(roomAbove(f, hand, aboveHand))));
}

namespace {

// The human's two rows as high as what stands above them lets them go
// (the room below them is left to the message and remark lines); false
// when they are there already.
bool raiseHumanRows(FrmGrisk& f) {
    std::vector<vb::Control*> both = humanHoldGroup(f);
    const std::vector<vb::Control*> hand = humanHandGroup(f);
    both.insert(both.end(), hand.begin(), hand.end());
    const double room = std::floor(roomAbove(f, both, fixedAbove(f)));
    if (room < 1) return false;
    lift(both, room);
    return true;
}

}  // namespace

void KeepHumanHandClearOfCentre() {
    FrmGrisk& f = frmGrisk();
    const std::vector<vb::Control*> hand = humanHandGroup(f);
    // The centre: its piles and, on a window, the board they lie on.
    std::vector<QRectF> centre;
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (f.PicCenter.exists(c)) centre.push_back(f.PicCenter(c).rectPx());
    if (!noScreen()) centre.push_back(f.imgCenter.rectPx());
    double drop = 0;
    double over = 0;  // how far the board reaches right into the hand row
    for (const vb::Control* c : hand) {
        // The piles and the stack (the name goes with them).
        if (c == &f.Label9(3)) continue;
        const QRectF m = footprintOf(f, c);
        for (const QRectF& o : centre)
            if (o.intersects(m)) {
                drop = std::max(drop, std::ceil(o.bottom() - m.top()) + kSeatGap);
                over = std::max(over, std::ceil(o.right() - m.left()) + kSeatGap);
            }
    }
    if (drop <= 0) return;
    // The centre moves left, as far as the wild counters on its left leave
    // room (the stock then finds a place of its own), where that clears it;
    std::vector<vb::Control*> block{&f.imgCenter, &f.Label9(0)};
    for (int c = 1; c <= 4; ++c) {
        if (f.PicCenter.exists(c)) block.push_back(&f.PicCenter(c));
        if (f.LblWild.exists(c)) block.push_back(&f.LblWild(c));
    }
    const double room = noScreen() ? 0
                                   : std::floor(f.imgCenter.rectPx().left() -
                                                (f.LblWild.exists(1) ? f.LblWild(1).rectPx().width() : 0) - kSeatGap);
    if (over <= room) {
        for (vb::Control* c : block) shift(*c, -over, 0);
        return;
    }
    // else the hand goes below the centre, where the window's height leaves
    // room for it;
    const double limitTw = WindowHeightLimitTw();
    const double bottom =
        limitTw > 0 ? screen::TwipsToPixels(limitTw - vb::FrameHeightTw() - f.StatusBar1.heightTw()) - kSeatGap
                    : std::numeric_limits<double>::max();
    if (bottomOf(f, hand) + drop <= bottom) {
        for (vb::Control* c : hand) shift(*c, 0, drop);
        return;
    }
    // else the centre moves left as far as it can.
    if (room > 0)
        for (vb::Control* c : block) shift(*c, -room, 0);
}

namespace {

QRectF stockFootprint(FrmGrisk& f) {
    return f.Label1.rectPx().united(f.ImgTurn2.rectPx()).united(f.ImgTurn1.rectPx());
}

// The table's part of the window: its inner area above the status bar's
// place (whether the bar shows or not).
QRectF windowRect(FrmGrisk& f) {
    return QRectF(0, 0, TableRightPx(),
                  screen::TwipsToPixels(f.Height() - vb::FrameHeightTw() - f.StatusBar1.heightTw()));
}

// The places tried along one axis: 0, step, 2 step, ... while the length
// still fits within the limit.
int placesAlong(double length, double limit) {
    if (length > limit) return 0;
    int n = static_cast<int>((limit - length) / kSearchStep) + 1;
    while (n > 0 && (n - 1) * kSearchStep + length > limit) --n;
    while (n * kSearchStep + length <= limit) ++n;
    return n;
}

// The nearest place for the footprint's top left that puts it inside the
// window and clear of the obstacles: its own when it is clear already;
// none when no place is. The places tried lie on a grid of kSearchStep
// pixels from the window's corner; of two equally near, the higher (then
// the one further left) wins. Row by row, the obstacles across the row are
// walked past outwards from the column nearest the footprint: the first
// clear place on either side is the row's nearest.
std::optional<QPointF> nearestClearPlace(const QRectF& footprint, const std::vector<QRectF>& obstacles,
                                         const QRectF& window) {
    if (clear(footprint, obstacles, window)) return footprint.topLeft();
    const double w = footprint.width(), h = footprint.height();
    if (!(w > 0 && h > 0)) return std::nullopt;
    const int columns = placesAlong(w, window.width());
    const int rows = placesAlong(h, window.height());
    if (columns == 0 || rows == 0) return std::nullopt;
    const auto nearestIndex = [](double at, int count) {
        return std::clamp(static_cast<int>(std::lround(at / kSearchStep)), 0, count - 1);
    };
    const int ci = nearestIndex(footprint.x(), columns);
    std::vector<Edges> all;
    all.reserve(obstacles.size());
    for (const QRectF& o : obstacles)
        if (const Edges e(o); !e.empty) all.push_back(e);
    const Edges inside(window);
    double best = std::numeric_limits<double>::max();
    std::optional<QPointF> bestAt;
    const auto tryPlace = [&](int i, double y) {
        const double x = i * kSearchStep;
        const double d = std::hypot(x - footprint.x(), y - footprint.y());
        const bool nearer = d < best || (d == best && bestAt && std::pair(y, x) < std::pair(bestAt->y(), bestAt->x()));
        if (!nearer || !inside.holds(Edges(QRectF(QPointF(x, y), footprint.size())))) return;
        best = d;
        bestAt = QPointF(x, y);
    };
    std::vector<const Edges*> across;  // the obstacles across the row
    // The one that blocks the place in column i, if any.
    const auto blockerAt = [&](int i) -> const Edges* {
        const double x = i * kSearchStep;
        for (const Edges* o : across)
            if (o->left < x + w && x < o->right) return o;
        return nullptr;
    };
    for (int j = 0; j < rows; ++j) {
        const double y = j * kSearchStep;
        if (bestAt && std::abs(y - footprint.y()) > best) continue;
        across.clear();
        for (const Edges& o : all)
            if (o.top < y + h && y < o.bottom) across.push_back(&o);
        // Rightwards from the nearest column: past each blocker's right edge.
        for (int i = ci; i < columns;) {
            const Edges* o = blockerAt(i);
            if (!o) {
                tryPlace(i, y);
                break;
            }
            int next = std::max(i + 1, static_cast<int>(std::ceil(o->right / kSearchStep)));
            while (next > i + 1 && !((next - 1) * kSearchStep < o->right)) --next;
            while (next < columns && next * kSearchStep < o->right) ++next;
            i = next;
        }
        // Leftwards from the column before it: past each blocker's left edge.
        for (int i = ci - 1; i >= 0;) {
            const Edges* o = blockerAt(i);
            if (!o) {
                tryPlace(i, y);
                break;
            }
            int next = std::min(i - 1, static_cast<int>(std::floor((o->left - w) / kSearchStep)));
            while (next < i - 1 && !(o->left < (next + 1) * kSearchStep + w)) ++next;
            while (next >= 0 && o->left < next * kSearchStep + w) --next;
            i = next;
        }
    }
    return bestAt;
}

// Moves the controls together the least that puts their footprint inside
// the window and clear of the obstacles; leaves them where they are when
// they are clear already or no such place exists.
bool moveClear(const std::vector<vb::Control*>& group, const QRectF& footprint,
               const std::vector<QRectF>& obstacles, const QRectF& window) {
    if (noScreen()) return true;
    const std::optional<QPointF> at = nearestClearPlace(footprint, obstacles, window);
    if (!at) return false;
    for (vb::Control* c : group) shift(*c, at->x() - footprint.x(), at->y() - footprint.y());
    return true;
}

// The turn arrows beside the stock's frame, left and right of it at its
// middle, instead of above and below it.
void arrowsBesideStock(FrmGrisk& f) {
    const QRectF frame = f.Label1.rectPx();
    const auto besides = [&](vb::Control& arrow, double left) {
        const QRectF r = arrow.rectPx();
        arrow.setRectPx(QRectF(QPointF(left, frame.center().y() - r.height() / 2), r.size()));
    };
    besides(f.ImgTurn2, frame.left() - kArrowGap - f.ImgTurn2.rectPx().width());
    besides(f.ImgTurn1, frame.right() + kArrowGap);
}

// What the avatar keeps clear of: the piles, frames, names, the centre
// with its texts and the menu tab (the message and remark lines then keep
// clear of it).
std::vector<QRectF> avatarObstacles(FrmGrisk& f) {
    std::vector<QRectF> out = tableRects(f, 1, true, true);
    for (const QRectF& r : centreLabels(f)) out.push_back(r);
    out.push_back(f.imgMenu.rectPx());
    return out;
}

// The avatar's box at its designed top.
QRectF designedAvatar(FrmGrisk& f) {
    const QRectF r = f.ImgAvatar.rectPx();
    return QRectF(QPointF(r.left(), AvatarDesignedTopPx()), r.size());
}

// The tops down the avatar's column, from its designed top, where it is
// clear of the obstacles.
std::vector<double> clearAvatarTops(FrmGrisk& f, const std::vector<QRectF>& obstacles) {
    const QRectF designed = designedAvatar(f);
    const QRectF window = windowRect(f);
    ClearOf clearThere(obstacles, window);
    std::vector<double> tops;
    for (double y = designed.top(); y + designed.height() <= window.bottom(); y += kSearchStep)
        if (clearThere(designed.translated(0, y - designed.top()))) tops.push_back(y);
    return tops;
}

void putAvatar(FrmGrisk& f, double top) {
    const double dy = top - f.ImgAvatar.rectPx().top();
    shift(f.ImgAvatar, 0, dy);
    shift(f.imgSlap, 0, dy);
}

// The avatar (with the slap picture) at its designed place, or at another.
void moveAvatar(FrmGrisk& f, const QPointF& at) {
    const QPointF by = at - f.ImgAvatar.rectPx().topLeft();
    shift(f.ImgAvatar, by.x(), by.y());
    shift(f.imgSlap, by.x(), by.y());
}

// The avatar's place: down its column from its designed top, where that is
// clear of the obstacles; else (anywhere) the nearest place on the table
// that is; none when no place is.
std::optional<QPointF> clearAvatarPlace(FrmGrisk& f, const std::vector<QRectF>& obstacles, bool anywhere) {
    const QRectF designed = designedAvatar(f);
    const std::vector<double> tops = clearAvatarTops(f, obstacles);
    if (!tops.empty()) return QPointF(designed.left(), tops.front());
    if (!anywhere) return std::nullopt;
    return nearestClearPlace(designed, obstacles, windowRect(f));
}

// The avatar at the size its picture was fitted to, or a part of it
// (the slap picture stays on its lower edge).
void sizeAvatar(FrmGrisk& f, double part) {
    if (tbl.AvatarWidthPx <= 0 || tbl.AvatarHeightPx <= 0) return;
    if (part == 1.0 && f.ImgAvatar.rectPx().size() == QSizeF(tbl.AvatarWidthPx, tbl.AvatarHeightPx)) return;
    vb::Control& img = f.ImgAvatar;
    const QRectF r = img.rectPx();
    img.setRectPx(QRectF(r.topLeft(), QSizeF(std::round(tbl.AvatarWidthPx * part), std::round(tbl.AvatarHeightPx * part))));
    const QRectF slap = f.imgSlap.rectPx();
    f.imgSlap.setRectPx(QRectF(QPointF(slap.left(), img.rectPx().bottom() - slap.height() - 2), slap.size()));
}

// The avatar at a clear place, at its size or, on a table crowded round
// it, smaller (down to half); true when it found one.
bool placeAvatarClear(FrmGrisk& f, const std::vector<QRectF>& obstacles) {
    // In its column first at every size, then elsewhere on the table.
    for (bool anywhere : {false, true}) {
        for (double part : {1.0, 0.8, 0.65, 0.5}) {
            sizeAvatar(f, part);
            if (const std::optional<QPointF> at = clearAvatarPlace(f, obstacles, anywhere)) {
                moveAvatar(f, *at);
                return true;
            }
        }
    }
    sizeAvatar(f, 1.0);
    return false;
}

// The avatar has a place of its own: clear of everything it keeps clear
// of and of the stock.
bool avatarHasItsPlace(FrmGrisk& f) {
    std::vector<QRectF> obstacles = avatarObstacles(f);
    obstacles.push_back(stockFootprint(f));
    return clear(f.ImgAvatar.rectPx(), obstacles, windowRect(f));
}

// What a line of text stays clear of whatever else it crosses: the piles,
// the hold-row frames, the names, the stock, the Deal button and the
// avatar (where it has a place of its own).
std::vector<QRectF> pileObstacles(FrmGrisk& f) {
    std::vector<QRectF> obstacles = tableRects(f, 1, false, true);
    for (const vb::Control* c : {&f.Label1, &f.ImgTurn2, &f.ImgTurn1, &f.cmdDeal}) obstacles.push_back(c->rectPx());
    if (avatarHasItsPlace(f)) obstacles.push_back(f.ImgAvatar.rectPx());
    return obstacles;
}

// Everything a line of text must stay clear of: those and the centre's
// own texts (the board is added where it counts).
std::vector<QRectF> textObstacles(FrmGrisk& f) {
    std::vector<QRectF> obstacles = pileObstacles(f);
    for (const QRectF& r : centreLabels(f)) obstacles.push_back(r);
    return obstacles;
}

// Moves a line of text the least that keeps the part of its box where its
// text shows (the footprint, from its top) inside the window and clear of
// the obstacles; with no room for the whole width, the line narrows to the
// width its texts need. A line that moves keeps only its footprint.
bool keepLineClear(vb::Control& line, const QRectF& footprint, const std::vector<QRectF>& obstacles,
                   const QRectF& window, double narrowest = kNarrowTextLine * 0.75) {
    if (noScreen()) return true;
    const bool wasClear = clear(footprint, obstacles, window);
    if (!wasClear) {
        // Narrower and narrower (its texts wrap into the lines it keeps).
        for (double width : {footprint.width(), kNarrowTextLine, std::max(narrowest, kNarrowTextLine * 0.75), narrowest}) {
            QRectF wanted = footprint;
            wanted.setWidth(std::min(footprint.width(), width));
            if (const std::optional<QPointF> at = nearestClearPlace(wanted, obstacles, window)) {
                line.setRectPx(QRectF(*at, wanted.size()));
                return true;
            }
        }
    }
    // Its box ends at the table's edges.
    const QRectF box = line.rectPx();
    if (!window.contains(box) && window.intersects(box)) line.setRectPx(box.intersected(window));
    return wasClear;
}

// The centre's own texts each the least from their places that keeps them
// clear of the piles, their frames and stacks, the names, the board and
// the stock: the wild counters beside their piles, then the banner.
void keepCentreLabelsClear(FrmGrisk& f) {
    if (noScreen()) return;
    std::vector<QRectF> obstacles = tableRects(f, 1, true, true);
    for (const vb::Control* c : {&f.Label1, &f.ImgTurn2, &f.ImgTurn1}) obstacles.push_back(c->rectPx());
    for (int c = 1; c <= eng.NumCenters; ++c) {
        if (!f.LblWild.exists(c)) continue;
        vb::Control& wild = f.LblWild(c);
        moveClear({&wild}, wild.rectPx(), obstacles, windowRect(f));
        obstacles.push_back(wild.rectPx());
    }
    if (!f.Label9.exists(0)) return;
    vb::Control& banner = f.Label9(0);
    QRectF footprint = vb::TextLinesRectPx(banner, 1);
    footprint.setWidth(std::min(footprint.width(), kBannerWidth));
    moveClear({&banner}, footprint, obstacles, windowRect(f));
    // Its box ends at the table's right and bottom edges.
    const QRectF window = windowRect(f);
    QRectF box = banner.rectPx();
    if (box.right() > window.right()) box.setWidth(std::max(kBannerWidth, window.right() - box.left()));
    if (box.bottom() > window.bottom()) box.setHeight(std::max(footprint.height(), window.bottom() - box.top()));
    banner.setRectPx(box);
}

}  // namespace

void KeepAvatarClear() {
    if (noScreen()) return;
    FrmGrisk& f = frmGrisk();
    // From its designed place and size.
    sizeAvatar(f, 1.0);
    PlaceTurnImages();
    std::vector<QRectF> obstacles = avatarObstacles(f);
    obstacles.push_back(stockFootprint(f));
    if (!placeAvatarClear(f, obstacles)) moveAvatar(f, designedAvatar(f).topLeft());
}

void KeepStockClear() {
    FrmGrisk& f = frmGrisk();
    std::vector<QRectF> obstacles = stockObstacles(f);
    std::vector<QRectF> withAvatar = obstacles;
    bool roomForBoth = noScreen();
    if (!noScreen()) {
        KeepAvatarClear();
        // Where the stock leaves the avatar no place, the avatar goes as low
        // in its column as the piles and the text lines leave it (or where
        // the table has a place for it), when the stock then finds a place
        // above or beside it.
        if (!avatarHasItsPlace(f)) {
            sizeAvatar(f, 1.0);
            PlaceTurnImages();
            const std::vector<double> tops = clearAvatarTops(f, avatarObstacles(f));
            if (!tops.empty())
                putAvatar(f, tops.back());
            else
                placeAvatarClear(f, avatarObstacles(f));
        }
        withAvatar.push_back(f.ImgAvatar.rectPx());
        roomForBoth = clear(f.ImgAvatar.rectPx(), avatarObstacles(f), windowRect(f)) &&
                      nearestClearPlace(stockFootprint(f), withAvatar, windowRect(f));
        if (!roomForBoth) {
            sizeAvatar(f, 1.0);
            PlaceTurnImages();
            moveAvatar(f, designedAvatar(f).topLeft());
        }
    }
    const std::vector<vb::Control*> stock{&f.Label1, &f.ImgTurn2, &f.ImgTurn1, &f.PicCenter(0)};
    // Where no place has room for the arrows above and below the stock,
    // they go beside it.
    const std::vector<QRectF>& stockClearOf = roomForBoth ? withAvatar : obstacles;
    if (!moveClear(stock, stockFootprint(f), stockClearOf, windowRect(f))) {
        arrowsBesideStock(f);
        // Where the centre's texts leave the stock no place, it keeps clear
        // of the piles at least (the texts then keep clear of it).
        if (!moveClear(stock, stockFootprint(f), stockClearOf, windowRect(f)))
            moveClear(stock, stockFootprint(f), stockObstacles(f, true, false), windowRect(f));
    }
    // An avatar left at its designed place over a pile, a frame or a text
    // takes a clear place round the stock where it stands now.
    if (!roomForBoth && !noScreen() && !clear(f.ImgAvatar.rectPx(), avatarObstacles(f), windowRect(f))) {
        std::vector<QRectF> aroundStock = avatarObstacles(f);
        aroundStock.push_back(stockFootprint(f));
        if (!placeAvatarClear(f, aroundStock)) moveAvatar(f, designedAvatar(f).topLeft());
    }
    // The Deal button the same way, clear of the stock, the names and the
    // avatar too.
    obstacles = tableRects(f, 1, true, true);
    for (const QRectF& r : centreLabels(f)) obstacles.push_back(r);
    obstacles.push_back(stockFootprint(f));
    obstacles.push_back(f.imgMenu.rectPx());
    withAvatar = obstacles;
    withAvatar.push_back(f.ImgAvatar.rectPx());
    if (!moveClear({&f.cmdDeal}, f.cmdDeal.rectPx(), withAvatar, windowRect(f)))
        moveClear({&f.cmdDeal}, f.cmdDeal.rectPx(), obstacles, windowRect(f));
}

std::optional<QPointF> ClearPlaceFor(const QSizeF& size, const QPointF& wanted, bool clearOfTexts) {
    FrmGrisk& f = frmGrisk();
    std::vector<QRectF> obstacles = textObstacles(f);
    obstacles.push_back(f.imgCenter.rectPx());
    if (clearOfTexts)
        for (int line = 1; line <= 2; ++line)
            if (f.Label9.exists(line)) obstacles.push_back(vb::TextLinesRectPx(f.Label9(line), kTextLines));
    return nearestClearPlace(QRectF(wanted, size), obstacles, windowRect(f));
}

QRectF TableReachPx(bool placedOnWindow) {
    FrmGrisk& f = frmGrisk();
    std::vector<QRectF> parts = tableRects(f, 1, true, true);
    if (placedOnWindow)
        for (const QRectF& r : {stockFootprint(f), f.ImgAvatar.rectPx(), f.cmdDeal.rectPx(),
                                vb::TextLinesRectPx(f.Label9(1), kTextLines), vb::TextLinesRectPx(f.Label9(2), kTextLines)})
            parts.push_back(r);
    QRectF reach;
    for (const QRectF& r : parts)
        if (!Edges(r).empty) reach = reach.united(r.normalized());
    return reach;
}

namespace {

// The program's other windows that stand over the table (the chat window
// of an Internet game, the tutorial, a pile's window), in pixels of the
// table's inner area, each with a margin for a frame the desktop may draw.
std::vector<QRectF> windowsOverTable(FrmGrisk& f) {
    constexpr double kMarginPx = 4;
    const double leftTw = f.Left() + f.frameWidthTw() / 2;
    const double topTw = f.Top() + f.frameHeightTw() - f.frameWidthTw() / 2;
    std::vector<QRectF> out;
    for (const vb::Form* w : vb::forms::loaded()) {
        if (w == &f || !w->Visible() || w->Popup() || w->WindowState() == 1) continue;
        out.push_back(QRectF(screen::TwipsToPixels(w->Left() - leftTw), screen::TwipsToPixels(w->Top() - topTw),
                             screen::TwipsToPixels(w->Width()), screen::TwipsToPixels(w->Height()))
                          .adjusted(-kMarginPx, -kMarginPx, kMarginPx, kMarginPx));
    }
    return out;
}

}  // namespace

void KeepStatusNoticeClear() {
    if (FrmGriskExists() && frmGrisk().StatusMsg.Visible()) PlaceStatusNotice();
}

void PlaceStatusNotice() {
    if (noScreen()) return;
    FrmGrisk& f = frmGrisk();
    vb::Control& notice = f.StatusMsg;
    const std::vector<QRectF> windows = windowsOverTable(f);
    std::vector<QRectF> clearOfPiles = textObstacles(f);
    clearOfPiles.push_back(f.imgCenter.rectPx());
    std::vector<QRectF> clearOfTexts = clearOfPiles;
    for (int line = 1; line <= 2; ++line)
        if (f.Label9.exists(line)) clearOfTexts.push_back(vb::TextLinesRectPx(f.Label9(line), kTextLines));
    const QPointF designed(kNoticeLeft, kNoticeTop);
    // As tall as its text comes out at a width: narrower boxes take more
    // lines.
    const auto sizeAt = [&](double width) {
        notice.setRectPx(QRectF(designed, QSizeF(width, 1000)));
        const double text = vb::CaptionRectPx(notice).height();
        return QSizeF(width, std::max(kNoticeLeastHeight, std::ceil(text) + 2 * kNoticePad));
    };
    // Where the table has no room for it, it may lie over the board and the
    // centre's texts, clear of the piles, their frames, names and the stock;
    // on a table crowded all over, over anything drawn under it (it comes to
    // the front of the labels and pictures without windows), clear of the
    // piles, the buttons and the menu tab, which would cover it or hide.
    std::vector<QRectF> clearOfPilesOnly = pileObstacles(f);
    std::vector<QRectF> clearOfWindows{f.imgMenu.rectPx()};
    for (const vb::Control* c : f.paintOrder())
        if (!c->windowless() && c->shown() && c != &f.picPanel && c != &f.StatusBar1) clearOfWindows.push_back(c->rectPx());
    // Its designed font first, then smaller ones, before it lies over the
    // board; the narrowest boxes (its text on many lines) only on a table
    // crowded all over. A box too narrow for a word of its text is passed.
    // Each clear of the windows over the table too; a table those leave no
    // place has it under them at the last.
    std::vector<std::vector<QRectF>> tiers;
    for (const bool ofWindows : {true, false})
        for (const std::vector<QRectF>* tier : {&clearOfTexts, &clearOfPiles, &clearOfPilesOnly, &clearOfWindows}) {
            tiers.push_back(*tier);
            if (ofWindows) tiers.back().insert(tiers.back().end(), windows.begin(), windows.end());
        }
    const auto place = [&]() {
        const std::vector<double> widths{kNoticeWidth, 400.0, 320.0, 260.0, 200.0};
        const std::vector<double> narrow{160.0, 140.0, 120.0, 100.0};
        for (const std::vector<double>* tryWidths : {&widths, &narrow}) {
            for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
                const std::vector<QRectF>* obstacles = &tiers[tier];
                // (the last tier of each round: clear of the piles and buttons only)
                if (tryWidths == &narrow && tier % 4 != 3) continue;
                for (double font : {kNoticeFont, 10.0, 8.25}) {
                    notice.setFontSize(font);
                    for (double width : *tryWidths) {
                        const QSizeF size = sizeAt(width);
                        if (vb::CaptionRectPx(notice).width() > width - 2) continue;
                        if (const std::optional<QPointF> at =
                                nearestClearPlace(QRectF(designed, size), *obstacles, windowRect(f))) {
                            notice.setRectPx(QRectF(*at, size));
                            return;
                        }
                    }
                }
            }
        }
        // No place at all: at its designed place, inside the window.
        notice.setFontSize(kNoticeFont);
        const QRectF window = windowRect(f);
        const QSizeF size = sizeAt(std::min(kNoticeWidth, window.width()));
        notice.setRectPx(QRectF(QPointF(std::clamp(designed.x(), 0.0, window.right() - size.width()),
                                        std::clamp(designed.y(), 0.0, std::max(0.0, window.bottom() - size.height()))),
                                size));
    };
    place();
    notice.ZOrder(0);
}

namespace {

// A line shown smaller back at its size: its box, narrowed for the smaller
// text, as wide as a line of the widest width tried.
void atItsSize(vb::Control& line) {
    if (line.TextScale() < 1.0) {
        const QRectF box = line.rectPx();
        line.setRectPx(QRectF(box.topLeft(), QSizeF(std::max(box.width(), kNarrowTextLine), box.height())));
    }
    line.setTextScale(1.0);
}

// Moves a line of text the least that keeps it clear, at its size, else
// at the largest smaller size that finds such a place.
struct LinePlace {
    bool atItsSize;
    bool clear;  // at some size
};
LinePlace keepLineClearAtSomeSize(vb::Control& line, const std::vector<QRectF>& obstacles, const QRectF& window) {
    LinePlace out{keepLineClear(line, vb::TextLinesRectPx(line, kTextLines), obstacles, window), false};
    out.clear = out.atItsSize;
    for (const double part : kSmallerText) {
        if (out.clear || noScreen()) break;
        line.setTextScale(part);
        // (as wide as a line of the widest width tried, whatever an earlier
        // pass narrowed its box to)
        QRectF footprint = vb::TextLinesRectPx(line, kTextLines);
        footprint.setWidth(std::max(footprint.width(), kNarrowTextLine));
        out.clear = keepLineClear(line, footprint, obstacles, window, kNarrowTextLine * 0.75 * part);
    }
    if (!out.clear) line.setTextScale(1.0);
    return out;
}

// The message and the remark both shown smaller where the table has no
// place for the message at its size: the message at the largest size that
// leaves the remark a place too, each clear of the other, the piles, the
// names, the stock and the board. The message takes the place nearest its
// own first; where that is the only place the remark has, the remark takes
// it and the message another. False (the lines where they were) when no
// size finds places for both.
bool sharedSmallerPlaces(FrmGrisk& f, const std::vector<QRectF>& obstacles) {
    if (noScreen()) return false;
    vb::Control& message = f.Label9(1);
    vb::Control& remark = f.Label9(2);
    const QRectF window = windowRect(f);
    const QRectF messageBox = message.rectPx();
    const QRectF remarkBox = remark.rectPx();
    const auto restore = [&](vb::Control& line, const QRectF& box) {
        line.setTextScale(1.0);
        line.setRectPx(box);
    };
    const auto placeMessage = [&](double part, const std::vector<QRectF>& clearOf) {
        restore(message, messageBox);
        message.setTextScale(part);
        QRectF footprint = vb::TextLinesRectPx(message, kTextLines);
        footprint.setWidth(std::max(footprint.width(), kNarrowTextLine));
        return keepLineClear(message, footprint, clearOf, window, kNarrowTextLine * 0.75 * part);
    };
    for (const double part : kSmallerText) {
        if (placeMessage(part, obstacles)) {
            std::vector<QRectF> clearOfMessage = obstacles;
            clearOfMessage.push_back(vb::TextLinesRectPx(message, kTextLines));
            restore(remark, remarkBox);
            if (keepLineClearAtSomeSize(remark, clearOfMessage, window).clear) return true;
        }
        restore(remark, remarkBox);
        if (!keepLineClearAtSomeSize(remark, obstacles, window).clear) continue;
        std::vector<QRectF> clearOfRemark = obstacles;
        clearOfRemark.push_back(vb::TextLinesRectPx(remark, kTextLines));
        if (placeMessage(part, clearOfRemark)) return true;
    }
    restore(message, messageBox);
    restore(remark, remarkBox);
    return false;
}

}  // namespace

namespace {

bool placeTextLines() {
    FrmGrisk& f = frmGrisk();
    if (!f.Label9.exists(2)) return true;
    keepCentreLabelsClear(f);
    std::vector<QRectF> obstacles = textObstacles(f);
    // Each line is kept clear where its text shows: as many lines as its
    // longest text, from the top of its box; off the centre board, which
    // would hide it under its rim.
    vb::Control& message = f.Label9(1);
    vb::Control& remark = f.Label9(2);
    atItsSize(message);
    atItsSize(remark);
    std::vector<QRectF> withBoard = obstacles;
    withBoard.push_back(f.imgCenter.rectPx());
    bool messageClear = keepLineClear(message, vb::TextLinesRectPx(message, kTextLines), withBoard, windowRect(f));
    // A table with no place for the message at its size (three or four
    // players on a 640 by 480 screen) shows it smaller, in a place of its
    // own that leaves the remark one too.
    if (!messageClear && !noScreen()) {
        // (clear of the menu tab too, in a corner they may take then)
        std::vector<QRectF> clearOf = withBoard;
        clearOf.push_back(f.imgMenu.rectPx());
        if (sharedSmallerPlaces(f, clearOf)) {
            if (f.StatusMsg.Visible()) PlaceStatusNotice();
            return false;
        }
        // Where even that finds none, the human's rows go up as far as they
        // can, leaving the room below them to the lines, and the stock
        // keeps clear of them.
        if (raiseHumanRows(f)) {
            KeepStockClear();
            KeepTextLinesClear();
            return false;
        }
    }
    // Where the table leaves the message no other place, it may cross the
    // board's edge.
    if (!messageClear)
        messageClear = keepLineClear(message, vb::TextLinesRectPx(message, kTextLines), obstacles, windowRect(f));
    // A table too crowded for that keeps the message clear of the piles,
    // their frames, the names and the stock at least.
    if (!messageClear)
        messageClear = keepLineClear(message, vb::TextLinesRectPx(message, kTextLines), pileObstacles(f), windowRect(f));
    // (The turn messages show while a game is under way, when the Deal
    // button is hidden: at the last they may lie where it stands.)
    if (!messageClear) {
        std::vector<QRectF> piles = pileObstacles(f);
        const auto deal = std::find(piles.begin(), piles.end(), f.cmdDeal.rectPx());
        if (deal != piles.end()) piles.erase(deal);
        messageClear = keepLineClear(message, vb::TextLinesRectPx(message, kTextLines), piles, windowRect(f));
        // An avatar that took the message's last place elsewhere on the
        // table gives it back and goes to its own corner.
        const auto avatar = std::find(piles.begin(), piles.end(), f.ImgAvatar.rectPx());
        if (!messageClear && avatar != piles.end()) {
            piles.erase(avatar);
            messageClear = keepLineClear(message, vb::TextLinesRectPx(message, kTextLines), piles, windowRect(f));
            if (messageClear && f.ImgAvatar.rectPx().intersects(vb::TextLinesRectPx(message, kTextLines))) {
                sizeAvatar(f, 1.0);
                PlaceTurnImages();
                moveAvatar(f, designedAvatar(f).topLeft());
            }
        }
    }
    // The remark shows beside the message: it keeps clear of it too, and of
    // the board.
    obstacles = withBoard;
    obstacles.push_back(vb::TextLinesRectPx(message, kTextLines));
    const bool remarkAtItsSize = keepLineClearAtSomeSize(remark, obstacles, windowRect(f)).atItsSize;
    if (f.StatusMsg.Visible()) PlaceStatusNotice();
    return messageClear && remarkAtItsSize;
}

}  // namespace

bool KeepTextLinesClear() {
    const bool clear = placeTextLines();
    KeepPeekNoticeClear();
    return clear;
}

void KeepPeekNoticeClear() {
    if (noScreen() || !FrmGriskExists()) return;
    FrmGrisk& f = frmGrisk();
    vb::Control& notice = f.LabelPeek;
    std::vector<QRectF> clearOfPiles = pileObstacles(f);
    clearOfPiles.push_back(f.PicCenter(0).rectPx());
    std::vector<QRectF> clearOfBoard = clearOfPiles;
    clearOfBoard.push_back(f.imgCenter.rectPx());
    for (int c = 1; c <= eng.NumCenters; ++c)
        if (f.LblWild.exists(c)) clearOfBoard.push_back(f.LblWild(c).rectPx());
    std::vector<QRectF> clearOfLines = clearOfBoard;
    for (int line = 1; line <= 2; ++line)
        if (f.Label9.exists(line)) clearOfLines.push_back(vb::TextLinesRectPx(f.Label9(line), kTextLines));
    std::vector<QRectF> clearOfAll = clearOfLines;
    for (const QRectF& r : centreLabels(f)) clearOfAll.push_back(r);

    // Its two lines of text at a part of its size, from the top of its box,
    // in its box or a narrower one (each notice still on two lines): at the
    // nearest place clear of the obstacles; false when none is.
    notice.setTextScale(1.0);
    const double boxWidth = notice.rectPx().width();
    const auto placeClear = [&](const std::vector<QRectF>& obstacles, double part) {
        notice.setTextScale(part);
        const QRectF lines = vb::TextLinesRectPx(notice, kNoticeLines);
        const double least = std::ceil(vb::TextLineWidthPx(notice, QString(kNoticeLeastLetters, QLatin1Char('X'))));
        for (double width = std::max(boxWidth, least); width >= least;
             width = std::min(width - kNoticeStep, std::floor(width / kNoticeStep) * kNoticeStep)) {
            const QRectF footprint(lines.topLeft(), QSizeF(width, lines.height()));
            if (const std::optional<QPointF> at = nearestClearPlace(footprint, obstacles, windowRect(f))) {
                notice.setRectPx(QRectF(*at, QSizeF(width, notice.rectPx().height())));
                return true;
            }
        }
        notice.setTextScale(1.0);
        return false;
    };
    // Clear of every text where the table has room; else where the banner
    // shows for a moment (a pile cleared, a reshuffle); else smaller; then
    // over the message and remark lines, then over the board, rather than
    // under a pile.
    for (const std::vector<QRectF>* obstacles : {&clearOfAll, &clearOfLines})
        if (placeClear(*obstacles, 1.0)) return;
    for (const std::vector<QRectF>* obstacles : {&clearOfAll, &clearOfLines})
        for (const double part : kSmallerText)
            if (placeClear(*obstacles, part)) return;
    for (const std::vector<QRectF>* obstacles : {&clearOfBoard, &clearOfPiles})
        if (placeClear(*obstacles, 1.0)) return;
}

}  // namespace grisk
