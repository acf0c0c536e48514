// Damaged stored files: a record cut short, or holding what the program never
// writes, is left out. The player is told once which file is damaged, the
// file is copied aside (NAME.damaged, never over an earlier copy) before
// anything is written to it, nothing of the damaged record is written back,
// and the records that pass are used as before. At the first write to the
// file (or at the close) blank records take the damaged ones' places, so
// that the next start finds the file sound and says nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/internet_setup.h"
#include "platform/damaged_files.h"
#include "platform/msgbox.h"
#include "profile_fixture.h"
#include "records/frm_score_stat.h"
#include "records/frm_welcome.h"
#include "records/personality.h"
#include "records/record_fields.h"
#include "records/score_record.h"
#include "records/shipped_data.h"
#include "records/stats.h"

using namespace grisk;
using namespace records_test;

namespace {

// The widths of the profile record's fields in the order they are stored.
std::vector<int> profileFieldWidths() {
    std::vector<int> w{4, 4, 4};
    for (int i = 0; i < 10 + 2 + 10 + 4 + 12 + 3 * 7; ++i) w.push_back(2);
    for (int s = 0; s < 4; ++s)
        for (int width : {20, 30, 100, 2, 2}) w.push_back(width);
    for (int i = 0; i < 1 + 4; ++i) w.push_back(2);
    return w;
}

const std::vector<int> kHighScoreFieldWidths{8, 20, 2, 2, 2, 2};

// Every place a field ends inside a record, its end excluded.
std::vector<int> boundaries(const std::vector<int>& widths) {
    std::vector<int> out;
    int at = 0;
    for (size_t i = 0; i + 1 < widths.size(); ++i) out.push_back(at += widths[i]);
    return out;
}

class DamagedFilesTest : public ProfileFixture {
protected:
    void TearDown() override {
        if (frmScoreStat().isLoaded()) frmScoreStat().Unload();
        ReleaseFrmScoreStat();
        ProfileFixture::TearDown();
    }

    // Every file of the data folder with its bytes.
    static QMap<QString, QByteArray> dataFiles() {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(eng.DataFolder).entryList(QDir::Files))
            files[name] = readFile(eng.DataFolder + name);
        return files;
    }

