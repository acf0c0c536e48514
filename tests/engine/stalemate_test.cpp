// The refill of a hand, the reshuffle of the used pile and the stalemate:
// given up, recovered with every card kept exactly once, or failed.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTimer>
#include <functional>

#include "engine/piles.h"
#include "engine/player_move.h"
#include "engine/stalemate.h"
#include "fake_peer.h"
#include "net/answer_rounds.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "platform/vb.h"
#include "play_fixture.h"
#include "table/frm_pic.h"

namespace {

using grisk::eng;
using grisk_test::Card;
using grisk_test::RankOf;

// The exact caption a refill leaves on Label9(1) when both the stock and the used pile are empty.
// It is compared whole, so any change to the engine's wording must be made here as well.
const QString kOutOfCards = "UNBELIEVABLY ROZORERI!\nWe're out of cards.\nI can't deal anymore.";
// The prompt of the last box shown when a recovery has too few cards to deal both hands. It is
// compared whole.
const QString kDealerError =
    "Oops! Sorry, I dropped the cards and can't redeal. Let's give up on this stalemate and start a new game.";

// Every test starts with the human's pay-off pile holding three cards and with an empty stock and
// used pile. Any refill of an empty place therefore declares the stalemate unless the test gives
// the stock cards first.
class StalemateTest : public grisk_test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        table();
        // The last card listed lies on top. The recovery test counts Card(10, 1) as seen because
        // it is a pay-off top.
        setSide({Card(8, 1), Card(9, 1), Card(10, 1)});
        setStock({});
        setUsed({});
    }
    // Cards in play for the recovery: centre piles, both hands and holds.
    void cardsInPlay() {
        // Lays 18 cards in play: 3 + 2 on centre piles 1 and 3, 2 in the human's hand, 3 + 1 on
        // the human's holds, and 5 + 2 in seat 2's hand and hold. The recovery test's stock count
        // of 8 follows from these 18 cards less the 10 dealt.
        setCentre(1, {Card(1, 6), Card(2, 6), Card(3, 6)});
        setCentre(3, {Card(1, 7), Card(13, 7)});
        setHand({Card(5, 2), 0, Card(7, 2), 0, 0});
        setHold(1, {Card(3, 3), Card(4, 3), Card(6, 3)});
        setHold(3, {Card(9, 3)});
        setSeatHand(2, {Card(2, 4), Card(3, 4), Card(4, 4), Card(5, 4), Card(6, 4)});
        setSeatHold(2, 2, {Card(7, 4), Card(8, 4)});
    }
    // Counts the cards in a hand array through the engine's own HandCards, so the checks use the
    // same count the engine uses.
    static int handCards(const vb::Array<int, 2>& cards) { return grisk::HandCards(cards); }
};

// The hand's list fills slots 2 to 6, so slots 3 and 5 are empty. Stock is dealt from its top, the
// last card listed: slot 3 gets Card(4, 5) and slot 5 gets Card(3, 5), leaving one card in the
// stock.
TEST_F(StalemateTest, ARefillFillsOnlyTheEmptyPlacesFromTheTop) {
    setStock({Card(2, 5), Card(3, 5), Card(4, 5)});
    setHand({Card(5, 2), 0, Card(7, 2), 0, Card(9, 2)});
    f().Label9(1).setCaption("kept");
    grisk::Deal_Players(grisk::PileRow::Seat1, eng.PlayerSlots);
    EXPECT_EQ(eng.PlayerSlots(0, 3), Card(4, 5));
    EXPECT_EQ(eng.PlayerSlots(0, 5), Card(3, 5));
    EXPECT_EQ(eng.PlayerSlots(0, 2), Card(5, 2));
    EXPECT_EQ(eng.StockCount, 1);
    EXPECT_EQ(eng.HandCount, 5);
    EXPECT_EQ(f().Label9(1).Caption(), "kept") << "a top-up of a hand not played empty";
    EXPECT_EQ(eng.Deck(2, Card(4, 5)), 1);
}

