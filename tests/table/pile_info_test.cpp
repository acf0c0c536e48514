// The pile-information window: the cards hidden under a pile's top, at most
// ten, the one right under the top first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "engine/state.h"
#include "table/card_drag.h"
#include "engine/play_fixture.h"
#include "layout_fixture.h"
#include "records/state.h"
#include "shell/state.h"
#include "platform/formwindow.h"
#include "platform/twips.h"
#include "table/pile_info.h"

namespace {

using grisk::eng;
using grisk::tbl;

// Every test starts from a two-player table, and TearDown releases the window so the next test
// builds a fresh one.
class PileInfoTest : public grisk_test::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        buildTable(2, 3);
    }
    void TearDown() override {
        grisk::ReleaseFrmHold();
        LayoutTest::TearDown();
    }
    // Text drawn on picture i of the window, read left to right from 1 to 10.
    QString shown(int i) { return grisk::frmHold().Picture8(i).Drawn(); }
    // The human's first hold pile in the window, shown at the place remembered.
    static void openAt(int left, int top) {
        grisk::recs.HoldLeft = left;
        grisk::recs.HoldTop = top;
        eng.InfoPile = 7;
        grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
        grisk::frmHold().Show();
    }
    // The text expected for card n, reduced to a face in 1..52 and drawn small.
    static QString face(int n) { return QString("face %1 small").arg((n - 1) % 52 + 1); }
};

TEST_F(PileInfoTest, AHumansHoldPileShowsTheTenCardsNearestItsTop) {
    // Cards 1..14 go on pile 2 of the human's holds, bottom first, so card 14 lies on top.
    for (int d = 1; d <= 14; ++d) {
        eng.PlayerHold(0, 2, d) = d;
        eng.PlayerHold(1, 2, d) = d;
    }
    eng.PlayerHoldCount(2) = 14;
    eng.InfoPile = 8;
    eng.InfoHold = 0;
    grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    // The human's count is reported whole, 14, not less one for the top.
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Your Hold Cards Hidden: 14 ");
    // Pictures 1..10 show cards 14 down to 5; the four deepest cards are not shown.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(shown(i), face(15 - i)) << i;
    // The window records 1 and the pile number 8 in InfoSel for the shown pile.
    EXPECT_EQ(tbl.InfoSel(1), 1);
    EXPECT_EQ(tbl.InfoSel(2), 8);
}

TEST_F(PileInfoTest, AnEmptyPileOrAPileOfOneShowsNothing) {
    eng.InfoPile = 7;
    grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Your Hold Cards Hidden: 0 ");
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(shown(i).startsWith("empty")) << i;
}

TEST_F(PileInfoTest, AnotherSeatsHoldPileCountsItsTopAndUsesItsLiveCardsOnItsTurn) {
    eng.Player2.Name = "Grisk";
    for (int d = 1; d <= 3; ++d) {
        eng.Player2.Hold(0, 1, d) = 20 + d;
        eng.OppHold(0, 1, d) = 30 + d;
    }
    // Both the record and the live tables hold 3 cards; with Pturn 1 it is not seat 2's turn, so
    // the record's cards 21..23 are the ones used.
    eng.Player2.HoldTable(1, 1) = 3;
    eng.OppHoldTable(1, 1) = 3;
    eng.InfoPile = 7;
    eng.Pturn = 1;
    grisk::ShowPileInfo(eng.Player2, 2);
    EXPECT_TRUE(grisk::PileInfoShown());
    // ShowPileInfo marks the window as showing another seat's hold.
    EXPECT_EQ(eng.InfoHold, 1);
    // A seat's count includes its top, so 3 cards give 2 hidden: 22 then 21.
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Grisk's Hold Cards Hidden: 2 ");
    EXPECT_EQ(shown(1), face(22));
    EXPECT_EQ(shown(2), face(21));
    EXPECT_TRUE(shown(3).startsWith("empty"));
}

// Seat 2's turn, reached by a real discard of the human's: a right press on
// the hold pile the seat has just discarded onto shows the pile as it now
// is, before the seat's record has been brought up to date.
class PileInfoDuringATurnTest : public grisk_test::PlayTest {
protected:
    void TearDown() override {
        grisk::ReleaseFrmHold();
        PlayTest::TearDown();
    }
};

