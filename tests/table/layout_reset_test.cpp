// The table reset before a deal, the order the piles lie in, and
// rebuilding the table for another number of players or centre piles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "layout_fixture.h"
#include "engine/display.h"
#include "opponent/state.h"
#include "records/state.h"
#include "table/card_drag.h"
#include "table/menu_strip.h"
#include "table/peek.h"

namespace {

using grisk::cmd;
using grisk::eng;
using grisk::opp;
using grisk::recs;
using grisk::tbl;

// Adds fillTable to the layout fixture; each test calls buildTable first, since fillTable reads
// the centre count and the pile pictures that the layout makes.
class ResetTest : public grisk_test::LayoutTest {
protected:
    // Cards everywhere: slots, hold piles with cards under the top, centre
    // piles, stack shapes and best runs.
    void fillTable() {
        // Fills slots 1..10 of rows 0 and 1 for every seat. Computer seats get 21..30 in row 0,
        // and row 1 is kept in 1..13 by the modulo: s=1 gives 20%13+1 = 8, and s=10 gives 29%13+1
        // = 4.
        for (int s = 1; s <= 10; ++s) {
            eng.PlayerSlots(0, s) = s;
            eng.PlayerSlots(1, s) = s;
            for (grisk::PlayerRecord* rec : {&eng.Player2, &eng.Player3, &eng.Player4}) {
                rec->Slots(0, s) = 20 + s;
                rec->Slots(1, s) = (20 + s - 1) % 13 + 1;
            }
        }
        // Sets two cards in each hold pile, plus a card under the top of Player2's hold table, so
        // the reset has something to clear beneath the top card.
        for (int p = 1; p <= 4; ++p) {
            eng.PlayerHoldCount(p) = 2;
            eng.Player2.HoldTable(p, 1) = 3;
        }
        // Loops only to NumCenters, so it puts one card in each centre pile that buildTable made.
        for (int c = 1; c <= eng.NumCenters; ++c) {
            eng.CenterCount(c) = 1;
            eng.CenterPile(0, c, 1) = 13;
            eng.CenterPile(1, c, 1) = 13;
        }
        // Sets every cell of rows 0..5 and columns 0..5 to 9, so the tests can tell which rows a
        // reset clears and which it leaves.
        for (int r = 0; r <= 5; ++r)
            for (int col = 0; col <= 5; ++col) recs.BestRun(r, col) = 9;
        // Gives the four side-shape fields distinct values. The reset test then expects SideShape
        // to stay 6 and OppSideShape to take Player2's 31.
        eng.OppSideShape = 0;
        eng.SideShape = 6;
        eng.Player2.RecSideShape = 31;
        eng.Player3.RecSideShape = 56;
        eng.Player4.RecSideShape = 81;
        // Makes the stack shapes visible, so the check that the reset hides all 100 of them means
        // something.
        grisk::ShowStackShapes(true);
        grisk::RedrawTable();
        f().ImgHold.setVisible(true);
        f().cmdDeal.setVisible(true);
        f().Timer1.Enabled = true;
        for (int s = 1; s <= 10; ++s) f().Picture7(s).setEnabled(true);
    }
};

// A full four-player, four-centre table is filled, then reset. The test checks the counts, the
// array sizes, the pictures, the run records and the status panel together.
TEST_F(ResetTest, ResetEmptiesEveryPileAndPicture) {
    buildTable(4, 4);
    fillTable();
    // Checks that the wild label shows before the reset, so its hidden state afterwards is the
    // reset's doing.
    ASSERT_TRUE(f().LblWild(2).Visible());
    eng.SideOption = 19;
    // 208 is 52 cards times four players; the Deck and Used arrays must be sized to it after the
    // reset.
    eng.TotalCards = 208;

    grisk::ResetTableDisplay();

    EXPECT_EQ(eng.SideShape, 6);
    // OppSideShape was set to 0 by fillTable, so a value of 31 shows the reset took it from
    // Player2.RecSideShape.
    EXPECT_EQ(eng.OppSideShape, 31);
    EXPECT_EQ(eng.CenterCount.ubound(), 4);
    EXPECT_EQ(eng.CenterPile.ubound(2), 4);
    EXPECT_EQ(eng.Deck.ubound(2), 208);
    EXPECT_EQ(eng.Used.ubound(2), 208);
    // Index 0 is included, so the reset clears the whole centre-count array and not only piles
    // 1..4.
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(eng.CenterCount(c), 0);
    for (int s = 0; s <= 10; ++s) {
        EXPECT_EQ(eng.PlayerSlots(0, s), 0);
        EXPECT_EQ(eng.Player2.Slots(0, s), 0);
        EXPECT_EQ(eng.Player4.Slots(0, s), 0);
    }
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(eng.PlayerHoldCount(p), 0);

    // Hand slots 1..6 hide, while hold slots 7..10 stay visible and show an empty-pile picture.
    for (int seat = 1; seat <= 4; ++seat) {
        vb::ControlArray& pile = f().seatPictures(seat);
        for (int s = 1; s <= 6; ++s) EXPECT_FALSE(pile(s).Visible()) << "seat " << seat << " slot " << s;
        for (int s = 7; s <= 10; ++s) {
            EXPECT_TRUE(pile(s).Visible()) << "seat " << seat << " slot " << s;
            EXPECT_TRUE(pile(s).Drawn().startsWith("empty")) << "seat " << seat << " slot " << s;
        }
    }
    for (int s = 1; s <= 10; ++s) EXPECT_FALSE(f().Picture7(s).Enabled());
    // Sixteen outlines are four hold piles for each of four seats.
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(f().StackHold(i).Visible()) << "outline " << i;
    for (int i = 1; i <= 100; ++i) EXPECT_FALSE(f().Stack(i).Visible()) << "shape " << i;
    for (int c = 1; c <= 4; ++c) {
        EXPECT_TRUE(f().PicCenter(c).Drawn().startsWith("empty")) << "centre " << c;
        // Each centre pile shows the picture EmptyPilePicture(true) returns, on a fixed back
        // colour.
        EXPECT_EQ(f().PicCenter(c).Picture(), grisk::EmptyPilePicture(true));
        EXPECT_EQ(f().PicCenter(c).BackColor(), 0x80C0FF);
        EXPECT_FALSE(f().LblWild(c).Visible());
    }
    // The stock picture and its label stay visible through the reset.
    EXPECT_TRUE(f().PicCenter(0).Visible());
    EXPECT_TRUE(f().Label1.Visible());
    EXPECT_FALSE(f().ImgHold.Visible());
    EXPECT_FALSE(f().cmdDeal.Visible());
    EXPECT_FALSE(f().Timer1.Enabled);
    // Only rows 1..4 of column 2 are cleared; rows 0 and 5 keep the 9 that fillTable wrote.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(recs.BestRun(r, 2), 0) << "row " << r;
    EXPECT_EQ(recs.BestRun(0, 2), 9);
    EXPECT_EQ(recs.BestRun(5, 2), 9);
    EXPECT_EQ(f().StatusBar1.Panels(4).Text, "Wild:  0/ 0");
}

// A card a computer seat played from the middle of its hand went to the
// front to fly; the next game's hands fan again from the first card to the
// last (the middle card drawn over the later ones, else).
TEST_F(ResetTest, TheNextDealFansEveryHandFromItsFirstCardToItsLast) {
    // Raises slot 4 of each computer seat, as a card played from mid-hand does, so the reset has
    // to restore the fan order.
    buildTable(4, 4);
    fillTable();
    for (grisk::PileRow row : {grisk::PileRow::Seat2, grisk::PileRow::Seat3, grisk::PileRow::Seat4})
        grisk::TheDisplay().RaisePile(row, 4);

    grisk::ResetTableDisplay();

    const std::vector<vb::Control*> order = f().paintOrder();
    // place gives a control's index in the paint order; a smaller index is painted first and so
    // lies under a larger one.
    const auto place = [&](const vb::Control& c) { return std::find(order.begin(), order.end(), &c) - order.begin(); };
    for (int seat = 1; seat <= 4; ++seat) {
        vb::ControlArray& pile = f().seatPictures(seat);
        // Compares each slot with the next, from 2 to 6, so a raised slot 4 painted after slot 5
        // would fail here.
        for (int s = 2; s < 6; ++s)
            EXPECT_LT(place(pile(s)), place(pile(s + 1))) << "seat " << seat << ": slot " << s << " over slot " << s + 1;
    }
}

// Four players on a 640 by 480 screen: an opponent's hold piles lie closer
// than a card's width. A card shows whole beside an empty pile, whichever
// was drawn last; two cards lie from the first pile to the last.
TEST_F(ResetTest, AnOpponentsHoldCardLiesOverTheEmptyPilesBesideIt) {
    // 9600 twips is the 640-pixel-wide case, where seat 2's hold piles are closer together than a
    // card is wide.
    buildTable(4, 4, 0, 9600);
    grisk::ResetTableDisplay();  // a new game: every hold pile empty
    vb::ControlArray& hold = f().seatPictures(2);
    // Asserts that the piles overlap; without an overlap the paint order checks below would prove
    // nothing.
    ASSERT_GT(grisk_test::pixelRect(hold(7)).right(), grisk_test::pixelRect(hold(8)).left())
        << "the piles overlap";
    // Fetches a fresh paint order on each call, since every DrawCard can change it. over(a, b)
    // holds when a is painted after b.
    const auto over = [&](const vb::Control& a, const vb::Control& b) {
        const std::vector<vb::Control*> order = f().paintOrder();
        return std::find(order.begin(), order.end(), &a) > std::find(order.begin(), order.end(), &b);
    };
    grisk::Display& table = grisk::TheDisplay();
    table.DrawCard(grisk::PileRow::Seat2, 7, 5, 0);  // a discard onto the first pile
    EXPECT_TRUE(over(hold(7), hold(8)));
    // Emptying a pile to the right must not lift it over the card on slot 7.
    table.DrawCard(grisk::PileRow::Seat2, 9, 0, grisk::kEmptyMark);  // a pile played empty after it
    EXPECT_TRUE(over(hold(7), hold(8)));
    table.DrawCard(grisk::PileRow::Seat2, 8, 0, grisk::kEmptyMark);
    EXPECT_TRUE(over(hold(7), hold(8)));
    // Once slot 8 holds a card, it must lie over both neighbours. Emptying slot 7 afterwards must
    // not bring that slot back over it.
    table.DrawCard(grisk::PileRow::Seat2, 8, 6, 0);  // the next pile takes a card
    EXPECT_TRUE(over(hold(8), hold(7)));
    EXPECT_TRUE(over(hold(8), hold(9)));
    table.DrawCard(grisk::PileRow::Seat2, 7, 0, grisk::kEmptyMark);
    EXPECT_TRUE(over(hold(8), hold(7)));
}

// The menu strip out (the mouse at the top edge) and the status bar stay
// in front of the table's cards, whatever brings a card up: a computer seat
// laying its hand in order before its discard, a hold pile drawn, the other
// hands turned up, the table reset for a deal, a card dealt, a press on
// another seat's pile.
TEST_F(ResetTest, TheMenuStripAndTheStatusBarStayInFrontOfEveryCard) {
    // The strip is brought out once. Each step below then runs in turn on the same table, so every
    // step acts on what the earlier steps left.
    buildTable(4, 4, 0, 9600);
    fillTable();
    grisk::imgMenu_MouseMove();
    ASSERT_TRUE(f().picPanel.Visible());
    grisk::Display& table = grisk::TheDisplay();
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"a computer's hand laid in order",
         [&] {
             for (int s = 2; s <= 6; ++s) table.RaisePile(grisk::PileRow::Seat3, s);
         }},
        {"a hold pile drawn", [&] { table.DrawCard(grisk::PileRow::Seat2, 8, 5, 0); }},
        {"the other hands turned up",
         [] {
             // Peeking is set before ShowPeek so that the other hands are turned up.
             eng.Peeking = true;
             grisk::ShowPeek();
         }},
        {"the table reset", [] { grisk::ResetTableDisplay(); }},
        {"a card dealt",
         [&] {
             // A deal shows the flying card at the stock, moves it to seat 4 slot 3, and then
             // draws it there.
             table.ShowFlyingCardAtStock();
             table.AnimateCardMove(grisk::PileRow::Seat2, 0, grisk::PileRow::Seat4, 3);
             table.DrawCard(grisk::PileRow::Seat4, 3, 0, 1);
         }},
        {"a press on a pile", [&] { grisk::SeatPile_MouseDown(f().Picture2, 4, 1); }},
    };
    for (const auto& step : steps) {
        step.act();
        // Takes the order again after every step, because each step may raise piles.
        const std::vector<vb::Control*> order = f().paintOrder();
        const auto place = [&](const vb::Control& c) { return std::find(order.begin(), order.end(), &c) - order.begin(); };
        for (const vb::Control* front : {&f().picPanel, &f().StatusBar1})
            for (int seat = 1; seat <= 4; ++seat)
                for (int i = 0; i <= 10; ++i) {
                    vb::ControlArray& piles = f().seatPictures(seat);
                    // Skips indexes that do not exist, piles that are hidden, and piles that do
                    // not reach under the strip or the bar; only overlapping piles must paint
                    // first.
                    if (!piles.exists(i) || !piles(i).Visible() || !piles(i).rectPx().intersects(front->rectPx())) continue;
                    EXPECT_LT(place(piles(i)), place(*front))
                        << step.what << ": " << piles(i).Name().toStdString() << "(" << i << ") over "
                        << front->Name().toStdString();
                }
    }
}

