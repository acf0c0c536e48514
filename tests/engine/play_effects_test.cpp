// What a play sets off besides the piles: the blocked opponent's remark,
// the opponent's remark on a King, the move log record; and the reorder of
// a hand.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <set>
#include <vector>
#include <string>
#include <cmath>
#include <algorithm>
#include <QTimer>

#include "table/card_drag.h"
#include "engine/open_files.h"
#include "engine/player_move.h"
#include "platform/eventwait.h"
#include "engine/cards.h"
#include "play_fixture.h"
#include "records/move_log.h"
#include "records/saved_game_record.h"
#include "table/pile_info.h"

namespace {

using grisk::eng;
using grisk::recs;
using grisk_test::Card;

// Two players and three centre piles. The human's pay-off pile ends in a Ten of run 1 and there
// are six stock cards. Seat 2's remarks are numbered 1..10 so a caption names the remark drawn.
// Its sounds 7..11 point at files that do not exist, so only the requested file name is checked.
class PlayEffectsTest : public grisk_test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        table();
        setSide({Card(8, 1), Card(9, 1), Card(10, 1)});
        setStock({Card(2, 5), Card(3, 5), Card(4, 5), Card(5, 5), Card(6, 5), Card(7, 5)});
        for (int k = 1; k <= 10; ++k) eng.Player2.RecComments(k) = QString("remark %1").arg(k);
        for (int k = 7; k <= 11; ++k) eng.Player2.Sounds(k) = QString("/nonexistent/seat2-%1.wav").arg(k);
    }
};

TEST_F(PlayEffectsTest, APlayThatBlocksSeatTwoDrawsADifferentRemarkEachTime) {
    // Seat 2's pay-off top is a Jack: a pile brought to 11 blocks it.
    stackCentre(1, 10, 6);
    // All three centre piles stand at Ten, so each Jack in the hand brings one to 11.
    stackCentre(2, 10, 7);
    stackCentre(3, 10, 4);
    setHand({Card(11, 2), Card(11, 3), Card(11, 5), Card(9, 2), Card(9, 3)});
    show();
    recs.SoundLevel = 0;
    const QString avatar = f().ImgAvatar.Tag();
    std::vector<int> lines;
    for (int c = 1; c <= 3; ++c) {
        // The Jack at hand place c+1 goes onto centre c, one pile per round.
        play(c + 1, c);
        lines.push_back(eng.LastBlockRemark);
        EXPECT_EQ(f().Label9(2).Caption(), QString("remark %1").arg(eng.LastBlockRemark));
        // The sound number is read back out of the name, e.g. "seat2-10.wav": the dot is at 8, so
        // mid(6, 2) gives "10".
        const QString sound = QFileInfo(sound::LastRequested()).fileName();
        EXPECT_TRUE(sound.startsWith("seat2-")) << sound.toStdString();
        EXPECT_EQ(eng.LastBlockSound, sound.mid(6, sound.indexOf('.') - 6).toInt());
        // Sound 11 is not among these; the next test expects it when the pay-off card itself
        // blocks.
        EXPECT_GE(eng.LastBlockSound, 7);
        EXPECT_LE(eng.LastBlockSound, 10);
    }
    for (int k : lines) {
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 10);
    }
    // Only neighbouring draws are required to differ; the first and third may repeat.
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_FALSE(eng.RestoreOwnAvatar) << "no avatar change at two players";
}

TEST_F(PlayEffectsTest, APayOffCardThatBlocksPlaysTheSeatsSoundEleven) {
    // The pay-off top is now a Jack, played from slot 1 onto a centre at Ten.
    setSide({Card(8, 1), Card(11, 1)});
    stackCentre(1, 10, 6);
    setHand({Card(9, 2), Card(9, 3)});
    show();
    recs.SoundLevel = 0;
    play(1, 1);
    EXPECT_EQ(QFileInfo(sound::LastRequested()).fileName(), "seat2-11.wav");
}