    // A start of the program reads the files afresh.
    void restart() {
        startAgain();
        ASSERT_TRUE(QDir(eng.DataFolder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(eng.DataFolder));
    }

    // The same, with the files as they are.
    void startAgain() {
        reset();
        damaged_files::ResetForTests();
        vb::msgbox_script::clearShown();
    }

    static QStringList boxesNaming(const QString& name) {
        QStringList texts;
        for (const vb::ShownBox& b : vb::msgbox_script::shown())
            if (b.prompt.contains("\"" + name + "\"")) texts << b.prompt;
        return texts;
    }

    // The other data files of a player's start, in a known state.
    static void writeOtherFiles() {
        QByteArray scores;
        for (int n = 1; n <= 18; ++n) scores += ScoreRecord{"kept " + QString::number(n), n, 0, 0, n}.encode();
        ASSERT_TRUE(writeFile(eng.DataFolder + "scores.ran", scores));
        QByteArray high;
        for (int n = 1; n <= 20; ++n) high += HighScoreRecord{}.encode();
        ASSERT_TRUE(writeFile(eng.DataFolder + "highscore.ran", high));
    }

    // Ann is the last player; Bob's record follows hers.
    static QByteArray soundPrefs() {
        return profile("Ann").encode() + profile("Ann").encode() + profile("Bob").encode();
    }
};

struct PrefsCase {
    QString what;
    QByteArray bytes;
    QString lastPlayer;       // the player in force after the start ("" for none)
    QStringList names;        // the player list, a damaged whole record as ""
    std::vector<int> blanked; // the records the close writes blank
};

// Every way a "Prefs.sav" can be damaged that the table below names: the
// file is told once by name, copied aside whole, and the sound records are
// read as before. The close writes blank records where the damaged ones
// were, and the next start says nothing.
TEST_F(DamagedFilesTest, ADamagedProfileFileIsToldCopiedAsideAndMendedByTheClose) {
    const int len = kPlayerProfileRecordLength;
    std::vector<PrefsCase> cases;
    cases.push_back({"random bytes", noise(3 * len, 7), "", {"", ""}, {2, 3}});
    for (int cut : boundaries(profileFieldWidths())) {
        cases.push_back({QStringLiteral("the first record cut at %1").arg(cut), soundPrefs().left(cut), "", {}, {}});
        cases.push_back({QStringLiteral("the last record cut at %1").arg(cut), soundPrefs().left(2 * len + cut),
                         "Ann", {"Ann"}, {3}});
    }
    cases.push_back({"the last record cut by 5 bytes", soundPrefs().chopped(5), "Ann", {"Ann"}, {3}});

    // One field of Bob's record out of its range at a time. (An option out
    // of its range is read as its default, as before: not damage.)
    const std::vector<std::pair<QString, std::function<void(PlayerProfileRecord&)>>> outOfRange = {
        {"a negative best run", [](auto& p) { p.BestRuns(2, 1) = -1; }},
        {"a run of more cards than four decks", [](auto& p) { p.BestRuns(0, 0) = 209; }},
        {"negative games played", [](auto& p) { p.GamesPlayed(3) = -2; }},
        {"more games won than played", [](auto& p) { p.GamesWon(5) = p.GamesPlayed(5) + 1; }},
        {"negative games won", [](auto& p) { p.GamesWon(0) = -1; }},
        {"a control character in the name", [](auto& p) { p.Seats(0).Name = "Bo\x01" "b"; }},
        {"a file-name character in the name", [](auto& p) { p.Seats(0).Name = "Bo*b"; }},
        {"a name that stops in zeros", [](auto& p) { p.Seats(0).Name = QString("Bob") + QString(17, QChar(0)); }},
        {"a folder in an opponent's name", [](auto& p) { p.Seats(1).Name = "../Grisk"; }},
        {"a folder in an avatar", [](auto& p) { p.Seats(2).Avatar = "a\\b.jpg"; }},
        {"a control character in a comment file", [](auto& p) { p.Seats(3).Comments = "Tab\there"; }},
    };
    for (const auto& [what, damage] : outOfRange) {
        PlayerProfileRecord bob = profile("Bob");
        damage(bob);
        cases.push_back(
            {what, profile("Ann").encode() + profile("Ann").encode() + bob.encode(), "Ann", {"Ann", ""}, {3}});
    }

    for (const PrefsCase& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        restart();
        writeOtherFiles();
        ASSERT_TRUE(writeFile(prefsPath(), c.bytes));
        const QMap<QString, QByteArray> before = dataFiles();

        ASSERT_TRUE(Get_Players());
        EXPECT_EQ(boxesNaming("Prefs.sav").size(), 1) << "told once, by name";
        EXPECT_EQ(readFile(prefsPath() + ".damaged"), c.bytes) << "the whole file is kept aside";
        QMap<QString, QByteArray> after = dataFiles();
        after.remove("Prefs.sav.damaged");
        // The move log of the profile put into force is the run's own
        // working file, made empty.
        if (after.value("~tempmoves.sav").isEmpty()) after.remove("~tempmoves.sav");
        // A player's profile put into force is written back (with what was
        // corrected in it): that first write puts the blank records in.
        QMap<QString, QByteArray> unwritten = before;
        if (!c.lastPlayer.isEmpty()) {
            EXPECT_EQ(after.take("Prefs.sav").size() % len, 0) << "whole records";
            unwritten.remove("Prefs.sav");
        }
        EXPECT_EQ(after, unwritten) << "reading changes no other file";
        EXPECT_EQ(recs.LastPlayer, c.lastPlayer);
        EXPECT_EQ(recs.HasProfile, !c.lastPlayer.isEmpty());
        QStringList names;
        for (int i = 1; i <= recs.NumPlayerNames; ++i) names << recs.PlayerNames(i);
        EXPECT_EQ(names, c.names);
        if (c.lastPlayer == "Ann") {
            EXPECT_EQ(recs.CurrentProfile, 2);
            EXPECT_EQ(eng.NumPlayers, 3) << "Ann's own options are in force";
        } else {
            EXPECT_EQ(recs.CurrentProfile, 1);
            EXPECT_EQ(eng.NumPlayers, 2) << "no option of a damaged record is taken";
        }

        // The close: blank records take the damaged ones' places, and the
        // other files take nothing from them.
        EXPECT_TRUE(SavePrefs(false));
        const QByteArray closed = readFile(prefsPath());
        EXPECT_EQ(closed.size() % len, 0) << "whole records";
        for (int n : c.blanked) EXPECT_EQ(prefsRecordBytes(n), PlayerProfileRecord{}.encode()) << n;
        if (c.lastPlayer == "Ann") {
            EXPECT_EQ(StoredText(storedProfile(2).Seats(0).Name), "Ann");
        }
        EXPECT_EQ(readFile(eng.DataFolder + "scores.ran"), before["scores.ran"]);
        EXPECT_EQ(boxesNaming("Prefs.sav").size(), 1) << "told once a run";

        // The next start finds the file sound: not told again.
        startAgain();
        EXPECT_TRUE(Get_Players());
        EXPECT_TRUE(boxesNaming("Prefs.sav").isEmpty());
        EXPECT_EQ(recs.LastPlayer, c.lastPlayer);
        EXPECT_EQ(readFile(prefsPath() + ".damaged"), c.bytes) << "the copy aside stays";
        EXPECT_FALSE(QFile::exists(prefsPath() + ".damaged.2"));
    }
}

struct HighCase {
    QString what;
    QByteArray bytes;
    int blankRow;  // the row of the run table that shows blank (0: none to look at)
};

QByteArray soundHighScores() {
    QByteArray all;
    for (int n = 1; n <= 20; ++n) {
        HighScoreRecord e;
        e.When = 45000 + n;
        e.PlayerName = n % 2 ? "Grisk" : "Ann";
        e.Side = 21 - n;
        e.Hand = 2;
        e.Hold = 1;
        e.Total = 40 - n;
        all += e.encode();
    }
    return all;
}

// The high-score table: a damaged entry shows blank, the file is told once,
// copied aside and left as it is while it is looked at; the close (nothing
// else wrote the file) writes blank entries in the damaged ones' places, and
// the next start says nothing.
TEST_F(DamagedFilesTest, ADamagedHighScoreTableIsToldCopiedAsideAndShowsNoGarbage) {
    const int len = kHighScoreRecordLength;
    std::vector<HighCase> cases;
    cases.push_back({"random bytes", noise(20 * len, 11), 0});
    for (int cut : boundaries(kHighScoreFieldWidths)) {
        cases.push_back({QStringLiteral("the first entry cut at %1").arg(cut), soundHighScores().left(cut), 1});
        cases.push_back({QStringLiteral("the last entry cut at %1").arg(cut), soundHighScores().left(19 * len + cut), 0});
    }
    // Found by fuzzing: a file holding only a first date, one far outside any
    // day and one that is no number, once reached the scoreboard's date text.
    cases.push_back({"only a first date far before the calendar", QByteArray(8, '\xfa'), 1});
    cases.push_back({"only a first date that is no number", QByteArray::fromHex("000000000000f87f"), 1});
    const std::vector<std::pair<QString, std::function<void(HighScoreRecord&)>>> outOfRange = {
        {"a day before the calendar", [](auto& e) { e.When = -5; }},
        {"a day before 1980", [](auto& e) { e.When = 20000; }},
        {"a day beyond 9999", [](auto& e) { e.When = 3.0e6; }},
        {"half a day", [](auto& e) { e.When = 45000.5; }},
        {"no number", [](auto& e) { e.When = std::numeric_limits<double>::quiet_NaN(); }},
        {"no day but a name", [](auto& e) { e.When = 0; }},
        {"a day without a name", [](auto& e) { e.PlayerName = ""; }},
        {"a control character in the name", [](auto& e) { e.PlayerName = "An\x7Fn"; }},
        {"a file-name character in the name", [](auto& e) { e.PlayerName = "A/nn"; }},
        {"negative side cards", [](auto& e) { e.Side = -1; }},
        {"more hand cards than four decks", [](auto& e) { e.Hand = 209; }},
        {"negative hold cards", [](auto& e) { e.Hold = -3; }},
        {"a total beyond four decks", [](auto& e) { e.Total = 300; }},
    };
    for (const auto& [what, damage] : outOfRange) {
        HighScoreRecord third = HighScoreRecord::decode(soundHighScores().mid(2 * len, len));
        damage(third);
        QByteArray all = soundHighScores();
        all.replace(2 * len, len, third.encode());
        cases.push_back({what, all, 3});
    }

    for (const HighCase& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        restart();
        writePrefs({profile("Ann"), profile("Ann")});
        ASSERT_TRUE(Get_Players());
        ASSERT_TRUE(writeFile(eng.DataFolder + "highscore.ran", c.bytes));
        const QMap<QString, QByteArray> before = dataFiles();

        recs.StatsTab = 0;
        FrmScoreStat& w = frmScoreStat();
        w.LoadAsDesigned();
        vb::UserPicksTab(w.SSTab1, 3);
        const auto noGarbageDates = [&w] {
            for (int row = 1; row <= 10; ++row) {
                const QString date = w.GridHigh.TextMatrix(row, 1);
                EXPECT_FALSE(date.contains("99")) << row << " " << date.toStdString();
            }
        };
        noGarbageDates();
        if (c.blankRow != 0) {
            for (int col = 1; col <= 6; ++col) EXPECT_EQ(w.GridHigh.TextMatrix(c.blankRow, col), "") << col;
            if (c.blankRow != 1) {
                EXPECT_EQ(w.GridHigh.TextMatrix(1, 2), "Grisk") << "the sound entries show";
            }
        }
        vb::UserClicks(w.cmdSwitch);  // the best side runs
        noGarbageDates();
        EXPECT_EQ(boxesNaming("highscore.ran").size(), 1) << "told once, by name";
        EXPECT_EQ(readFile(eng.DataFolder + "highscore.ran.damaged"), c.bytes);
        QMap<QString, QByteArray> after = dataFiles();
        after.remove("highscore.ran.damaged");
        EXPECT_EQ(after, before) << "looking changes no file";
        w.Unload();
        EXPECT_EQ(boxesNaming("highscore.ran").size(), 1) << "told once a run";

        damaged_files::MendAllDamaged();  // the close
        const QByteArray closed = readFile(eng.DataFolder + "highscore.ran");
        EXPECT_EQ(closed.size() % len, 0) << "whole entries";
        if (c.blankRow > 1) {
            EXPECT_EQ(closed.mid((c.blankRow - 1) * len, len), HighScoreRecord{}.encode());
            EXPECT_EQ(closed.left(len), c.bytes.left(len)) << "a sound entry stays";
        }
        startAgain();
        CheckStoredScores();
        EXPECT_TRUE(boxesNaming("highscore.ran").isEmpty()) << "the next start says nothing";
        EXPECT_EQ(readFile(eng.DataFolder + "highscore.ran.damaged"), c.bytes);
    }
}

TEST_F(DamagedFilesTest, ANewBestEntersADamagedTableWithoutItsGarbage) {
    writePrefs({profile("Ann"), profile("Ann")});
    ASSERT_TRUE(Get_Players());
    const QByteArray random = noise(20 * kHighScoreRecordLength, 3);
    ASSERT_TRUE(writeFile(eng.DataFolder + "highscore.ran", random));
    eng.PlayerName = "Ann";
    for (int c = 0; c <= 2; ++c) recs.BestRun(0, c) = c + 1;
    StatsHigh(0, 1, 10, 0, 6);
    EXPECT_EQ(boxesNaming("highscore.ran").size(), 1);
    EXPECT_EQ(readFile(eng.DataFolder + "highscore.ran.damaged"), random);
    const QByteArray now = readFile(eng.DataFolder + "highscore.ran");
    ASSERT_EQ(now.size(), random.size());
    const HighScoreRecord first = HighScoreRecord::decode(now.left(kHighScoreRecordLength));
    EXPECT_EQ(StoredText(first.PlayerName), "Ann");
    EXPECT_EQ(first.Total, 6);
    for (int n = 2; n <= 20; ++n)
        EXPECT_EQ(now.mid((n - 1) * kHighScoreRecordLength, kHighScoreRecordLength), HighScoreRecord{}.encode()) << n;
}

// The start reads the score files through their checks: a damaged
// highscore.ran or scores.ran is told (once each) and copied aside before
// anything can be written to it; sound files say nothing. Every field of the
// opponents' best runs (records 10 and 11 of scores.ran) is checked: side,
// hand and hold cards 0 or more, their total their sum and no more than
// every card of four decks, and a name the program writes; any other
// record's name too.
// The close writes a blank record in the damaged one's place (a torn one
// made whole), and the next start says nothing.
TEST_F(DamagedFilesTest, TheStartTellsOfDamagedScoreFilesOnce) {
    writeOtherFiles();
    CheckStoredScores();
    EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "sound files say nothing";
    const QMap<QString, QByteArray> sound = dataFiles();

    struct ScoreCase {
        QString what;
        QString file;
        int record;  // the damaged record (0: none)
        std::function<void(QByteArray&)> damage;
    };
    std::vector<ScoreCase> cases = {
        {"the last entry cut short", "highscore.ran", 20, [](QByteArray& b) { b.chop(5); }},
        {"the last record cut short", "scores.ran", 18, [](QByteArray& b) { b.chop(5); }},
        {"a best run of every card of four decks", "scores.ran", 0, [](QByteArray& b) {
             b.replace(9 * kScoreRecordLength, kScoreRecordLength, ScoreRecord{"", 200, 8, 0, 208}.encode());
         }},
    };
    const std::vector<std::pair<QString, std::function<void(ScoreRecord&)>>> fields = {
        // The record holds {name, n, 0, 0, n}: each change breaks one rule.
        {"a control character in the name", [](auto& r) { r.Name = "kept\x01"; }},
        {"negative side cards", [](auto& r) { r.Value1 = -1, r.Value2 = r.Value4 + 1; }},
        {"negative hand cards", [](auto& r) { r.Value2 = -1, r.Value1 = r.Value4 + 1; }},
        {"negative hold cards", [](auto& r) { r.Value3 = -1, r.Value1 = r.Value4 + 1; }},
        {"a total that is not the sum of its cards", [](auto& r) { r.Value4 += 1; }},
        {"a total beyond four decks", [](auto& r) { r.Value1 = 100, r.Value2 = 100, r.Value3 = 9, r.Value4 = 209; }},
    };
    for (int n : {10, 11}) {
        for (const auto& [what, change] : fields) {
            cases.push_back({QStringLiteral("record %1: %2").arg(n).arg(what), "scores.ran", n, [n, change](QByteArray& b) {
                                 ScoreRecord r = ScoreRecord::decode(b.mid((n - 1) * kScoreRecordLength, kScoreRecordLength));
                                 change(r);
                                 b.replace((n - 1) * kScoreRecordLength, kScoreRecordLength, r.encode());
                             }});
        }
    }
    for (int n : {3, 13, 15}) {
        cases.push_back({QStringLiteral("record %1: a control character in the name").arg(n), "scores.ran", n,
                         [n](QByteArray& b) { b[(n - 1) * kScoreRecordLength + 2] = '\x7f'; }});
    }

    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        startAgain();
        for (const auto& [name, bytes] : sound.asKeyValueRange()) ASSERT_TRUE(writeFile(eng.DataFolder + name, bytes));
        QFile::remove(eng.DataFolder + c.file + ".damaged");
        QByteArray bytes = sound[c.file];
        c.damage(bytes);
        ASSERT_TRUE(writeFile(eng.DataFolder + c.file, bytes));

        CheckStoredScores();
        CheckStoredScores();
        const QString path = eng.DataFolder + c.file;
        if (c.record == 0) {
            EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "sound";
            continue;
        }
        EXPECT_EQ(vb::msgbox_script::shown().size(), 1u);
        EXPECT_EQ(boxesNaming(c.file).size(), 1) << "told once, by name";
        EXPECT_EQ(readFile(path + ".damaged"), bytes);
        EXPECT_EQ(readFile(path), bytes) << "reading changes nothing";

        damaged_files::MendAllDamaged();  // the close
        const int len = c.file == "scores.ran" ? kScoreRecordLength : kHighScoreRecordLength;
        const QByteArray blank = c.file == "scores.ran" ? ScoreRecord{}.encode() : HighScoreRecord{}.encode();
        QByteArray mended = sound[c.file];
        mended.replace((c.record - 1) * len, len, blank);
        EXPECT_EQ(readFile(path), mended) << "a blank record in the damaged one's place, the others as they were";
        startAgain();
        CheckStoredScores();
        EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "the next start says nothing";
        EXPECT_EQ(readFile(path + ".damaged"), bytes);
    }
}