// With UndoRequested set, the reset keeps the pictures shown, drawn and enabled. It clears only
// row 1 of column 0, yet it still hides the stack shapes.
TEST_F(ResetTest, AnUndoKeepsThePicturesAndClearsOnlyTheFirstRunRow) {
    buildTable(2, 3);
    fillTable();
    eng.UndoRequested = true;
    grisk::ResetTableDisplay();
    EXPECT_TRUE(f().Picture7(2).Visible());
    EXPECT_TRUE(f().Picture7(7).Drawn().startsWith("face"));
    EXPECT_TRUE(f().Picture7(3).Enabled());
    EXPECT_EQ(recs.BestRun(1, 0), 0);
    EXPECT_EQ(recs.BestRun(2, 0), 9);
    EXPECT_EQ(recs.BestRun(3, 0), 9);
    for (int i = 1; i <= 50; ++i) EXPECT_FALSE(f().Stack(i).Visible()) << "shapes go even then";

    // The undo flag is cleared before replay mode is tried, and the table is filled again, so the
    // second reset starts from the same cards.
    eng.UndoRequested = false;
    eng.ReplayMode = true;
    fillTable();
    grisk::ResetTableDisplay();
    EXPECT_EQ(recs.BestRun(1, 0), 0);
    EXPECT_EQ(recs.BestRun(2, 0), 9);
    // In replay mode rows 1 and 3 of column 0 are cleared, while rows 2 and 4 keep 9.
    EXPECT_EQ(recs.BestRun(3, 0), 0);
    EXPECT_EQ(recs.BestRun(4, 0), 9);
}