TEST_F(PlayEffectsTest, AnAceStartingAPileWhileAnotherIsEmptyBlocksNoOne) {
    // Seat 2's pay-off top is an Ace, so an Ace started on any centre pile fits it.
    setSeatSide(2, {Card(9), Card(1)});
    setHand({Card(1, 2), Card(1, 3), Card(9, 2)});
    show();
    f().Label9(2).setCaption("kept");
    play(2, 1);
    EXPECT_EQ(f().Label9(2).Caption(), "kept");
    EXPECT_EQ(eng.LastBlockRemark, 0);
    // With no other pile empty the Ace remark comes.
    stackCentre(2, 3, 6);
    stackCentre(3, 3, 7);
    eng.CenterCount(1) = 0;
    play(3, 1);
    EXPECT_EQ(f().Label9(2).Caption(), QString("remark %1").arg(eng.LastBlockRemark));
}

TEST_F(PlayEffectsTest, WithMorePlayersTheBlockedSeatShowsItsAvatarUntilTheNextPress) {
    // The fixture is rebuilt from a reset so the table can be laid out for three players.
    grisk_test::ResetAll();
    PlayTest::SetUp();
    table(3, 3);
    setSide({Card(8, 1), Card(9, 1), Card(10, 1)});
    eng.PlayerAvatar = "ann.jpg";
    eng.Player3.Avatar = "varnok.jpg";
    for (int k = 1; k <= 10; ++k) eng.Player3.RecComments(k) = "Varnok speaks";
    // Seat 3's pay-off top is an Eight; seat 2's a Jack.
    stackCentre(1, 7, 6);
    setHand({Card(8, 2), Card(9, 2)});
    show();
    // The Eight at place 2 brings centre 1 from 7 to 8, which is seat 3's pay-off top, not seat
    // 2's Jack.
    play(2, 1);
    EXPECT_EQ(f().Label9(2).Caption(), "Varnok speaks");
    EXPECT_TRUE(eng.RestoreOwnAvatar);
    // Press and release on hand picture 3 count as the next press.
    grisk::Picture7_MouseDown(3, 1, 0, 10, 10);
    grisk::Picture7_MouseUp(3, 1, 0, 10, 10);
    EXPECT_FALSE(eng.RestoreOwnAvatar);
}

TEST_F(PlayEffectsTest, TheOpponentRemarksOnAKingThatBlocksThePayOffCard) {
    // Remarks 31 and 32 are joined with a space into the caption; 33 is not part of it in this
    // case.
    eng.Comments(31) = "A King";
    eng.Comments(32) = "for that?";
    eng.Comments(33) = "Poor play.";
    setSide({Card(8, 1), Card(2, 1)});
    // Centre 1 holds only an Ace, so the King takes the place of the Two the pay-off pile shows.
    stackCentre(1, 1, 6);
    setHand({Card(13, 2), Card(9, 2)});
    show();
    play(2, 1);
    EXPECT_EQ(f().Label9(1).Caption(), "A King for that?") << "the King took the Two the pay-off card needed";
}

TEST_F(PlayEffectsTest, EveryPlayIsWrittenToTheMoveLog) {
    ASSERT_TRUE(grisk::OpenMoveLog(true));
    stackCentre(1, 3, 6);
    setHand({Card(4, 2), Card(9, 2)});
    show();
    eng.MoveLogPos = 1;
    // The play writes one record and advances the log position from 1 to 2. Record 2 holds the
    // table after the play: centre 1 at four with the Four of run 2 on top, and one hand card
    // left.
    play(2, 1);
    EXPECT_EQ(eng.MoveLogPos, 2);
    QByteArray bytes;
    grisk::MoveLogFile().read(2, bytes);
    const grisk::SavedGameRecord logged = grisk::SavedGameRecord::decode(bytes);
    EXPECT_EQ(logged.CenterCount(1), 4);
    EXPECT_EQ(logged.CenterPile(0, 1, 4), Card(4, 2));
    EXPECT_EQ(logged.Slots(0, 2, 1), 0);
    EXPECT_EQ(logged.HandCount, 1);
    grisk::OpenMoveLog(false);
}

