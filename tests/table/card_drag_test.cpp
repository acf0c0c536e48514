// The human's card pictures pressed, dragged, dropped, double-clicked,
// right-clicked and keyed; the drop-target test with its edges.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "table/card_drag.h"
#include "net/state.h"
#include "platform/eventwait.h"
#include "platform/keys.h"
#include "platform/vb.h"
#include "engine/play_fixture.h"
#include "shell/state.h"
#include "table/pile_info.h"
#include "table/state.h"

namespace {

using grisk::eng;
using grisk::inet;
using grisk::tbl;
using grisk_test::Card;

// Only the file name is compared, so the tests do not depend on the folder the sounds are played
// from.
QString lastSound() { return QFileInfo(sound::LastRequested()).fileName(); }
double leftPx(const vb::Control& c) { return screen::TwipsToPixels(c.leftTw()); }
double topPx(const vb::Control& c) { return screen::TwipsToPixels(c.topTw()); }

class CardHandlingTest : public grisk_test::PlayTest {
protected:
    // The human, "Ann", has a three-card side pile with the Ace on top in slot 1. The hand holds
    // Five, Ace, Seven, Nine and King in slots 2 to 6. Hold pile 1 (slot 7) is an Ace over a
    // Three, hold pile 2 (slot 8) is a single Six, and the stock has six cards.
    void SetUp() override {
        PlayTest::SetUp();
        table();
        eng.PlayerName = "Ann";
        setSide({Card(8, 1), Card(9, 1), Card(1, 1)});
        setHand({Card(5, 2), Card(1, 2), Card(7, 2), Card(9, 2), Card(13, 2)});
        setHold(1, {Card(3, 3), Card(1, 3)});
        setHold(2, {Card(6, 3)});
        setStock({Card(2, 5), Card(3, 5), Card(4, 5), Card(5, 5), Card(6, 5), Card(7, 5)});
        show();
    }
    // Presses slot at a point inside its picture, moves the pointer by
    // (dx, dy) and releases.
    void dragBy(int slot, double dx, double dy, int button = 1) {
        // The press, move and release all carry the same button. The point (20, 30) is inside the
        // picture and is shifted by the same offset on move and release.
        grisk::Picture7_MouseDown(slot, button, 0, 20, 30);
        grisk::Picture7_MouseMove(slot, button, 0, 20 + dx, 30 + dy);
        grisk::Picture7_MouseUp(slot, button, 0, 20 + dx, 30 + dy);
    }
    // Drags slot so that its picture's corner lies (offX, offY) from target's.
    void dropOn(int slot, const vb::Control& target, double offX = 0, double offY = 0) {
        const vb::Control& card = f().Picture7(slot);
        // The shift is the target's pixel corner plus the wanted offset, minus the card's current
        // corner, so the released picture ends up exactly at that offset from the target.
        dragBy(slot, leftPx(target) + offX - leftPx(card), topPx(target) + offY - topPx(card));
    }
    // Places slot's picture (offX, offY) from target without playing it.
    void placeAt(int slot, const vb::Control& target, double offX, double offY) {
        // Moves the picture in twips without any mouse events, so FindDropPile can be checked on
        // its own without a play being attempted.
        vb::Control& card = f().Picture7(slot);
        card.setGeometryTw(screen::PixelsToTwips(leftPx(target) + offX),
                           screen::PixelsToTwips(topPx(target) + offY), card.widthTw(), card.heightTw());
    }
    // A stock for the refills, seat 2 with a hand, and pauses that take a
    // little time, so that a press can come while the cards fly.
    void cardsToComeAndTimeToFly() {
        // Ten stock cards leave enough to refill hands twice. The tiny pause scale and computer
        // delay make refills take real but short time, so a press can arrive between flying cards.
        setStock({Card(2, 5), Card(3, 5), Card(4, 5), Card(5, 5), Card(6, 5), Card(7, 5), Card(8, 5), Card(9, 5),
                  Card(10, 5), Card(11, 5)});
        setSeatHand(2, {Card(2, 4), Card(4, 4), Card(6, 4), Card(11, 4), Card(12, 4)});
        show();
        waits::SetPauseScale(0.001);
        eng.CompDelay = 0.01;
    }
    // Home is the picture's place rounded to whole pixels.
    void expectHome(int slot, double left, double top) {
        // Pictures go home to pixel places rounded half to even, as against Interpolate's half-up
        // rounding checked at the end of this file.
        EXPECT_DOUBLE_EQ(leftPx(f().Picture7(slot)), vb::RoundHalfEven(left)) << "slot " << slot;
        EXPECT_DOUBLE_EQ(topPx(f().Picture7(slot)), vb::RoundHalfEven(top)) << "slot " << slot;
    }
};

TEST_F(CardHandlingTest, TheDropTestReachesAThirdOfACardRoundAPile) {
    struct Case {
        int slot;
        const char* target;  // "centre" pile 2, "hold" pile 7, "hand" place 4
        double dx, dy;
        int expected;
    };
    // A card still hits centre pile 2 when it is up to 23 pixels across and 32 down from it,
    // either way, but misses at 24 or 33. Hand place 4 accepts from 48 above to 90 below and 35
    // either side, but not 49 above or 36 across. -1 means no pile.
    const Case cases[] = {
        {3, "centre", 23, 32, 2},  {3, "centre", 24, 0, -1},  {3, "centre", 0, 33, -1},
        {3, "centre", -23, -32, 2}, {3, "hold", 23, -32, 7},   {3, "hold", -24, 0, -1},
        {2, "hand", 0, 90, 4},      {2, "hand", 0, -48, 4},    {2, "hand", 0, -49, -1},
        {2, "hand", 35, 0, 4},      {2, "hand", 36, 0, -1},    {2, "hand", -35, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.dx << ", " << c.dy);
        const std::string t = c.target;
        const vb::Control& target = t == "centre" ? f().PicCenter(2) : t == "hold" ? f().Picture7(7) : f().Picture7(4);
        placeAt(c.slot, target, c.dx, c.dy);
        // DropTarget is cleared first, so a hit is seen to set it.
        tbl.DropTarget = nullptr;
        EXPECT_EQ(grisk::FindDropPile(c.slot), c.expected);
        if (c.expected > 0) {
            // DropTarget names the control array hit: PicCenter for a centre pile, Picture7 for a
            // hold pile or a hand place.
            EXPECT_EQ(tbl.DropTarget, t == "centre" ? &f().PicCenter : &f().Picture7);
        }
    }
}

TEST_F(CardHandlingTest, TwoMatchingCentrePilesGiveTheLowerOne) {
    // Pile 2 laid over pile 1's place but for a few pixels.
    vb::Control& two = f().PicCenter(2);
    // Pile 2 is moved 150 twips to the right of pile 1, so a card 5 pixels right of pile 1 lies
    // within reach of both piles and the lower pile number must win.
    two.setGeometryTw(f().PicCenter(1).leftTw() + 150, f().PicCenter(1).topTw(), two.widthTw(), two.heightTw());
    placeAt(3, f().PicCenter(1), 5, 0);
    EXPECT_EQ(grisk::FindDropPile(3), 1);
}

TEST_F(CardHandlingTest, TheNextHandPlaceAtTheSmallTablesSpacing) {
    // With a half spacing of 33, a card 34 pixels to the right of hand place 3 falls to place 4.
    // From place 6, the last hand place, it has nowhere further to go.
    tbl.CardHalfSpacing = 33;
    placeAt(2, f().Picture7(3), 34, 0);
    EXPECT_EQ(grisk::FindDropPile(2), 4);
    placeAt(2, f().Picture7(6), 34, 0);
    EXPECT_EQ(grisk::FindDropPile(2), 6) << "past the last place stays on it";
}

TEST_F(CardHandlingTest, CardsThatMayNotGoThereSlideHomeWithTheirMessage) {
    struct Case {
        int slot;
        int target;  // a Picture7 slot
        QString message;
    };
    // The side card (slot 1) is refused on hold pile 2 and on a hand place. A hold card (slot 7)
    // is refused on another hold pile. A hold card on a hand place has no rule message, so the
    // press's clearing of the line shows.
    const Case cases[] = {
        {1, 8, "\nYour Side card can only be played to a Center pile."},
        {1, 4, "\nYour Side card can only be played to a Center pile."},
        {7, 8, "Once a card has been placed on a Hold pile, it can only be played to the Center piles."},
        {7, 4, "untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " onto " << c.target);
        const double left = leftPx(f().Picture7(c.slot)), top = topPx(f().Picture7(c.slot));
        const auto before = everyCard();
        // Setting a marker first makes the press's clearing of the message line visible.
        f().Label9(1).setCaption("untouched");
        dropOn(c.slot, f().Picture7(c.target), 3, 4);
        // The press clears the message line; a drop without a rule leaves it so.
        EXPECT_EQ(f().Label9(1).Caption(), c.message == "untouched" ? "" : c.message);
        expectHome(c.slot, left, top);
        EXPECT_EQ(everyCard(), before);
        // After every refused drop, no drag is left running and the turn stays with the human
        // (Pturn 1).
        EXPECT_EQ(eng.Dragging, 0);
        EXPECT_EQ(eng.Pturn, 1);
    }
}

// A press on a card puts the menu strip away, with either button.
TEST_F(CardHandlingTest, APressOnACardPutsTheMenuStripAway) {
    for (int button : {1, 2}) {
        f().picPanel.setVisible(true);
        grisk::tbl.PanelHover = true;
        // A press with no movement is enough; the panel and its hover flag both go, whichever
        // button is used.
        dragBy(4, 0, 0, button);
        EXPECT_FALSE(f().picPanel.Visible()) << "button " << button;
        EXPECT_FALSE(grisk::tbl.PanelHover) << "button " << button;
    }
}

TEST_F(CardHandlingTest, AReleaseAtHomeDoesNothingAndOnePixelOffSlidesHome) {
    const double left = leftPx(f().Picture7(4)), top = topPx(f().Picture7(4));
    dragBy(4, 0, 0);
    expectHome(4, left, top);
    EXPECT_EQ(eng.Dragging, 0);
    // Moved one pixel and released, the card still slides back to its place, and slot 4 still
    // holds the Seven.
    dragBy(4, 1, 0);
    expectHome(4, left, top);
    EXPECT_EQ(eng.PlayerSlots(0, 4), Card(7, 2));
}

TEST_F(CardHandlingTest, APlayableCardDroppedOnACentrePileIsPlayed) {
    const double left = leftPx(f().Picture7(3)), top = topPx(f().Picture7(3));
    // The hand's Ace goes to empty centre pile 3 within drop reach. The centre pile gains it and
    // the slot empties. The picture returns home hidden, and TargetCenter records pile 3.
    dropOn(3, f().PicCenter(3), 10, -12);
    EXPECT_EQ(eng.CenterCount(3), 1);
    EXPECT_EQ(eng.CenterPile(0, 3, 1), Card(1, 2));
    EXPECT_EQ(eng.PlayerSlots(0, 3), 0);
    expectHome(3, left, top);
    EXPECT_FALSE(f().Picture7(3).Visible());
    EXPECT_EQ(eng.TargetCenter, 3);
}

TEST_F(CardHandlingTest, ARefusedDropChangesNothing) {
    const double left = leftPx(f().Picture7(2)), top = topPx(f().Picture7(2));
    const auto before = everyCard();
    // A whole copy of the engine state is taken, so every card array can be compared after the
    // refused Five.
    const grisk::EngineState kept = eng;
    dropOn(2, f().PicCenter(1));
    EXPECT_EQ(f().Label9(1).Caption(), "Center piles are built up in sequence (Ace to Queen). That card cannot be "
                                       "played to that Center pile yet.");
    EXPECT_EQ(lastSound(), "~108.tmp");
    expectHome(2, left, top);
    EXPECT_EQ(eng.Pturn, 1);
    EXPECT_EQ(tbl.DropTarget, nullptr);
    EXPECT_EQ(everyCard(), before);
    EXPECT_EQ(eng.PlayerSlots, kept.PlayerSlots);
    EXPECT_EQ(eng.CenterCount, kept.CenterCount);
    EXPECT_EQ(eng.CenterPile, kept.CenterPile);
    EXPECT_EQ(eng.HandCount, kept.HandCount);
    // After the refusal, each of the ten slot pictures is enabled exactly when its slot holds a
    // card.
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(f().Picture7(s).Enabled(), eng.PlayerSlots(0, s) != 0) << s;
}

TEST_F(CardHandlingTest, AHoldTopDraggedAwayShowsTheCardUnderIt) {
    const vb::Control& hold = f().Picture7(7);
    const double left = leftPx(hold), top = topPx(hold);
    // Lifting hold pile 1's Ace shows the Three beneath it on Picture1(0), 5 pixels right and 5
    // up. The Three is kept in OppSlots(0, 0) and Picture7(0) is shown while the drag lasts.
    grisk::Picture7_MouseDown(7, 1, 0, 20, 30);
    EXPECT_TRUE(f().Picture1(0).Visible());
    EXPECT_DOUBLE_EQ(leftPx(f().Picture1(0)), left + 5);
    EXPECT_DOUBLE_EQ(topPx(f().Picture1(0)), top - 5);
    EXPECT_EQ(f().Picture1(0).Drawn(), QString("face %1 large").arg(Card(3, 3)));
    EXPECT_EQ(eng.OppSlots(0, 0), Card(3, 3));
    EXPECT_TRUE(f().Picture7(0).Visible());
    // On release, both helper pictures are hidden and OppSlots(0, 0) is emptied again.
    grisk::Picture7_MouseUp(7, 1, 0, 20, 30);
    EXPECT_FALSE(f().Picture1(0).Visible());
    EXPECT_FALSE(f().Picture7(0).Visible());
    EXPECT_EQ(eng.OppSlots(0, 0), 0);

    // A hold pile of one card shows its empty mark at home.
    grisk::Picture7_MouseDown(8, 1, 0, 20, 30);
    // For a one-card pile, the helper sits exactly at the pile's own place with no offset, and
    // Picture7(0) stays hidden.
    EXPECT_DOUBLE_EQ(leftPx(f().Picture1(0)), leftPx(f().Picture7(8)));
    EXPECT_TRUE(f().Picture1(0).Drawn().startsWith("empty"));
    EXPECT_FALSE(f().Picture7(0).Visible());
    grisk::Picture7_MouseUp(8, 1, 0, 20, 30);
}

// Seat 2's turn, reached by a real discard: the hand is locked, the pay-off
// card and the hold piles are not; a left press on them is answered with
// rule message 3 and starts no drag, a right press on a hold pile opens the
// pile-information window on the human's hold piles.
TEST_F(CardHandlingTest, DuringTheNextSeatsTurnAPressIsAnswered) {
    std::vector<bool> enabled;
    QString payOffLine, holdLine, info;
    int payOffDrag = -1, holdDrag = -1, infoPile = -1, dealDrag = -1;
    // The lambda runs inside seat 2's turn, and duringTurnOf reports whether that happened.
    const bool ran = duringTurnOf(2, [&] {
        for (int s = 1; s <= 10; ++s) enabled.push_back(f().Picture7(s).Enabled());
        click(1, 1);
        payOffLine = f().Label9(1).Caption();
        payOffDrag = eng.Dragging;
        // The line is cleared between the two left presses, so the hold pile's message is its own
        // and not the pay-off card's left over.
        f().Label9(1).setCaption(QString());
        click(8, 1);
        holdLine = f().Label9(1).Caption();
        holdDrag = eng.Dragging;
        click(8, 2);
        info = grisk::PileInfoShown() ? grisk::frmHold().lblHold.Caption() : QString();
        infoPile = eng.InfoPile;
        // While the Deal button shows the guard stands aside.
        f().cmdDeal.setVisible(true);
        grisk::Picture7_MouseDown(1, 1, 0, 20, 30);
        dealDrag = eng.Dragging;
        grisk::Picture7_MouseUp(1, 1, 0, 20, 30);
        f().cmdDeal.setVisible(false);
    });
    ASSERT_TRUE(ran) << "seat 2 played";
    // Hold piles 3 and 4 are empty, and an empty pile takes no press.
    const std::vector<bool> free{true, false, false, false, false, false, true, true, false, false};
    EXPECT_EQ(enabled, free) << "the pay-off card and the hold piles";
    EXPECT_EQ(payOffLine, "Please stop --\n     It's NOT your turn!");
    EXPECT_EQ(holdLine, "Please stop --\n     It's NOT your turn!");
    EXPECT_EQ(payOffDrag, 0);
    EXPECT_EQ(holdDrag, 0);
    EXPECT_EQ(info, " Your Hold Cards Hidden: 0 ");
    EXPECT_EQ(infoPile, 8);
    EXPECT_EQ(dealDrag, 1);
    EXPECT_EQ(eng.Pturn, 1) << "the turn came back";
    EXPECT_EQ(eng.PlayerSlots(0, 7), Card(5, 2)) << "the discard";
    // Once the turn is back, slots 1 to 8 are enabled again; the hand was refilled while seat 2
    // played.
    for (int s = 1; s <= 8; ++s) EXPECT_TRUE(f().Picture7(s).Enabled()) << s;
}

// A drop made while cards are still flying to the human's hand is taken
// once they have landed: here the hand given back after seat 2's turn is
// being refilled, and a card that has landed is dragged onto a hold pile
// while the next one flies.
TEST_F(CardHandlingTest, ADropWhileTheHandIsRefilledIsTakenOnceTheCardsHaveLanded) {
    // Only the Five and Seven are in hand, so three places wait to be refilled.
    setHand({Card(5, 2), Card(7, 2), 0, 0, 0});
    cardsToComeAndTimeToFly();
    int dragged = 0;
    bool takenAtOnce = true;
    grisk_test::InsideWait drop(
        [] {
            // The drop fires once slot 2 holds an enabled card while slot 6 is still empty, that
            // is, partway through the refill during the human's busy turn.
            return eng.Pturn == 1 && eng.GameBusy && eng.PlayerSlots(0, 2) != 0 &&
                   grisk::frmGrisk().Picture7(2).Enabled() && eng.PlayerSlots(0, 6) == 0;
        },
        [&] {
            dragged = eng.PlayerSlots(0, 2);
            grisk::DragHumanCard(2, grisk::PileRow::Seat1, 8);
            // If the card had reached hold slot 8 straight away, the drop would have been played
            // inside the refill.
            takenAtOnce = eng.PlayerSlots(0, 8) == dragged;
        });
    // The Five from slot 2 becomes the human's first discard, landing on slot 9; the refill that
    // follows the turn is where the drop fires.
    discard(2, 3);
    ASSERT_TRUE(drop.ran()) << "a card landed while others still flew";
    EXPECT_FALSE(takenAtOnce) << "nothing was played inside the refill";
    EXPECT_EQ(eng.Pturn, 1);
    // The deferred drop is applied once events run after the table settles, and the turn ends with
    // the human again.
    ASSERT_TRUE(grisk_test::RunEventsUntil([&] { return eng.PlayerSlots(0, 8) == dragged && eng.Pturn == 1; }))
        << "the drop was taken once the table had settled";
    EXPECT_EQ(eng.PlayerSlots(0, 9), Card(5, 2)) << "the first discard";
    int seatDiscards = 0;
    // Column 1 of HoldTable is summed over seat 2's four hold piles, counting one discard for each
    // turn seat 2 played.
    for (int p = 1; p <= 4; ++p) seatDiscards += eng.Player2.HoldTable(p, 1);
    EXPECT_EQ(seatDiscards, 2) << "seat 2 played a turn after each discard";
    waits::SetPauseScale(0);
}

// The same while the hand the human played empty is refilled: the drop is
// the human's discard once the play is over.
TEST_F(CardHandlingTest, ADropWhileAPlayedHandIsRefilledIsTakenOnceThePlayIsOver) {
    stackCentre(1, 11, 4);
    // The Queen alone in hand: playing it empties the hand, which starts a refill during the same
    // move.
    setHand({Card(12, 2), 0, 0, 0, 0});
    cardsToComeAndTimeToFly();
    int dragged = 0;
    grisk_test::InsideWait drop(
        [] { return eng.HumanMoveBusy && eng.PlayerSlots(0, 2) != 0 && grisk::frmGrisk().Picture7(2).Enabled(); },
        [&] {
            dragged = eng.PlayerSlots(0, 2);
            grisk::DragHumanCard(2, grisk::PileRow::Seat1, 8);
        });
    dropOn(2, f().PicCenter(1));  // the Queen completes the pile; the hand is empty
    ASSERT_TRUE(drop.ran());
    // The completed pile's twelve cards, Ace to Queen, have gone to the used cards.
    EXPECT_EQ(eng.UsedCount, 12);
    ASSERT_TRUE(grisk_test::RunEventsUntil([&] { return eng.PlayerSlots(0, 8) == dragged && eng.Pturn == 1; }));
    int seatDiscards = 0;
    for (int p = 1; p <= 4; ++p) seatDiscards += eng.Player2.HoldTable(p, 1);
    // Only the deferred drop was a discard, so seat 2 played once.
    EXPECT_EQ(seatDiscards, 1);
    waits::SetPauseScale(0);
}

TEST_F(CardHandlingTest, NoDragStartsAfterTheGame) {
    // With the opponent's side pile at zero, the game is over. The press still records its source
    // slot, but starts no drag and leaves the message line alone.
    eng.OppSideCount = 0;
    f().Label9(1).setCaption("kept");
    grisk::Picture7_MouseDown(3, 1, 0, 20, 30);
    EXPECT_EQ(eng.Dragging, 0);
    EXPECT_EQ(eng.SourceSlot, 3);
    EXPECT_EQ(f().Label9(1).Caption(), "kept");
}

TEST_F(CardHandlingTest, AnOldPeerTakesNoReorder) {
    inet.OldPeer = true;
    const double left = leftPx(f().Picture7(2)), top = topPx(f().Picture7(2));
    // Against an old peer, a hand card dropped on another hand place does not swap the two; both
    // slots keep their cards.
    dropOn(2, f().Picture7(5));
    EXPECT_EQ(eng.PlayerSlots(0, 2), Card(5, 2));
    EXPECT_EQ(eng.PlayerSlots(0, 5), Card(9, 2));
    expectHome(2, left, top);
}

TEST_F(CardHandlingTest, ARightPressDragsAHandCardAndBlocksTheDoubleClick) {
    // A right press on a hand card starts a drag, sets CardRightPress and names the pressed pile
    // in InfoPile.
    grisk::Picture7_MouseDown(3, 2, 0, 20, 30);
    EXPECT_EQ(eng.Dragging, 1);
    EXPECT_TRUE(tbl.CardRightPress);
    EXPECT_EQ(eng.InfoPile, 3) << "a right press names its pile";
    grisk::Picture7_MouseUp(3, 2, 0, 20, 30);
    // The double-click after a right press is swallowed. After a plain left press and release, the
    // next double-click plays the Ace to centre pile 1.
    grisk::Picture7_DblClick(3);
    EXPECT_EQ(eng.PlayerSlots(0, 3), Card(1, 2)) << "ignored after a right press";
    grisk::Picture7_MouseDown(3, 1, 0, 20, 30);
    grisk::Picture7_MouseUp(3, 1, 0, 20, 30);
    grisk::Picture7_DblClick(3);
    EXPECT_EQ(eng.CenterPile(0, 1, 1), Card(1, 2));
}

TEST_F(CardHandlingTest, DoubleClicks) {
    // A King's double-click shows Comments 34 and 35 joined by a line break and plays a sound, but
    // the King stays in slot 6.
    eng.Comments(34) = "Kings are wild:";
    eng.Comments(35) = "drag them.";
    grisk::Picture7_DblClick(6);
    EXPECT_EQ(f().Label9(1).Caption(), "Kings are wild:\ndrag them.");
    EXPECT_EQ(lastSound(), "~108.tmp");
    EXPECT_EQ(eng.PlayerSlots(0, 6), Card(13, 2));

    grisk::Picture7_DblClick(4);  // a Seven fits nowhere
    EXPECT_EQ(f().Label9(1).Caption(), "Center piles are built up in sequence (Ace to Queen). That card cannot be "
                                       "played to any Center pile yet.");
    EXPECT_EQ(eng.Pturn, 1);
    // When no pile fits, the search leaves TargetCenter at NumCenters.
    EXPECT_EQ(eng.TargetCenter, eng.NumCenters);

    grisk::Picture7_DblClick(1);  // the pay-off Ace: every pile fits, the first is taken
    EXPECT_EQ(eng.CenterPile(0, 1, 1), Card(1, 1));
    // Pile 1 now holds the pay-off Ace, so the hand's Ace goes to the first empty pile, pile 2.
    grisk::Picture7_DblClick(3);
    EXPECT_EQ(eng.CenterPile(0, 2, 1), Card(1, 2));

    // With the turn away from the human (Pturn 0), a hold card's double-click plays nothing.
    eng.Pturn = 0;
    grisk::Picture7_DblClick(7);
    EXPECT_EQ(eng.CenterCount(3), 0) << "only on the human's turn";
}

TEST_F(CardHandlingTest, RightClicksShowCountsAndHiddenCards) {
    // A right press on the pay-off card writes the side count to the message line and opens no
    // window.
    grisk::Picture7_MouseDown(1, 2, 0, 20, 30);
    EXPECT_EQ(f().Label9(1).Caption(), "Ann SIDE :  3");
    EXPECT_FALSE(grisk::PileInfoShown());

    // A right press on hold pile 1 opens the pile window. It shows the one hidden card, the Three,
    // in Picture8(1) and the empty mark after it.
    grisk::Picture7_MouseDown(7, 2, 0, 20, 30);
    EXPECT_EQ(eng.InfoPile, 7);
    EXPECT_EQ(eng.InfoHold, 0);
    ASSERT_TRUE(grisk::PileInfoShown());
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Your Hold Cards Hidden: 1 ");
    EXPECT_EQ(grisk::frmHold().Picture8(1).Drawn(), QString("face %1 small").arg(Card(3, 3)));
    EXPECT_TRUE(grisk::frmHold().Picture8(2).Drawn().startsWith("empty"));

    // A double-click on the stock shows its count; a right press on the stock shows the used
    // count.
    grisk::PicCenter_DblClick(0);
    EXPECT_EQ(f().Label9(1).Caption(), "STOCK:  6");
    grisk::PicCenter_MouseDown(0, 2, 0);
    EXPECT_EQ(f().Label9(1).Caption(), "USED:  0");

    // A right press on the opponent's side pile names the opponent, "Grisk", with that pile's
    // count.
    grisk::SeatPile_MouseDown(f().Picture1, 1, 2);
    EXPECT_EQ(f().Label9(1).Caption(), "Grisk SIDE :  3");
    // While Flipping is set, both right presses are ignored, so InfoPile keeps the value the seat
    // pile's press gave it.
    eng.Flipping = true;
    grisk::SeatPile_MouseDown(f().Picture1, 1, 2);
    grisk::Picture7_MouseDown(1, 2, 0, 20, 30);
    EXPECT_EQ(eng.InfoPile, 1) << "nothing while the computer flips cards";
}

TEST_F(CardHandlingTest, CtrlInTheDeveloperModeShowsThePayOffPile) {
    grisk::eng.DeveloperMode = true;
    // Ctrl with a right press in the developer mode lists the two cards under the side pile's Ace,
    // top first: the Nine, then the Eight.
    grisk::Picture7_MouseDown(1, 2, vb::vbCtrlMask, 20, 30);
    ASSERT_TRUE(grisk::PileInfoShown());
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Side Cards Hidden: 2 ");
    EXPECT_EQ(grisk::frmHold().Picture8(1).Drawn(), QString("face %1 small").arg(Card(9, 1)));
    EXPECT_EQ(grisk::frmHold().Picture8(2).Drawn(), QString("face %1 small").arg(Card(8, 1)));
    EXPECT_EQ(tbl.InfoSel(1), 0);
}

TEST_F(CardHandlingTest, DiagnosticAndDeveloperKeys) {
    // With Shift, Ctrl and Alt held, V shows the peer's version text and H shows the host address.
    inet.PeerVersion = "75";
    inet.HostAddress = "10.0.0.7";
    const int all = vb::vbShiftMask | vb::vbCtrlMask | vb::vbAltMask;
    int key = 'V';
    grisk::Picture7_KeyDown(3, key, all);
    EXPECT_EQ(f().Label9(1).Caption(), "75");
    key = 'H';
    grisk::Picture7_KeyDown(3, key, all | 8);
    EXPECT_EQ(f().Label9(1).Caption(), "10.0.0.7") << "bits above Alt are masked off";

    key = 'P';
    // Shift and Ctrl with P takes a card off the human's side pile, but only in the developer
    // mode; O does the same to the opponent's pile and to Player2's recorded count.
    grisk::Picture7_KeyDown(3, key, vb::vbShiftMask | vb::vbCtrlMask);
    EXPECT_EQ(eng.SideCount, 3) << "only in the developer mode";
    grisk::eng.DeveloperMode = true;
    grisk::Picture7_KeyDown(3, key, vb::vbShiftMask | vb::vbCtrlMask);
    EXPECT_EQ(eng.SideCount, 2);
    key = 'O';
    grisk::Picture7_KeyDown(3, key, vb::vbShiftMask | vb::vbCtrlMask);
    EXPECT_EQ(eng.OppSideCount, 2);
    EXPECT_EQ(eng.Player2.RecSideCount, 2);
}

TEST_F(CardHandlingTest, InterpolateRoundsHalfUp) {
    int x = 0, y = 0;
    // Halfway from (0, 10) to (5, 0) is (2.5, 5), and 2.5 rounds up to 3. A quarter of the way
    // from (10, 10) to (0, 0) is (7.5, 7.5), which rounds to (8, 8).
    grisk::Interpolate(0, 10, 5, 0, 0.5f, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 5);
    grisk::Interpolate(10, 10, 0, 0, 0.25f, x, y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 8);
}

}  // namespace