TEST_F(PileInfoDuringATurnTest, TheSeatOnTurnShowsItsLivePiles) {
    table(2, 3);
    humanToMove();
    using grisk_test::Card;
    // Each of seat 2's four hold piles starts with three cards.
    for (int p = 1; p <= 4; ++p) setSeatHold(2, p, {Card(3, p), Card(5, p), Card(7, p)});
    int pile = 0;
    QString caption;
    const bool ran = duringTurnOf(
        2,
        [&] {
            // The pile that reached four cards in the live table is the one the seat just
            // discarded onto.
            for (int p = 1; p <= 4; ++p)
                if (eng.OppHoldTable(p, 1) == 4) pile = p;
            // Button 2 is the right press; the seat's hold pictures are numbered pile + 6.
            grisk::SeatPile_MouseDown(f().Picture1, pile + 6, 2);
            caption = grisk::PileInfoShown() ? grisk::frmHold().lblHold.Caption() : QString();
        },
        [] {
            // The discard has landed; the record still counts three.
            for (int p = 1; p <= 4; ++p)
                if (eng.OppHoldTable(p, 1) == 4 && eng.Player2.HoldTable(p, 1) == 3) return true;
            return false;
        });
    ASSERT_TRUE(ran);
    // 3 hidden shows the live count of 4 was used, not the record's 3.
    EXPECT_EQ(caption, " Grisk's Hold Cards Hidden: 3 ");
    EXPECT_EQ(eng.InfoPile, pile + 6);
}

TEST_F(PileInfoTest, AnotherSeatsPayOffPileIsOnlyCountedDuringAGame) {
    eng.Player2.Name = "Grisk";
    // The record holds 7 pay-off cards, 41..47, while the working counts differ, so the label
    // shows which one is read.
    eng.Player2.RecSideCount = 7;
    for (int i = 1; i <= 7; ++i) eng.Player2.Side(0, i) = 40 + i;
    eng.SideCount = 5;
    eng.OppSideCount = 7;
    eng.InfoPile = 1;
    eng.Pturn = 1;
    grisk::ShowPileInfo(eng.Player2, 2);
    // Outside developer mode only the label counts the pile; the window stays closed.
    EXPECT_EQ(f().Label9(1).Caption(), "Grisk SIDE :  7");
    EXPECT_FALSE(grisk::PileInfoShown());

    grisk::eng.DeveloperMode = true;
    grisk::ShowPileInfo(eng.Player2, 2);
    ASSERT_TRUE(grisk::PileInfoShown());
    // With developer mode on, the window opens, 6 hidden under the top card 47, the first shown
    // being 46.
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Side Cards Hidden: 6 ");
    EXPECT_EQ(shown(1), face(46));
    // No selection is recorded for a pay-off pile.
    EXPECT_EQ(tbl.InfoSel(1), 0);
    EXPECT_EQ(tbl.InfoSel(2), 0);
}

TEST_F(PileInfoTest, TheStockIsShownFromItsTop) {
    eng.StockCount = 3;
    for (int i = 1; i <= 3; ++i) eng.Deck(0, i) = 50 + i;
    eng.InfoPile = 0;
    // The stock is passed with Used as its count argument; StockCount, 3, is what the caption
    // shows.
    grisk::HoldInfo(eng.Deck, eng.Used, 0, QString());
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Stock Cards Hidden: 3 ");
    // Card 53 sits at index StockCount and comes first; the stock's count includes no top to leave
    // out.
    EXPECT_EQ(shown(1), face(53));
    EXPECT_EQ(shown(3), face(51));
}

TEST_F(PileInfoTest, TheUsersCloseOnlyHidesTheWindowAtItsRememberedPlace) {
    openAt(1500, 2400);
    // The close hides the window but keeps it loaded.
    grisk::frmHold().windowClosed();
    EXPECT_TRUE(grisk::frmHold().isLoaded());
    EXPECT_FALSE(grisk::frmHold().Visible());
    grisk::frmHold().setLeft(3000);
    // A click on the label stores the window's current left in HoldLeft.
    grisk::frmHold().Click(grisk::frmHold().lblHold);
    EXPECT_EQ(grisk::recs.HoldLeft, 3000);
    // Reopening puts the window where it was last left, at 3000 and 2400.
    grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    EXPECT_EQ(grisk::frmHold().Left(), 3000);
    EXPECT_EQ(grisk::frmHold().Top(), 2400);
}