TEST_F(PlayEffectsTest, ThePileInformationWindowFollowsAPlayFromTheHoldPileItShows) {
    // Four cards give a hold count of 3 under the top, the Ace of run 3 in slot 8.
    setHold(2, {Card(3, 3), Card(5, 3), Card(7, 3), Card(1, 3)});
    setHand({Card(9, 2), Card(9, 3)});
    show();
    // Slot 8 is hold pile 2 (p + 6), so the window shows the pile the Ace is played from.
    eng.InfoPile = 8;
    eng.InfoHold = 0;
    grisk::HoldInfo(eng.PlayerHold, eng.PlayerHoldCount, 0, QString());
    grisk::frmHold().Show();
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Your Hold Cards Hidden: 3 ");
    // Playing the top Ace leaves two cards hidden under the new top, and the open window is
    // redrawn to match.
    play(8, 1);
    EXPECT_TRUE(grisk::PileInfoShown());
    EXPECT_EQ(grisk::frmHold().lblHold.Caption(), " Your Hold Cards Hidden: 2 ");
    EXPECT_EQ(grisk::frmHold().Picture8(1).Drawn(), QString("face %1 small").arg(Card(5, 3)));
    grisk::ReleaseFrmHold();
}

TEST_F(PlayEffectsTest, HandSortMovesOneCardAndShiftsTheOthers) {
    struct Case {
        int from, to;
        std::vector<int> after;  // ranks of places 2..6
        int low, high;
    };
    // Hand ranks 1..5 lie at places 2..6. Moving place 5 (rank 4) to place 2 shifts ranks 1..3
    // right, giving 4 1 2 3 5. Hand_Sort writes the lower and higher place of the shifted range
    // back into from and to, e.g. 2 and 5.
    const Case cases[] = {
        {5, 2, {4, 1, 2, 3, 5}, 2, 5},
        {2, 5, {2, 3, 4, 1, 5}, 2, 5},
        {3, 3, {1, 2, 3, 4, 5}, 3, 3},
        {6, 4, {1, 2, 5, 3, 4}, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        setHand({Card(1, 2), Card(2, 2), Card(3, 2), Card(4, 2), Card(5, 2)});
        show();
        int from = c.from, to = c.to;
        grisk::Hand_Sort(eng.PlayerSlots, grisk::PileRow::Seat1, from, to);
        for (int s = 2; s <= 6; ++s) {
            EXPECT_EQ(eng.PlayerSlots(1, s), c.after[s - 2]) << s;
            EXPECT_EQ(eng.PlayerSlots(0, s), Card(c.after[s - 2], 2)) << s;
            EXPECT_EQ(f().Picture7(s).Drawn(), QString("face %1 large").arg(Card(c.after[s - 2], 2))) << s;
        }
        EXPECT_EQ(from, c.low);
        EXPECT_EQ(to, c.high);
    }
}

TEST_F(PlayEffectsTest, AnotherSeatsHandIsSortedFaceDown) {
    // Places run 2: Ace, 3: empty, 4..6: Three to Five. Moving place 2 to 4 shifts places 3 and 4
    // left, so the empty place lands at 2 and the Ace at 4.
    setSeatHand(2, {Card(1, 4), 0, Card(3, 4), Card(4, 4), Card(5, 4)});
    show();
    eng.Pturn = 2;
    int from = 2, to = 4;
    // The other seat's turn is set so its row is sorted and drawn as that seat's cards, face down.
    grisk::Hand_Sort(eng.Player2.Slots, grisk::PileRow::Seat2, from, to);
    EXPECT_EQ(eng.Player2.Slots(0, 2), 0) << "empty places move with the others";
    EXPECT_FALSE(f().Picture1(2).Visible());
    EXPECT_EQ(eng.Player2.Slots(0, 4), Card(1, 4));
    EXPECT_EQ(f().Picture1(4).Drawn(), "back large");
}

}  // namespace