// A copy aside is never made over an earlier one; a damage an earlier copy
// already holds is not copied again at the next start (here nothing wrote
// the file in between: its torn shared record names nobody, whose profile
// the start would write back).
TEST_F(DamagedFilesTest, CopiesAsideNeverGoOverAnEarlierOne) {
    const QByteArray torn = soundPrefs().left(kPlayerProfileRecordLength - 5);
    ASSERT_TRUE(writeFile(prefsPath(), torn));
    ASSERT_TRUE(writeFile(prefsPath() + ".damaged", "an earlier copy"));
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(readFile(prefsPath() + ".damaged"), "an earlier copy");
    EXPECT_EQ(readFile(prefsPath() + ".damaged.2"), torn);
    ASSERT_TRUE(boxesNaming("Prefs.sav").first().contains("\"Prefs.sav.damaged.2\""));

    // The next start finds the same damage: told again, no new copy.
    startAgain();
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(boxesNaming("Prefs.sav").size(), 1);
    EXPECT_FALSE(QFile::exists(prefsPath() + ".damaged.3"));
    ASSERT_TRUE(boxesNaming("Prefs.sav").first().contains("\"Prefs.sav.damaged.2\""));

    // Another damage is copied anew.
    startAgain();
    ASSERT_TRUE(writeFile(prefsPath(), noise(3 * kPlayerProfileRecordLength, 9)));
    ASSERT_TRUE(Get_Players());
    EXPECT_EQ(readFile(prefsPath() + ".damaged.3"), noise(3 * kPlayerProfileRecordLength, 9));
}