struct CountCase {
    const char* pile;
    int infoPile;
    // Bottom-first count of cards on the pile; how many are hidden depends on the kind of pile.
    int count;  // PlayerHoldCount, HoldTable(p, 1), the pay-off count or StockCount
    const char* caption;
    int shown;  // pictures that show a face
};

// Fills the pile of the case with cards 101, 102, ... bottom first and asks
// the window for it.
void showPile(const CountCase& c) {
    // Each kind of pile is chosen by the text in pile; any unknown text falls to the stock.
    eng.InfoPile = c.infoPile;
    const QString pile = c.pile;
    if (pile == "your hold") {
        eng.InfoHold = 0;
        for (int d = 1; d <= c.count; ++d) eng.PlayerHold(0, 1, d) = 100 + d;
        eng.PlayerHoldCount(1) = c.count;
        grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    } else if (pile == "seat hold") {
        eng.InfoHold = 1;
        for (int d = 1; d <= c.count; ++d) eng.OppHold(0, 1, d) = 100 + d;
        eng.OppHoldTable(1, 1) = c.count;
        grisk::HoldInfo(eng.OppHold, eng.OppHoldTable, 0, "Varnok");
    } else if (pile == "pay-off") {
        for (int d = 1; d <= c.count; ++d) eng.PlayerSide(0, d) = 100 + d;
        // A pay-off pile passes its count directly as the third argument and its own array in
        // place of a count table.
        grisk::HoldInfo(eng.PlayerSide, eng.PlayerSide, c.count, QString());
    } else {
        for (int d = 1; d <= c.count; ++d) eng.Deck(0, d) = 100 + d;
        eng.StockCount = c.count;
        grisk::HoldInfo(eng.Deck, eng.Used, 0, QString());
    }
}

TEST_F(PileInfoTest, TheHiddenCardsOfEachKindOfPile) {
    // Human holds and the stock report the whole count; a seat's hold and the pay-off pile leave
    // out the top, so 1 card gives 0 and 12 give 11; at most ten pictures show a face.
    const CountCase cases[] = {
        {"your hold", 7, 0, " Your Hold Cards Hidden: 0 ", 0},
        {"your hold", 7, 1, " Your Hold Cards Hidden: 1 ", 1},   // the human's count is under the top
        {"your hold", 7, 10, " Your Hold Cards Hidden: 10 ", 10},
        {"your hold", 7, 30, " Your Hold Cards Hidden: 30 ", 10},
        {"seat hold", 7, 0, " Varnok's Hold Cards Hidden: 0 ", 0},
        {"seat hold", 7, 1, " Varnok's Hold Cards Hidden: 0 ", 0},  // a seat counts its top
        {"seat hold", 7, 11, " Varnok's Hold Cards Hidden: 10 ", 10},
        {"seat hold", 7, 12, " Varnok's Hold Cards Hidden: 11 ", 10},
        {"pay-off", 1, 0, " Side Cards Hidden: 0 ", 0},
        {"pay-off", 1, 1, " Side Cards Hidden: 0 ", 0},
        {"pay-off", 1, 26, " Side Cards Hidden: 25 ", 10},
        {"stock", 0, 0, " Stock Cards Hidden: 0 ", 0},
        {"stock", 0, 11, " Stock Cards Hidden: 11 ", 10},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(std::string(c.pile) + " of " + std::to_string(c.count));
        showPile(c);
        EXPECT_EQ(grisk::frmHold().lblHold.Caption(), c.caption);
        // The card right under the top first, the deepest shown at the right.
        const int under = c.pile == std::string("your hold") || c.pile == std::string("stock") ? c.count
                                                                                              : c.count - 1;
        for (int i = 1; i <= 10; ++i) {
            if (i <= c.shown)
                EXPECT_EQ(shown(i), face(100 + under - i + 1)) << i;
            else
                EXPECT_TRUE(shown(i).startsWith("empty")) << i;
        }
    }
}