namespace {

using grisk_test::Card;

// Every card seen in flight is the card alone: whenever the moving picture
// shows, it shows a card as large as itself (no box round it in the plain
// back's colour), and the other seats' own moving pictures never show. At
// four players in the large size, with a back that has a colour of its own:
// the human's last hand card flies and the hand is refilled card by card,
// then each other seat plays its pay-off card.
class FlyingCardTest : public grisk_test::PlayTest {};

TEST_F(FlyingCardTest, EveryCardInFlightIsTheCardAlone) {
    table(4, 4);
    grisk::recs.PlainColor = 0xECD6D0;
    setSide({Card(8, 5), Card(9, 5), Card(6, 5)});
    setHand({Card(1, 2), 0, 0, 0, 0});
    // The seats' pay-off tops (a Jack, an Eight, a Five) each fit a pile.
    stackCentre(2, 7, 3);
    stackCentre(3, 4, 3);
    stackCentre(4, 10, 4);
    for (int seat = 2; seat <= 4; ++seat)
        setSeatHand(seat, {Card(2, seat), Card(2, seat + 3), Card(3, seat), Card(3, seat + 3), Card(12, seat)});
    std::vector<int> stock;
    // Thirty Queens spread over runs 0..7 refill the hand and give the discard, and no Queen fits
    // a centre pile.
    for (int i = 0; i < 30; ++i) stock.push_back(Card(12, i % 8));
    setStock(stock);
    show();

    std::vector<std::string> faults;
    int seen = 0;
    QTimer watch;
    // A zero-interval timer looks at the table whenever the event loop runs during the play's
    // pauses.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        grisk::FrmGrisk& table = grisk::frmGrisk();
        const vb::Control& moving = table.Picture1(0);
        if (moving.Visible()) {
            ++seen;
            const QSizeF box = grisk_test::pixelRect(moving).size();
            const QSizeF card = QSizeF(moving.Picture().size());
            // A card counts as alone when its picture is not null and the box it is drawn in
            // matches the picture within half a pixel each way.
            if (moving.Picture().isNull() || std::abs(box.width() - card.width()) > 0.5 ||
                std::abs(box.height() - card.height()) > 0.5)
                faults.push_back("a card of " + std::to_string(card.width()) + "x" + std::to_string(card.height()) +
                                 " in a box of " + std::to_string(box.width()) + "x" + std::to_string(box.height()));
        }
        for (vb::ControlArray* seat : {&table.Picture2, &table.Picture3})
            if (seat->exists(0) && (*seat)(0).Visible()) faults.push_back(seat->Name().toStdString() + "(0) shows");
    });
    // Pauses are shortened but kept above zero so the flights still run through the event loop and
    // the timer sees them.
    waits::SetPauseScale(0.01);
    watch.start();
    play(2, 1);  // the last hand card: the hand is refilled
    EXPECT_EQ(grisk::HandCards(eng.PlayerSlots), 5);
    discard(2, 1);
    watch.stop();
    // Any message box shown during the play fails the test with its text.
    for (const vb::ShownBox& box : vb::msgbox_script::shown()) ADD_FAILURE() << box.text.toStdString();
    waits::SetPauseScale(0);
    EXPECT_GT(seen, 0) << "the moving picture was seen";
    for (int seat = 2; seat <= 4; ++seat)
        EXPECT_LT(grisk::SeatRecord(seat).RecSideCount, 3) << "seat " << seat << " played its pay-off card";
    // The timer reports the same fault on many ticks; sorting and removing duplicates reports each
    // fault once.
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