// With HandCount at 0 the seat's hand was played empty, so it is picked up in full and announced.
// The human's top-up in the previous test keeps its caption instead.
TEST_F(StalemateTest, AnOpponentsHandPickedUpIsAnnounced) {
    setStock({Card(2, 5), Card(3, 5), Card(4, 5), Card(5, 5), Card(6, 5)});
    eng.Pturn = 2;
    eng.HandCount = 0;
    grisk::Deal_Players(grisk::PileRow::Seat2, eng.OppSlots);
    EXPECT_EQ(f().Label9(1).Caption(), "Grisk Picked Up");
    EXPECT_EQ(handCards(eng.OppSlots), 5);
    EXPECT_EQ(f().Picture1(2).Drawn(), "back large") << "another seat's cards come face down";
}

// Slots 4 and 6 are empty and there is nothing left to deal. The stalemate is declared on reaching
// slot 4, and No to the box gives the game up.
TEST_F(StalemateTest, StockAndUsedPileEmptyDeclareTheStalemateAtTheFirstEmptyPlace) {
    setHand({Card(5, 2), Card(6, 2), 0, Card(7, 2), 0});
    vb::msgbox_script::pushAnswer(vb::vbNo);
    grisk::Deal_Players(grisk::PileRow::Seat1, eng.PlayerSlots);
    EXPECT_EQ(eng.PlayerSlots(0, 2), Card(5, 2)) << "the places before it stay";
    EXPECT_EQ(eng.PlayerSlots(0, 4), 0);
    EXPECT_EQ(f().Label9(1).Caption(), kOutOfCards);
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    const vb::ShownBox& box = vb::msgbox_script::shown()[0];
    EXPECT_EQ(box.prompt, "Reshuffle cards and continue with this game?");
    EXPECT_EQ(box.title, "Stalemate");
    EXPECT_EQ(box.buttons(), vb::vbYesNo);
    // Given up.
    EXPECT_EQ(eng.StalemateState, 1);
    EXPECT_EQ(eng.Pturn, 0);
    EXPECT_EQ(f().Label9(2).Caption(),
              "You tossed the Stalemated game. Press F2 to start a new game or select New Game from the menu.");
    // Every hand and hold picture is disabled, the hold stacks are hidden and the timer is
    // stopped, so nothing on the table can be played.
    for (int s = 1; s <= 10; ++s) EXPECT_FALSE(f().Picture7(s).Enabled()) << s;
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(f().StackHold(i).Visible()) << i;
    EXPECT_FALSE(f().Timer1.Enabled);
}