TEST_F(ResetTest, ResetClosesTheCompanionWindows) {
    buildTable(2, 3);
    vb::Form hold("frmHold");
    vb::Form counter("frmCounter");
    hold.Show();
    counter.Show();
    grisk::ResetTableDisplay();
    // The hold window stays loaded but hidden, while the counter window is unloaded.
    EXPECT_TRUE(hold.isLoaded());
    EXPECT_FALSE(hold.Visible());
    EXPECT_FALSE(counter.isLoaded());
}

// Three players with three centre piles already have the fourth pile's
// pictures; going to four piles must still make the arrays large enough.
TEST_F(ResetTest, FourthCentrePileAtAThreePlayerTableRedrawsAndShowsEmpty) {
    buildTable(3, 3);
    // The fourth pile's picture is made, but the count arrays still end at 3; this is the state
    // the redim must catch.
    ASSERT_TRUE(tbl.Center4Loaded);
    ASSERT_EQ(eng.CenterCount.ubound(), 3);

    // NumCenters is set before SetPlayerCount.
    eng.NumCenters = 4;
    grisk::SetPlayerCount(3, 4);

    EXPECT_EQ(eng.CenterCount.ubound(), 4);
    EXPECT_EQ(eng.CenterPile.ubound(2), 4);
    EXPECT_EQ(opp.PlanMoves.ubound(1), 4);
    EXPECT_EQ(opp.PlanSet.ubound(1), 4);
    // errorOf must report 0 for a redraw of all four centre piles.
    EXPECT_EQ(grisk_test::errorOf([] { grisk::RedrawTable(); }), 0);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_TRUE(f().PicCenter(c).Visible()) << "centre " << c;
        EXPECT_TRUE(f().PicCenter(c).Drawn().startsWith("empty")) << "centre " << c;
    }
}