// A damaged shared record: the start puts into force what a fresh
// installation gives, and a new player who signs in gets the same records a
// fresh installation's sign-in writes; nothing of the damaged record is
// written back.
TEST_F(DamagedFilesTest, ADamagedSharedRecordGivesANewPlayerAFreshInstallationsProfile) {
    const int len = kPlayerProfileRecordLength;
    PlayerProfileRecord shipped;
    ASSERT_TRUE(ShippedProfile(shipped, nullptr));
    // Cy signs in at a start on the given file; the file afterwards.
    const auto signInCy = [this](const QByteArray& prefs) {
        restart();
        writeOtherFiles();
        EXPECT_TRUE(writeFile(prefsPath(), prefs));
        EXPECT_TRUE(Get_Players());
        frmGrisk().cmdDeal.setVisible(true);  // no game under way
        grisk_test::QueueSignIn("Cy");
        frmWelcome().ShowModal();
        EXPECT_FALSE(frmWelcome().isLoaded()) << "signed in";
        EXPECT_EQ(eng.PlayerName, "Cy");
        return readFile(prefsPath());
    };
    const QByteArray fresh = signInCy(shipped.encode());
    ASSERT_EQ(fresh.size(), 2 * len);

    // Ann's options and opponents, all away from the shipped ones, under a
    // name the program never writes.
    PlayerProfileRecord garbled = profile("Ann");
    garbled.Seats(0).Name = "An\x01n";
    const struct {
        const char* what;
        QByteArray bytes;
        int cyAt;  // Cy's record
    } cases[] = {
        {"a control character in the last player's name", garbled.encode() + profile("Bob").encode(), 3},
        {"the first record cut short", profile("Ann").encode().left(300), 2},
        {"random bytes", noise(3 * len, 5), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray now = signInCy(c.bytes);
        EXPECT_EQ(boxesNaming("Prefs.sav").size(), 1);
        ASSERT_EQ(now.size(), c.cyAt * len);
        const PlayerProfileRecord cy = PlayerProfileRecord::decode(now.mid((c.cyAt - 1) * len, len));
        const PlayerProfileRecord freshCy = PlayerProfileRecord::decode(fresh.mid(len));
        EXPECT_EQ(cy.StatusBarOn, freshCy.StatusBarOn);
        EXPECT_EQ(cy.AutoSaveOn, freshCy.AutoSaveOn);
        EXPECT_EQ(cy.encode(), freshCy.encode()) << "every option and opponent of a fresh installation";
        EXPECT_EQ(now.left(len), fresh.left(len)) << "the shared record names Cy and holds nothing of the damaged one";
        EXPECT_EQ(frmGrisk().StatusBar1.Visible(), freshCy.StatusBarOn != 0);
        EXPECT_EQ(recs.AutoSaveOn, freshCy.AutoSaveOn != 0);
    }
}

// A player signs in under the name of a torn last record: the new profile
// is written whole where the torn record starts (its bytes are in the copy
// aside), so that the file is whole records again and the torn bytes are
// never filled up into a record that reads as sound. After the close and a
// new start the scoreboard lists the name once, with the new profile's
// games.
TEST_F(DamagedFilesTest, SigningInUnderATornRecordsNameListsThePlayerOnce) {
    const int len = kPlayerProfileRecordLength;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"Bob's record cut by 5 bytes", soundPrefs().chopped(5)},
        {"Bob's record cut before his name", soundPrefs().left(2 * len + 130)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        writeOtherFiles();
        ASSERT_TRUE(writeFile(prefsPath(), c.bytes));
        ASSERT_TRUE(Get_Players());
        ASSERT_EQ(boxesNaming("Prefs.sav").size(), 1);
        frmGrisk().cmdDeal.setVisible(true);  // no game under way
        grisk_test::QueueSignIn("Bob");
        frmWelcome().ShowModal();
        ASSERT_FALSE(frmWelcome().isLoaded());
        EXPECT_EQ(recs.CurrentProfile, 3) << "where the torn record starts";
        ASSERT_TRUE(SavePrefs(false));  // the close

        EXPECT_EQ(readFile(prefsPath()).size(), 3 * len) << "whole records";
        EXPECT_EQ(readFile(prefsPath() + ".damaged"), c.bytes) << "the torn bytes are kept aside";
        startAgain();
        ASSERT_TRUE(Get_Players());
        EXPECT_TRUE(boxesNaming("Prefs.sav").isEmpty()) << "nothing damaged is left";
        EXPECT_EQ(recs.LastPlayer, "Bob");
        EXPECT_EQ(recs.CurrentProfile, 3);

        recs.StatsTab = 0;
        FrmScoreStat& w = frmScoreStat();
        w.LoadAsDesigned();
        QStringList players;  // the rows under the computer side's
        for (int r = 2; r < w.GridScores.Rows(); ++r)
            players << w.GridScores.TextMatrix(r, 0) + " " + w.GridScores.TextMatrix(r, 1);
        EXPECT_EQ(players, QStringList({"Ann 40", "Bob 0"})) << "each player once; Bob has played no game";
        w.Unload();
    }
}