TEST_F(PileInfoTest, AHandSlotShowsNothing) {
    // InfoPile 3 is a hand place, not a pile, so the caption keeps its old text and every picture
    // is empty.
    eng.InfoPile = 3;
    grisk::frmHold().lblHold.setCaption("before");
    grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), "before");
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(shown(i).startsWith("empty")) << i;
}

TEST_F(PileInfoTest, TheWindowFloatsWithoutAFrameAndItsCardsOverlap) {
    grisk::FrmHold& w = grisk::frmHold();
    EXPECT_TRUE(w.StayOnTop());
    EXPECT_TRUE(w.Borderless());
    // Cards are 59 by 80 pixels, converted to twips for the checks.
    const double cardW = screen::PixelsToTwips(59);
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(w.Picture8.exists(i));
        EXPECT_TRUE(w.Picture8(i).Visible());
        EXPECT_EQ(w.Picture8(i).widthTw(), cardW);
        EXPECT_EQ(w.Picture8(i).heightTw(), screen::PixelsToTwips(80));
        if (i > 1) {
            // Each card starts 60 twips before the previous one ends, so the ten overlap.
            EXPECT_EQ(w.Picture8(i).leftTw(), w.Picture8(i - 1).leftTw() + cardW - 60) << i;
        }
    }
    // The window ends 100 twips past the tenth card, and exit button 0 ends 70 twips inside that
    // edge, with button 1 right beside it on the left.
    EXPECT_EQ(w.Width(), w.Picture8(10).leftTw() + cardW + 100);
    EXPECT_EQ(w.cmdExit(0).leftTw() + w.cmdExit(0).widthTw(), w.Width() - 70);
    EXPECT_EQ(w.cmdExit(1).leftTw(), w.cmdExit(0).leftTw() - w.cmdExit(0).widthTw());

    // Unloaded by the table reset, it comes back as designed at its next use.
    ASSERT_TRUE(w.Unload(1));
    EXPECT_FALSE(w.StayOnTop() && w.isLoaded());
    eng.InfoPile = 7;
    grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    EXPECT_TRUE(grisk::frmHold().isLoaded());
    EXPECT_TRUE(grisk::frmHold().StayOnTop());
    EXPECT_EQ(grisk::frmHold().Picture8.Count(), 10);
}

TEST_F(PileInfoTest, WithLargeFontsItsLettersShrinkAndTheTableKeepsItsSpacing) {
    const double normalFont = grisk::frmHold().lblHold.FontSize();
    const double normalWidth = grisk::frmHold().Width();
    // Released first so the next frmHold() builds the window with large fonts on.
    grisk::ReleaseFrmHold();
    eng.LargeFonts = true;
    tbl.CardSpacing = 82;
    grisk::FrmHold& w = grisk::frmHold();
    // Only the label's font shrinks, to 0.8 of normal; card sizes and the table's CardSpacing of
    // 82 stay as they were.
    EXPECT_NEAR(w.lblHold.FontSize(), normalFont * 0.8, 1e-6);
    EXPECT_EQ(w.Picture8(1).widthTw(), screen::PixelsToTwips(59)) << "the cards keep their size";
    EXPECT_EQ(w.Width(), w.Picture8(10).leftTw() + screen::PixelsToTwips(59) + 100)
        << "and the window fits them";
    EXPECT_GT(w.Width(), normalWidth * 0.95);
    EXPECT_EQ(tbl.CardSpacing, 82);
}

TEST_F(PileInfoTest, OnlyTheUsersOwnCloseIsTurnedIntoHiding) {
    const struct {
        int mode;
        bool stays;
    } cases[] = {
        {vb::vbFormControlMenu, true},
        {vb::vbFormCode, false},
        {vb::vbAppWindows, false},  // the desktop session ends
        {vb::vbAppTaskManager, false},
    };
    // Unload returns whether the window unloaded: only the control-menu close keeps it loaded but
    // hidden, and in every case the window no longer counts as shown.
    for (const auto& c : cases) {
        grisk::FrmHold& w = grisk::frmHold();
        w.Show();
        const bool unloaded = w.Unload(c.mode);
        EXPECT_EQ(unloaded, !c.stays) << c.mode;
        EXPECT_EQ(w.isLoaded(), c.stays) << c.mode;
        EXPECT_FALSE(grisk::PileInfoShown()) << c.mode;
    }
}