TEST_F(ResetTest, BackToThreeCentrePilesHidesTheFourth) {
    buildTable(3, 4);
    ASSERT_TRUE(f().PicCenter(4).Visible());
    eng.NumCenters = 3;
    grisk::SetPlayerCount(3, 3);
    EXPECT_FALSE(f().PicCenter(4).Visible());
    EXPECT_FALSE(f().LblWild(4).Visible());
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(f().PicCenter(c).Visible());
}

// Each case sets the arrays' bounds and the flag directly. CenterCount(1) = 5 serves as a marker,
// because any re-dimension empties it to 0.
TEST_F(ResetTest, RedimForFourCentresOnlyWhereThePilesNeedRoom) {
    struct Case {
        const char* what;
        int centres;
        bool pileMade;
        int arraysFor;
        bool redimmed;
    };
    // Arrays are resized only for four centres when the fourth pile is not made yet or the arrays
    // still stop at 3. For example, case 2 (4, not made, 3) ends with ubound 4 and the marker at
    // 0.
    const Case cases[] = {
        {"three centre piles", 3, false, 3, false},
        {"four piles, fourth not made yet", 4, false, 3, true},
        {"four piles, fourth made, arrays for four", 4, true, 4, false},
        {"four piles, fourth made, arrays still for three", 4, true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng.NumCenters = c.centres;
        tbl.Center4Loaded = c.pileMade;
        // The bounds mirror a three- or four-pile table: two rows by centres by 13 cards, and 16
        // plan moves per pile.
        eng.CenterCount.redim({{0, c.arraysFor}});
        eng.CenterPile.redim({{0, 1}, {0, c.arraysFor}, {0, 12}});
        opp.PlanMoves.redim({{0, c.arraysFor}, {0, 15}});
        opp.PlanSet.redim({{0, c.arraysFor}, {0, 1}});
        eng.CenterCount(1) = 5;
        grisk::RedimForFourCentres();
        EXPECT_EQ(eng.CenterCount.ubound(), c.redimmed ? 4 : c.arraysFor);
        EXPECT_EQ(opp.PlanSet.ubound(1), c.redimmed ? 4 : c.arraysFor);
        EXPECT_EQ(eng.CenterCount(1), c.redimmed ? 0 : 5) << "a re-dimension empties the piles";
    }
}

TEST_F(ResetTest, FromFourPlayersToThreeRemovesSeatFour) {
    buildTable(4, 3);
    eng.NumPlayers = 3;
    grisk::SetPlayerCount(3, 3);
    // 156 is 52 cards times three players.
    EXPECT_EQ(eng.TotalCards, 156);
    EXPECT_EQ(eng.Deck.ubound(2), 156);
    EXPECT_FALSE(tbl.Seat4Loaded);
    // Picture3(1) stays loaded but hidden, while indexes 2..10 are unloaded. Seat 4's shapes
    // 76..100, outlines 13..16, name label and frame go as well.
    EXPECT_TRUE(f().Picture3.exists(1));
    EXPECT_FALSE(f().Picture3(1).Visible());
    for (int i = 2; i <= 10; ++i) EXPECT_FALSE(f().Picture3.exists(i));
    for (int i = 76; i <= 100; ++i) EXPECT_FALSE(f().Stack.exists(i));
    for (int i = 13; i <= 16; ++i) EXPECT_FALSE(f().StackHold.exists(i));
    EXPECT_FALSE(f().Label9.exists(6));
    EXPECT_FALSE(f().Label3.exists(3));
    EXPECT_TRUE(f().Picture2.exists(10));
    // 580 pixels is where seat 3's first pile lies at a three-player table.
    EXPECT_DOUBLE_EQ(grisk_test::pixelRect(f().Picture2(1)).left(), 580) << "seat 3 moves to its place at three";
}

TEST_F(ResetTest, BackToTwoPlayersRemovesBothSeatsAndTheFourthPile) {
    buildTable(4, 4);
    eng.NumPlayers = 2;
    // The test sets the card total itself; SetPlayerCount reads it.
    eng.TotalCards = 104;
    grisk::SetPlayerCount(2, 3);  // as the rules dialog calls it, keeping four piles
    EXPECT_FALSE(tbl.Seat3Loaded);
    EXPECT_FALSE(tbl.Seat4Loaded);
    EXPECT_TRUE(tbl.Center4Loaded) << "four centre piles are made again after the base layout";
    // Shapes 51..100, the shapes of seats 3 and 4, are unloaded.
    for (int i = 51; i <= 100; ++i) EXPECT_FALSE(f().Stack.exists(i));
    EXPECT_FALSE(f().Picture2.exists(2));
    EXPECT_FALSE(f().Picture2(1).Visible());
    EXPECT_EQ(eng.CenterCount.ubound(), 4);
}

// The display mode in force survives a change of players: rows moved up
// stay up, small cards stay small.
TEST_F(ResetTest, SetPlayerCountKeepsTheDisplayMode) {
    // ResetAll between modes keeps one mode's layout from carrying into the next.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        grisk_test::ResetAll();
        buildTable(3, 3, mode, 15360);
        ASSERT_EQ(tbl.DisplayMode, mode);
        eng.NumPlayers = 4;
        grisk::SetPlayerCount(4, 3);
        EXPECT_EQ(tbl.DisplayMode, mode);
        // The scale mode is set to pixels again, so that Top and Width read in pixels.
        f().setScaleMode(vb::ScaleMode::Pixels);
        if (mode == 1) {
            // In mode 1 the hand row stands 50 pixels above HandRowTop.
            EXPECT_DOUBLE_EQ(f().Picture7(2).Top(), tbl.HandRowTop - 50);
        }
        if (mode == 2) {
            // 59 pixels is the small card width.
            EXPECT_DOUBLE_EQ(f().Picture7(2).Width(), 59);
        }
    }
}

// Opponent names go to Label9 at seat + 2, which is indexes 4..6 for seats 2..4.
TEST_F(ResetTest, OpponentNamesGoUnderTheirStacks) {
    buildTable(4, 3);
    eng.Player2.Name = "Grisk";
    eng.Player3.Name = "Varnok";
    eng.Player4.Name = "Mirabel";
    grisk::ShowOpponentNames();
    EXPECT_EQ(f().Label9(4).Caption(), "Grisk");
    EXPECT_EQ(f().Label9(5).Caption(), "Varnok");
    EXPECT_EQ(f().Label9(6).Caption(), "Mirabel");
}

}  // namespace