// A damaged personality file: its lines are not taken (its description
// shows blank, its opponent says nothing of it), the player is told once
// and the file is copied aside and left as it is.
TEST_F(DamagedFilesTest, ADamagedPersonalityFileIsToldAndNothingOfItIsTaken) {
    const QString app = tempFolder() + "/App";
    ASSERT_TRUE(QDir().mkpath(app + "/Data/PMS"));
    const QString shipped = QStringLiteral(GRISK_BINARY_DIR) + "/Data/PMS/";
    for (const QString& f : QDir(shipped).entryList({"*.pms"}))
        ASSERT_TRUE(QFile::copy(shipped + f, app + "/Data/PMS/" + f));
    const QString varnok = app + "/Data/PMS/Varnok.pms";
    QByteArray damaged = readFile(varnok);
    damaged[100] = '\x01';  // a control character in the first remark
    ASSERT_TRUE(writeFile(varnok, damaged));
    eng.AppFolder = app;

    ASSERT_TRUE(ListPersonalityFiles());
    int row = -1;
    for (int r = 0; r <= recs.NumOpps; ++r)
        if (recs.OppTable(r, 1) == "Varnok") row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(recs.OppTable(row, 0), "");
    EXPECT_NE(recs.OppTable(0, 0), "") << "Grisk's file is sound";
    EXPECT_EQ(boxesNaming("Varnok.pms").size(), 1);
    EXPECT_EQ(readFile(varnok + ".damaged"), damaged);

    PlayerRecord seat;
    seat.Name = "Varnok";
    seat.CommentFile = "Default Personality";
    LoadOpponentPersonality(seat, 1);
    for (int i = 1; i <= 35; ++i) EXPECT_EQ(eng.Comments(i), "") << i;
    EXPECT_EQ(boxesNaming("Varnok.pms").size(), 1) << "told once a run";
    EXPECT_EQ(readFile(varnok), damaged);
}

