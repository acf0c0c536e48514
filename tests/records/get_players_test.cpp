// Reading the player list at start-up and putting a profile into force.
#include <gtest/gtest.h>

#include <QFile>

#include "table/frm_grisk.h"
#include "platform/msgbox.h"
#include "profile_fixture.h"
#include "shell/state.h"
#include "table/pile_info.h"
#include "table/state.h"

using namespace grisk;
using namespace records_test;

namespace {

using GetPlayersTest = ProfileFixture;

// A blank name in record 1 marks a first start: the test sets LastPlayer beforehand to show that
// Get_Players clears it rather than keeping it.
TEST_F(GetPlayersTest, BlankNameInRecordOneIsTheFirstStart) {
    PlayerProfileRecord shared = profile("");
    writePrefs({shared, profile("Ann")});
    recs.LastPlayer = "somebody";

    ASSERT_TRUE(Get_Players());

    // Record numbers count from 1, and record 1 is the shared one, so CurrentProfile 1 means no
    // player's own record is in force.
    EXPECT_EQ(recs.CurrentProfile, 1);
    EXPECT_FALSE(recs.HasProfile);
    EXPECT_EQ(recs.LastPlayer, "");
    EXPECT_EQ(eng.PlayerName, "");
    // Record 1's options are in force.
    EXPECT_EQ(eng.NumPlayers, 3);
    EXPECT_EQ(recs.AnimSpeed, 70);
    // The list of known players is read all the same, so that a new
    // player's profile cannot land on Ann's record.
    ASSERT_EQ(recs.NumPlayerNames, 1);
    EXPECT_EQ(recs.PlayerNames(1), "Ann");
    // After reading, the profile file must be closed again.
    EXPECT_FALSE(PrefsFile().isOpen());
}

// Record 1's name is the last player, and records 2 onward are the players, so here Ann appears at
// records 2 and 4.
TEST_F(GetPlayersTest, TheLastOfTwoRecordsWithTheSameNameWins) {
    PlayerProfileRecord first = profile("Ann");
    first.AnimSpeed = 20;
    PlayerProfileRecord later = profile("Ann");
    later.AnimSpeed = 95;
    writePrefs({profile("Ann"), first, profile("Bob"), later, profile("Cy")});

    ASSERT_TRUE(Get_Players());

    EXPECT_EQ(recs.LastPlayer, "Ann");
    EXPECT_TRUE(recs.HasProfile);
    // Of the two Ann records (2 and 4), the later one is chosen; AnimSpeed 95 confirms it was
    // record 4's options that came into force.
    EXPECT_EQ(recs.CurrentProfile, 4);
    EXPECT_EQ(recs.AnimSpeed, 95);
    EXPECT_EQ(eng.PlayerName, "Ann");
    // The name list keeps duplicates: it holds one entry per record after the first, so
    // PlayerNames(i) is the name in record i + 1.
    ASSERT_EQ(recs.NumPlayerNames, 4);
    const QStringList names = {"Ann", "Bob", "Ann", "Cy"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(recs.PlayerNames(i), names[i - 1]);
}

// Dee, named in record 1, has no record of her own, so the shared record 1 stays in force.
TEST_F(GetPlayersTest, ALastPlayerWithoutARecordUsesTheSharedOne) {
    writePrefs({profile("Dee"), profile("Ann")});
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(recs.LastPlayer, "Dee");
    EXPECT_FALSE(recs.HasProfile);
    EXPECT_EQ(recs.CurrentProfile, 1);
}

// A torn last record is a damaged one: no player and no place in the list
// (a new profile goes where it starts), and the player is told. The profile
// put into force is written back, and with that first write a blank record
// takes the torn one's place.
TEST_F(GetPlayersTest, ATornLastRecordIsDamagedNotAPlayer) {
    // Two whole records, then 300 bytes of a third, so the file length is not a whole number of
    // records.
    writePrefs({profile("Ann"), profile("Bob")});
    QByteArray bytes = readFile(prefsPath());
    bytes += profile("Ann").encode().left(300);
    ASSERT_TRUE(writeFile(prefsPath(), bytes));

    ASSERT_TRUE(Get_Players());
    // Only record 2 (Bob) counts as a player; the torn third record adds no name, even though it
    // would have read as Ann.
    EXPECT_EQ(recs.NumPlayerNames, 1);
    EXPECT_EQ(recs.PlayerNames(1), "Bob");
    EXPECT_FALSE(recs.HasProfile);
    EXPECT_EQ(recs.CurrentProfile, 1);
    // Exactly one message is shown, which the message box script records.
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_TRUE(vb::msgbox_script::shown().front().prompt.contains("\"Prefs.sav\" is damaged"));
    // The file as it was on disk before the write-back is kept whole beside it under the
    // ".damaged" suffix.
    EXPECT_EQ(readFile(prefsPath() + ".damaged"), bytes);
    // The write-back keeps the first two records unchanged and puts a default-built record in
    // place of the torn bytes.
    EXPECT_EQ(readFile(prefsPath()), bytes.left(2 * kPlayerProfileRecordLength) + PlayerProfileRecord{}.encode());
}

TEST_F(GetPlayersTest, AMissingProfileFileIsReportedAndChangesNothing) {
    recs.CurrentProfile = 1;
    eng.NumPlayers = 2;
    // With no profile file, Get_Players returns false and leaves the engine's options alone.
    EXPECT_FALSE(Get_Players());
    EXPECT_EQ(eng.NumPlayers, 2);
    EXPECT_FALSE(QFile::exists(prefsPath())) << "reading creates no file";
}

TEST_F(GetPlayersTest, AnEmptyProfileFileIsAFirstStartWithTheOptionsAsTheyWere) {
    // A zero-length file is there but holds no records, not even the shared one.
    ASSERT_TRUE(writeFile(prefsPath(), QByteArray()));
    recs.AnimSpeed = 33;
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(recs.CurrentProfile, 1);
    // With no record 1 to read, the options already set in memory stay in force.
    EXPECT_EQ(recs.AnimSpeed, 33);
    EXPECT_EQ(readFile(prefsPath()).size(), 0) << "a record that is not there is not written";
    // Even with nothing read, the table is still laid out.
    EXPECT_TRUE(tbl.TableLaidOut) << "the table is made ready all the same";
}

// Stored words read back as the program uses them.
TEST_F(GetPlayersTest, StoredOptionsAreReadBackByTheirRules) {
    // Each case changes one stored word in a player record and then checks the value the program
    // ends up with after reading.
    struct Case {
        const char* what;
        void (*store)(PlayerProfileRecord&);
        bool (*check)();
    };
    // The side option keeps values 9 to 25 and falls back to 19 outside them, e.g. 8 gives 19, 9
    // stays 9, and 26 gives 19. The seven-player case shows the card total following the corrected
    // count: 2 players give 104 cards.
    const Case cases[] = {
        {"side option 0 is 19", [](PlayerProfileRecord& p) { p.RuleOptions(0) = 0; }, [] { return eng.SideOption == 19; }},
        {"side option 8 is 19", [](PlayerProfileRecord& p) { p.RuleOptions(0) = 8; }, [] { return eng.SideOption == 19; }},
        {"side option 9 stays", [](PlayerProfileRecord& p) { p.RuleOptions(0) = 9; }, [] { return eng.SideOption == 9; }},
        {"side option 25 stays", [](PlayerProfileRecord& p) { p.RuleOptions(0) = 25; }, [] { return eng.SideOption == 25; }},
        {"side option 26 would overfill a side pile", [](PlayerProfileRecord& p) { p.RuleOptions(0) = 26; },
         [] { return eng.SideOption == 19; }},
        {"sound set 2 is 0", [](PlayerProfileRecord& p) { p.SoundSet = 2; }, [] { return recs.SoundSet == 0; }},
        {"menu style -1 is 1", [](PlayerProfileRecord& p) { p.MenuStyle = -1; }, [] { return recs.MenuStyle == 1; }},
        {"decks word 5 is True", [](PlayerProfileRecord& p) { p.RuleOptions(2) = 5; }, [] { return eng.DecksSeparate; }},
        {"wild-Ace word 1 is True", [](PlayerProfileRecord& p) { p.RuleOptions(3) = 1; }, [] { return eng.NoWildAce; }},
        {"intro 0 switches the music off", [](PlayerProfileRecord& p) { p.IntroOn = 0; }, [] { return recs.IntroMusic; }},
        {"players 7 is 2", [](PlayerProfileRecord& p) { p.NumPlayers = 7; }, [] { return eng.NumPlayers == 2 && eng.TotalCards == 104; }},
        {"centres 0 is 3", [](PlayerProfileRecord& p) { p.NumCenters = 0; }, [] { return eng.NumCenters == 3; }},
        {"font size 0 is 10", [](PlayerProfileRecord& p) { p.NameFontSize = 0; }, [] { return recs.NameFontSize == 10; }},
        {"animation divisor 0 is 45", [](PlayerProfileRecord& p) { p.AnimSpeed = 0; }, [] { return recs.AnimSpeed == 45; }},
        {"animation divisor 30000 is 45", [](PlayerProfileRecord& p) { p.AnimSpeed = 30000; }, [] { return recs.AnimSpeed == 45; }},
        {"negative background is none chosen", [](PlayerProfileRecord& p) { p.PrevBackground = -4; },
         [] { return recs.PrevBackground == 0; }},
        {"seat level 9 is Average", [](PlayerProfileRecord& p) { p.Seats(1).Level = 9; },
         [] { return eng.Player2.Level == 0 && frmGrisk().lblLevel.Caption() == "Level: Average"; }},
        {"sound column 3 is 0", [](PlayerProfileRecord& p) { p.Seats(2).SoundSource = 3; },
         [] { return eng.Player3.SoundColumn == 0; }},
    };
    for (const Case& c : cases) {
        // Resetting before each case means no value left over from the case before can make the
        // check pass.
        reset();
        PlayerProfileRecord p = profile("Ann");
        c.store(p);
        // Record 1 names Ann, so the changed copy in record 2 is the profile put into force.
        writePrefs({profile("Ann"), p});
        ASSERT_TRUE(Get_Players());
        EXPECT_TRUE(c.check()) << c.what;
    }
}

// Each expected value here comes from the fixture's profile() record, and the test checks that it
// lands in recs, eng or on the form.
TEST_F(GetPlayersTest, OptionsRulesAndSeatsComeIntoForce) {
    writePrefs({profile("Ann"), profile("Ann")});
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(recs.NameColor, 0x00FFFF);
    EXPECT_EQ(recs.TableColor, 0x004000);
    EXPECT_EQ(recs.PlainColor, 0x112233);
    EXPECT_EQ(eng.NumPlayers, 3);
    EXPECT_EQ(eng.NumCenters, 4);
    EXPECT_EQ(eng.SideOption, 14);
    EXPECT_EQ(eng.ForcedCards, 3);
    EXPECT_TRUE(eng.DecksSeparate);
    EXPECT_FALSE(eng.NoWildAce);
    EXPECT_EQ(recs.DeckStyle, 3);
    EXPECT_EQ(recs.BackStyle, 4);
    EXPECT_EQ(recs.SpeedOption, 3);
    EXPECT_EQ(recs.HoldLeft, 1500);
    EXPECT_EQ(recs.HoldTop, 2500);
    EXPECT_TRUE(recs.OpaqueLabels);
    EXPECT_TRUE(recs.SkinOn);
    EXPECT_TRUE(recs.SkipWinShow);
    EXPECT_FALSE(recs.SkipLoseShow);
    EXPECT_TRUE(recs.BackgroundStretched);
    EXPECT_FALSE(recs.IntroMusic);
    EXPECT_FALSE(tbl.SmallDisplay);
    EXPECT_EQ(frmGrisk().Picture1(0).BackColor(), 0x112233);
    EXPECT_TRUE(frmGrisk().ImgAvatar.Visible());

    EXPECT_EQ(eng.Player2.Name, "Varnok");
    EXPECT_EQ(eng.Player2.Avatar, "varnok.gif");
    EXPECT_EQ(eng.Player2.Level, 2);
    EXPECT_EQ(eng.Player2.SoundColumn, 1);
    EXPECT_EQ(eng.Player2.CommentFile, "No Comments");
    EXPECT_EQ(eng.Player3.Name, "Zozida");
    EXPECT_EQ(eng.Player4.Avatar, "Grisk.jpg");
    // Player2's level 2 is shown on the form as "Ruthless", and level 0 as "Average" (see the
    // seat-level case above).
    EXPECT_EQ(frmGrisk().lblLevel.Caption(), "Level: Ruthless");
    EXPECT_EQ(frmGrisk().Label9(4).Caption(), "Varnok");
    EXPECT_EQ(recs.OppName, "Varnok");
    EXPECT_EQ(recs.OppPicture, "varnok.gif");

    // Best runs: row 0 the player's, row 5 the opponents'.
    for (int k = 0; k <= 2; ++k) {
        // The expected values follow group*10 + k + 1 across four groups of three. For example,
        // with k = 1, BestRun(5, 4) is 3*10 + 2 = 32.
        EXPECT_EQ(recs.BestRun(0, k), 0 * 10 + k + 1);
        EXPECT_EQ(recs.BestRun(0, 3 + k), 1 * 10 + k + 1);
        EXPECT_EQ(recs.BestRun(5, k), 2 * 10 + k + 1);
        EXPECT_EQ(recs.BestRun(5, 3 + k), 3 * 10 + k + 1);
    }
}

TEST_F(GetPlayersTest, PilesTakeTheProfilesCounts) {
    writePrefs({profile("Ann"), profile("Ann")});

    ASSERT_TRUE(Get_Players());

    EXPECT_EQ(eng.NumPlayers, 3);
    EXPECT_EQ(eng.NumCenters, 4);
    // The card total is 52 per player: 3 players give 156, and 2 players give 104.
    EXPECT_EQ(eng.TotalCards, 156);
    EXPECT_EQ(eng.Deck.ubound(2), 156);
    EXPECT_EQ(eng.CenterCount.ubound(1), 4);
    EXPECT_EQ(eng.CenterPile.ubound(2), 4);
    // The setup counts are checked only after a second read of the same file.
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(recs.SetupPlayers, 3);
    EXPECT_EQ(recs.SetupCenters, 4);

    PlayerProfileRecord two = profile("Ann");
    two.NumPlayers = 2;
    two.NumCenters = 3;
    writePrefs({two, two});
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(eng.TotalCards, 104);
    EXPECT_EQ(eng.Deck.ubound(2), 104);
    // The deck's first dimension follows the player count (2), and its second follows the card
    // total.
    EXPECT_EQ(eng.Deck.ubound(1), 2);
    EXPECT_EQ(eng.Used.ubound(2), 104);
    EXPECT_EQ(eng.CenterCount.ubound(1), 3);
    EXPECT_EQ(eng.CenterPile.ubound(2), 3);
    EXPECT_EQ(eng.CenterPile.ubound(3), 12);
}

TEST_F(GetPlayersTest, StatusBarWaitsForTheWindowWhileItLoads) {
    writePrefs({profile("Ann"), profile("Ann")});
    // While the form is loading, Get_Players sets Peeking and leaves the status bar hidden.
    cmd.FormLoading = true;
    ASSERT_TRUE(Get_Players());
    EXPECT_TRUE(eng.Peeking);
    EXPECT_FALSE(frmGrisk().StatusBar1.Visible());

    cmd.FormLoading = false;
    eng.Peeking = false;
    ASSERT_TRUE(Get_Players());
    // Once the form has loaded, Peeking is left as the test set it, and the status bar is shown.
    EXPECT_FALSE(eng.Peeking);
    EXPECT_TRUE(frmGrisk().StatusBar1.Visible());

    PlayerProfileRecord off = profile("Ann");
    off.StatusBarOn = 0;
    off.AvatarOn = 0;
    writePrefs({off, off});
    ASSERT_TRUE(Get_Players());
    EXPECT_FALSE(frmGrisk().StatusBar1.Visible());
    EXPECT_FALSE(frmGrisk().ImgAvatar.Visible());
}

TEST_F(GetPlayersTest, UnsetPlainColourDependsOnTheScreen) {
    PlayerProfileRecord p = profile("Ann");
    // A stored PlainColor of 0 counts as unset, and the colour used then depends on
    // eng.ColorDepth.
    p.PlainColor = 0;
    writePrefs({p, p});
    eng.ColorDepth = 24;
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(recs.PlainColor, 0xC0E0FF);
    eng.ColorDepth = 8;
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(recs.PlainColor, 0xC0FFFF);
    // The chosen colour is also applied to the form's first picture box.
    EXPECT_EQ(frmGrisk().Picture1(0).BackColor(), 0xC0FFFF);
}

// The pile-information window keeps its stored place while some part of it
// lies on the screen; a place that leaves none of it there, or the unset
// place, puts it back at its default.
TEST_F(GetPlayersTest, PileWindowPlaceOffTheScreenOrUnsetIsMovedHome) {
    // The window's width and height are only known after one read, and the edge cases are built
    // from them.
    writePrefs({profile("Ann"), profile("Ann")});
    ASSERT_TRUE(Get_Players());
    const int width = static_cast<int>(frmHold().Width());
    const int height = static_cast<int>(frmHold().Height());
    // Each case steps by 15 units, which the case comments call one pixel, so the window must be
    // wider and taller than that.
    ASSERT_GT(width, 15);
    ASSERT_GT(height, 15);
    const struct {
        int left, top;
        bool kept;
    } cases[] = {
        {1500, 2500, true}, {100, 100, false}, {100, 200, true},
        {19200, 2500, false}, {1500, 14400, false}, {-50, 0, true},
        {-width + 15, 2000, true},       // one pixel still on the left edge
        {-width, 2000, false},           // just off to the left
        {-20000, 2000, false},           // far off to the left
        {1500, -height + 15, true},      // one pixel still under the top edge
        {1500, -height, false},          // just off above
        {-20000, -20000, false},
        {19200 - 15, 14400 - 15, true},  // one pixel in the bottom right corner
    };
    // Each case stores a place in record 2 and expects it kept, or else replaced by the default
    // place 720, 3375. The pair 100, 100 is sent home even though 100, 200 is kept.
    for (const auto& c : cases) {
        PlayerProfileRecord p = profile("Ann");
        p.HoldPosition(0) = c.left;
        p.HoldPosition(1) = c.top;
        writePrefs({p, p});
        ASSERT_TRUE(Get_Players());
        // Streaming the coordinates into the message shows which case failed.
        EXPECT_EQ(recs.HoldLeft, c.kept ? c.left : 720) << c.left << "," << c.top;
        EXPECT_EQ(recs.HoldTop, c.kept ? c.top : 3375) << c.left << "," << c.top;
    }
}

TEST_F(GetPlayersTest, MissingFilesAndBlankSeatsAreMendedAndWrittenBack) {
    PlayerProfileRecord p = profile("Ann");
    // There is no Chatter.cmt and no Avatars/me.jpg in the user folder, so both are missing here.
    p.Seats(0).Comments = "Chatter";
    p.Seats(0).Avatar = "me.jpg";
    p.Seats(2).Name = "";
    // A name of twenty NUL characters is treated the same as an empty name.
    p.Seats(3).Name = QString(20, QChar(0));
    writePrefs({profile("Ann"), p});

    ASSERT_TRUE(Get_Players());

    EXPECT_EQ(eng.PlayerAvatar, "") << "no such picture in Avatars";
    // Record 2 is read back from disk, to check that the mended values were written to the file.
    const PlayerProfileRecord stored = storedProfile(2);
    EXPECT_EQ(stored.Seats(0).Comments.trimmed(), "Default Personality");
    EXPECT_EQ(stored.Seats(0).Avatar.trimmed(), "me.jpg") << "the avatar is only dropped for this run";
    for (int seat : {2, 3}) {
        EXPECT_EQ(stored.Seats(seat).Name.trimmed(), "Grisk");
        EXPECT_EQ(stored.Seats(seat).Avatar.trimmed(), "Grisk.jpg");
        EXPECT_EQ(stored.Seats(seat).Comments.trimmed(), "Default Personality");
    }
    EXPECT_EQ(eng.Player3.Name, "Grisk");
    EXPECT_EQ(eng.Player4.Name, "Grisk");
    // Everything else of the record is as it was.
    PlayerProfileRecord expected = p;
    // The mended seats are copied into the expected record, so the encoded comparison checks only
    // that every other field came through unchanged.
    for (int s : {0, 2, 3}) expected.Seats(s) = stored.Seats(s);
    EXPECT_EQ(stored.encode(), expected.encode());
}

TEST_F(GetPlayersTest, ExistingCommentFileAndAvatarAreKept) {
    PlayerProfileRecord p = profile("Ann");
    p.Seats(0).Comments = "Chatter";
    p.Seats(0).Avatar = "me.jpg";
    writePrefs({profile("Ann"), p});
    // With both files present in the user folder, neither the comment file nor the avatar is
    // replaced.
    ASSERT_TRUE(writeFile(eng.UserFolder + "Chatter.cmt", QByteArray(100, ' ')));
    ASSERT_TRUE(writeFile(eng.UserFolder + "Avatars/me.jpg", "x"));
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(eng.PlayerAvatar, "me.jpg");
    EXPECT_EQ(storedProfile(2).Seats(0).Comments.trimmed(), "Chatter");
}

TEST_F(GetPlayersTest, AutoSaveInTheProfileOpensTheMoveLog) {
    PlayerProfileRecord p = profile("Ann");
    // A stored -1 reads as true.
    p.AutoSaveOn = -1;
    writePrefs({p, p});
    ASSERT_TRUE(Get_Players());
    EXPECT_TRUE(recs.AutoSaveOn);
    // Reading an auto-save profile opens the move log and creates ~tempmoves.sav in the data
    // folder.
    EXPECT_TRUE(MoveLogFile().isOpen());
    EXPECT_TRUE(QFile::exists(eng.DataFolder + "~tempmoves.sav"));
}

}  // namespace