// Under the no-wild-Ace rule only an Ace starts a pile: with every Ace
// buried in the pay-off piles a recovery would deal the same dead table
// again, so none is offered and the game is given up. An Ace anywhere a
// recovery reaches, or Kings that may start a pile, offer it.
TEST_F(StalemateTest, UnderNoWildAceATableWithoutAnAceInReachIsGivenUp) {
    struct Case {
        const char* name;
        bool noWildAce;
        std::function<void(grisk_test::PlayPosition&)> ace;  // where an Ace lies
        bool offered;
    };
    const Case cases[] = {
        {"every Ace buried", true, [](grisk_test::PlayPosition&) {}, false},
        {"wild Aces allowed", false, [](grisk_test::PlayPosition&) {}, true},
        {"on a centre pile", true, [](grisk_test::PlayPosition& t) { t.setCentre(2, {Card(1, 6)}); }, true},
        {"in the seat's hand", true,
         [](grisk_test::PlayPosition& t) { t.setSeatHand(2, {Card(2, 4), Card(1, 4)}); }, true},
        {"under a hold top", true, [](grisk_test::PlayPosition& t) { t.setHold(2, {Card(1, 3), Card(4, 3)}); }, true},
        {"on a pay-off top", true,
         [](grisk_test::PlayPosition& t) { t.setSeatSide(2, {Card(9, 4), Card(1, 4)}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is called again for each case, so no case sees the cards laid by the one before.
        SetUp();
        eng.NoWildAce = c.noWildAce;
        // The two Aces lie under Card(10, 1), the top of the pay-off pile, so in the first case no
        // Ace is within reach.
        setSide({Card(1, 1), Card(1, 2), Card(10, 1)});
        setHand({Card(5, 2), 0, Card(7, 2), 0, 0});
        setHold(1, {Card(3, 3), Card(13, 3)});
        setSeatHand(2, {Card(2, 4), Card(3, 4), Card(4, 4), Card(5, 4), Card(6, 4)});
        c.ace(*this);
        show();
        // An answer is queued only when the box is expected. Since that answer is No, both
        // branches end in the same given-up state checked below.
        if (c.offered) vb::msgbox_script::pushAnswer(vb::vbNo);
        grisk::Deal_Players(grisk::PileRow::Seat1, eng.PlayerSlots);
        EXPECT_EQ(vb::msgbox_script::shown().size(), c.offered ? 1u : 0u);
        EXPECT_EQ(eng.StalemateState, 1);
        EXPECT_EQ(eng.Pturn, 0);
        EXPECT_EQ(f().Label9(2).Caption(),
                  "You tossed the Stalemated game. Press F2 to start a new game or select New Game from the menu.");
        for (int s = 1; s <= 10; ++s) EXPECT_FALSE(f().Picture7(s).Enabled()) << s;
    }
}

TEST_F(StalemateTest, TheRecoveryGathersRedealsAndKeepsEveryCardOnce) {
    cardsInPlay();
    show();
    const auto before = everyCard();
    // The pay-off piles are copied before the deal so that they can be compared untouched
    // afterwards.
    const auto side = eng.PlayerSide;
    const auto seatSide = eng.Player2.Side;
    vb::msgbox_script::pushAnswer(vb::vbYes);
    // HandCount 0 marks the hand as played empty, so the refill asks for all five places.
    eng.HandCount = 0;
    grisk::Deal_Players(grisk::PileRow::Seat1, eng.PlayerSlots);

    EXPECT_EQ(eng.StalemateState, 2);
    EXPECT_EQ(everyCard(), before);
    for (const auto& [card, n] : everyCard()) EXPECT_EQ(n, 1) << card;
    EXPECT_EQ(eng.PlayerSide, side) << "the pay-off piles are never touched";
    EXPECT_EQ(eng.Player2.Side, seatSide);
    EXPECT_EQ(handCards(eng.PlayerSlots), 5);
    EXPECT_EQ(handCards(eng.Player2.Slots), 5);
    EXPECT_EQ(eng.HandCount, 5) << "the human's new hand is counted, so that playing it empty refills it";
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(eng.PlayerHoldCount(p), 0);
        // Slots 7 to 10 hold the hold piles' tops. After the recovery these are empty, along with
        // the counts and the drawn pictures.
        EXPECT_EQ(eng.PlayerSlots(0, p + 6), 0);
        EXPECT_EQ(eng.Player2.HoldTable(p, 1), 0);
        EXPECT_TRUE(f().Picture7(p + 6).Drawn().startsWith("empty"));
    }
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(eng.CenterCount(c), 0);
    // 3 + 2 centre cards, 2 + 4 of the human, 5 + 2 of seat 2: 18 gathered, 10 dealt.
    EXPECT_EQ(eng.StockCount, 8);
    EXPECT_EQ(eng.UsedCount, 0);
    EXPECT_FALSE(f().LblWild(3).Visible());
    EXPECT_EQ(f().Label9(1).Caption(), "");
    EXPECT_EQ(eng.RecountHand, 1);
    // Only the cards dealt and the pay-off tops count as seen.
    int seen = 0;
    // Twelve cards count as seen: the 10 dealt into the two hands, plus the two pay-off tops (the
    // human's Card(10, 1) and seat 2's).
    for (int n = 1; n <= eng.TotalCards; ++n) seen += eng.Deck(2, n);
    EXPECT_EQ(seen, 12);
    EXPECT_EQ(eng.Deck(2, Card(10, 1)), 1);
}

// On a remote player's machine the host decides: its "OK" reshuffles the
// cards in play. It may follow the host's own "OK" that ended the turn
// before (a repeat, which the dispatcher drops) or come behind another line.
class RemoteStalemateTest : public StalemateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RemoteStalemateTest, TheHostsOkayReshufflesTheCardsInPlay) {
    cardsInPlay();
    show();
    const auto before = everyCard();
    // This machine is a client, so the host's lines decide the stalemate.
    grisk::inet.NetPeers = 1;
    grisk::inet.IsHost = 0;
    grisk::inet.PeerVersion = "96";
    // The line before arrives and is taken first, so the host's OK below comes as a separate line
    // after it.
    grisk::NetReceiveText(0, QString(GetParam()) + "\n");  // the host's line before
    grisk::NetTakeLine(grisk::nsOkay);                        // taken by the turn it ended
    QObject guard;
    // Fails the test, instead of hanging, if a wait entered by the deal never ends.
    grisk_test::FailWaitsThatNeverEnd(guard, "the stalemate");
    // Delivered only once the event loop runs, which happens inside the wait that Deal_Players
    // enters.
    QTimer::singleShot(0, [] { grisk::NetReceiveText(0, "OK\n"); });
    // The recovery's new stock comes from the host once this machine waits
    // for it, the reshuffle shown (the cards gathered, in the order
    // gathered).
    grisk_test::WhenTrue(guard,
                         [this] {
                             // Waits until the recovery has gathered the cards into the used pile
                             // and shown the reshuffle, which is when this machine waits for the
                             // host's stock.
                             return eng.StalemateState == 2 && eng.UsedCount > 0 &&
                                    f().Label9(0).Caption().endsWith("Reshuffled");
                         },
                         [] {
                             // Plays the host's new stock: the used pile's cards, in the order
                             // gathered, each followed by "#".
                             QString line = "DK ";
                             for (int i = 1; i <= eng.UsedCount; ++i) line += vb::Str(eng.Used(0, i)) + "#";
                             grisk::NetReceiveText(0, line + "\n");
                         });
    eng.HandCount = 0;
    grisk::Deal_Players(grisk::PileRow::Seat1, eng.PlayerSlots);
    EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "the host decides, not this machine";
    EXPECT_EQ(eng.StalemateState, 2) << "recovered";
    // Only the number of distinct cards is compared, because the cards' numbers on this machine
    // differ from those taken before.
    EXPECT_EQ(everyCard().size(), before.size()) << "every card once (this machine numbers them within one deck)";
    EXPECT_EQ(handCards(eng.PlayerSlots), 5);
}

// Names each instance by its first character: "OK" gives Okay, and the move line gives Move.
INSTANTIATE_TEST_SUITE_P(LineBefore, RemoteStalemateTest, ::testing::Values("OK", "PC  2# 7"),
                         [](const auto& info) { return std::string(info.param[0] == 'O' ? "Okay" : "Move"); });

// The only card in the hand is an Ace in slot 2, played onto empty centre pile 2. Playing it
// empties the hand, and the refill that follows meets the stalemate in the middle of Player_Move.
TEST_F(StalemateTest, ARecoveryDuringAPlayLetsThePlayGoOn) {
    cardsInPlay();
    setHand({Card(1, 2)});
    eng.HandCount = 1;
    eng.CenterCount(2) = 0;
    show();
    const auto before = everyCard();
    vb::msgbox_script::pushAnswer(vb::vbYes);
    eng.SourceSlot = 2;
    eng.TargetCenter = 2;
    grisk::Player_Move();
    EXPECT_EQ(eng.StalemateState, 0) << "set back once the play goes on";
    EXPECT_EQ(everyCard(), before);
    EXPECT_EQ(handCards(eng.PlayerSlots), 5);
    for (int s = 2; s <= 6; ++s) EXPECT_TRUE(f().Picture7(s).Enabled()) << s;
}

// Seat 2's single card and the human's one card come with the two centre cards to make the four
// cards in play.
TEST_F(StalemateTest, TooFewCardsToRedealGiveUpWithoutLosingOne) {
    // Four cards in play; two hands need ten.
    setCentre(1, {Card(1, 6), Card(2, 6)});
    setHand({Card(5, 2), 0, 0, 0, 0});
    setSeatHand(2, {Card(2, 4), 0, 0, 0, 0});
    show();
    const auto before = everyCard();
    vb::msgbox_script::pushAnswer(vb::vbYes);
    grisk::Deal_Players(grisk::PileRow::Seat1, eng.PlayerSlots);
    const auto& shown = vb::msgbox_script::shown();
    // At least the stalemate question and then the dealer's error are shown, and the error is the
    // last box.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back().prompt, kDealerError);
    EXPECT_EQ(shown.back().title, "Dealer Error");
    EXPECT_EQ(shown.back().icon(), vb::vbExclamation);
    EXPECT_EQ(eng.Pturn, 0);
    EXPECT_EQ(eng.StalemateState, 1);
    // The scratch index is set back to zero, and every card is still where it was.
    EXPECT_EQ(eng.ScratchIndex, 0);
    for (int s = 1; s <= 10; ++s) EXPECT_FALSE(f().Picture7(s).Enabled()) << s;
    EXPECT_EQ(everyCard(), before) << "no card lost, none doubled";
    EXPECT_EQ(f().PicCenter(0).Picture(), grisk::frmPic().FilePic(0).Picture());
}

// The stock's card is left out by setting its count to zero, so both counts are zero when
// RESHUFFLE is called.
TEST_F(StalemateTest, AReshuffleOfAnEmptyUsedPileChangesNothing) {
    setStock({Card(2, 5)});
    eng.StockCount = 0;
    grisk::RESHUFFLE();
    EXPECT_EQ(eng.StockCount, 0);
    EXPECT_EQ(eng.UsedCount, 0);
}

// There are 24 cards, 12 for each of two values of Card's second argument. With DecksSeparate set
// they are still taken into a single stock of 24.
TEST_F(StalemateTest, AReshuffleTakesTheWholeUsedPileAsOnePack) {
    std::vector<int> used;
    for (int r = 1; r <= 12; ++r) used.push_back(Card(r, 4));
    for (int r = 1; r <= 12; ++r) used.push_back(Card(r, 5));
    setUsed(used);
    eng.DecksSeparate = true;
    grisk::RESHUFFLE();
    EXPECT_EQ(eng.StockCount, 24);
    EXPECT_EQ(eng.UsedCount, 0);
    // The used pile's array keeps its full size of TotalCards after being emptied.
    EXPECT_EQ(eng.Used.ubound(2), eng.TotalCards);
    std::map<int, int> stock;
    bool moved = false;
    for (int i = 1; i <= 24; ++i) {
        ++stock[eng.Deck(0, i)];
        EXPECT_EQ(eng.Deck(1, i), RankOf(eng.Deck(0, i)));
        // Records whether at least one card left the place it had in the used pile.
        moved = moved || eng.Deck(0, i) != used[i - 1];
    }
    for (int c : used) EXPECT_EQ(stock[c], 1) << c;
    EXPECT_TRUE(moved) << "shuffled";
    // The stock's picture is shown again, and Label9(2) is cleared to a single space.
    EXPECT_TRUE(f().PicCenter(0).Visible());
    EXPECT_EQ(f().Label9(2).Caption(), " ");
}

}  // namespace