// A damaged entry of the avatar assignment file is passed over: the sound
// entries are found as before. The first write puts a blank entry in a
// damaged whole one's place, and a new one goes where a torn last entry
// starts (its bytes are in the copy aside), so that the torn entry never
// reads as sound.
TEST_F(DamagedFilesTest, ADamagedAvatarAssignmentIsPassedOverAndKept) {
    eng.PlayerName = "Ann";
    const QString avt = eng.UserFolder + "Ann.avt";
    ASSERT_TRUE(writeFile(eng.UserFolder + "Avatars/bob.jpg", "a picture"));
    const QByteArray bob = OpponentSeatRecord{"Bob", "bob.jpg", "", 0, 0}.encode();
    const QByteArray garbled = OpponentSeatRecord{"Cy\x05", "cy.jpg", "", 0, 0}.encode();
    const QByteArray torn = OpponentSeatRecord{"Dee", "bob.jpg", "", 0, 0}.encode().chopped(5);
    const QByteArray file = bob + garbled + torn;
    ASSERT_TRUE(writeFile(avt, file));

    PlayerRecord rec;
    rec.Name = "BOB ";
    ASSERT_TRUE(AvatarFileLookup(rec, false));
    EXPECT_EQ(rec.Avatar, "bob.jpg");
    rec.Name = "Dee";
    rec.Avatar = "";
    ASSERT_TRUE(AvatarFileLookup(rec, false));
    EXPECT_EQ(rec.Avatar, "") << "nothing of the torn entry is taken";
    EXPECT_EQ(boxesNaming("Ann.avt").size(), 1);
    EXPECT_EQ(readFile(avt + ".damaged"), file);

    rec.Name = "Eve";
    rec.Avatar = "bob.jpg";
    ASSERT_TRUE(AvatarFileLookup(rec, true));
    const QByteArray now = readFile(avt);
    const int len = kOpponentSeatRecordLength;
    EXPECT_EQ(now.size(), 3 * len) << "whole entries";
    EXPECT_EQ(now.left(len), file.left(len)) << "the sound entry stays";
    EXPECT_EQ(now.mid(len, len), OpponentSeatRecord{}.encode()) << "a blank entry in the damaged one's place";
    EXPECT_EQ(StoredText(OpponentSeatRecord::decode(now.mid(2 * len)).Name), "Eve");
    EXPECT_EQ(readFile(avt + ".damaged"), file) << "the torn entry's bytes are kept aside";

    // The next run: Eve is found, the torn entry is gone, not made sound,
    // and nothing is told.
    damaged_files::ResetForTests();
    vb::msgbox_script::clearShown();
    rec.Avatar = "";
    ASSERT_TRUE(AvatarFileLookup(rec, false));
    EXPECT_EQ(rec.Avatar, "bob.jpg");
    rec.Name = "Dee";
    rec.Avatar = "";
    ASSERT_TRUE(AvatarFileLookup(rec, false));
    EXPECT_EQ(rec.Avatar, "");
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
}

}  // namespace