TEST_F(PileInfoTest, ASeatsPileIsFilledAgainOnlyWhenItIsThePileOnShow) {
    eng.Player2.Name = "Grisk";
    // Pturn 2 is seat 2's own turn, so its live OppHold pile 2 is shown: 3 cards, 2 hidden.
    eng.Pturn = 2;
    eng.InfoPile = 8;
    for (int d = 1; d <= 3; ++d) eng.OppHold(0, 2, d) = 20 + d;
    eng.OppHoldTable(2, 1) = 3;
    grisk::ShowPileInfo(eng.Player2, 2);
    ASSERT_EQ(grisk::frmHold().lblHold.Caption(), " Grisk's Hold Cards Hidden: 2 ");

    // The seat discards a fourth card onto that pile.
    eng.OppHold(0, 2, 4) = 24;
    eng.OppHoldTable(2, 1) = 4;
    const struct {
        int pturn, infoPile;
        const char* caption;
    } cases[] = {
        {3, 8, " Grisk's Hold Cards Hidden: 2 "},  // another seat moves
        {2, 9, " Grisk's Hold Cards Hidden: 2 "},  // another pile changes
        {2, 8, " Grisk's Hold Cards Hidden: 3 "},
    };
    // RefreshPileInfo fills the window again only when seat 2 is moving and InfoPile still names
    // pile 8; otherwise the old caption stays.
    for (const auto& c : cases) {
        eng.Pturn = c.pturn;
        eng.InfoPile = c.infoPile;
        grisk::RefreshPileInfo("Grisk");
        EXPECT_EQ(grisk::frmHold().lblHold.Caption(), c.caption) << c.pturn << "," << c.infoPile;
        EXPECT_TRUE(grisk::PileInfoShown());
    }
    // After the refill, card 23, now right under the top 24, comes first.
    EXPECT_EQ(shown(1), face(23));
}

// The real window on the (offscreen) screen, moved by its body.
class PileInfoWindowTest : public PileInfoTest {
protected:
    void SetUp() override {
        PileInfoTest::SetUp();
        // Makes the window a real widget on the screen, so mouse drags can move it.
        vb::forms::setScreenWindows(true);
    }
    void TearDown() override {
        grisk::ReleaseFrmHold();
        vb::forms::setScreenWindows(false);
        PileInfoTest::TearDown();
    }
};

TEST_F(PileInfoWindowTest, DraggedByItsBodyItMovesAndRemembersWhereItWasLeft) {
    openAt(1500, 1500);
    QWidget* w = grisk::frmHold().window();
    ASSERT_TRUE(w);
    // Lets the shown window settle before its starting position is read.
    QCoreApplication::processEvents();
    const QPoint start = w->pos();

    // The right button moves nothing; a left drag on a card picture or on
    // the window's own body moves it with the mouse.
    const QPoint onCard(screen::TwipsToPixels(grisk::frmHold().Picture8(3).leftTw()) + 30, 60);
    grisk_test::DragInWindow(w, onCard, QPoint(40, 30), Qt::RightButton);
    EXPECT_EQ(w->pos(), start);
    grisk_test::DragInWindow(w, onCard, QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(w->pos(), start + QPoint(40, 30));
    // The new position is stored in twips in HoldLeft and HoldTop.
    EXPECT_EQ(grisk::recs.HoldLeft, screen::PixelsToTwips(start.x() + 40));
    EXPECT_EQ(grisk::recs.HoldTop, screen::PixelsToTwips(start.y() + 30));

    const QPoint onBody(3, w->height() - 3);
    grisk_test::DragInWindow(w, onBody, QPoint(-20, 10), Qt::LeftButton);
    // The two left drags add up: (40, 30) plus (-20, 10) puts it 20 right and 40 down from the
    // start.
    EXPECT_EQ(w->pos(), start + QPoint(20, 40));
    EXPECT_EQ(grisk::recs.HoldLeft, screen::PixelsToTwips(start.x() + 20));
}

}  // namespace
