// The personality files: the record's bytes, the opponent table from the
// folder, loading a seat's personality with or without a comment file, and
// what stands in for a missing personality, comment file or sound.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "table/frm_grisk.h"
#include "engine/startup.h"
#include "table/table_start.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "records/personality.h"
#include "records/personality_record.h"
#include "records/record_fields.h"
#include "records/remarks.h"
#include "records/state.h"
#include "records/text_line_record.h"
#include "records/user_files.h"
#include "record_bytes.h"
#include "support/test_support.h"

using namespace grisk;
using namespace records_test;

namespace {

// The record is 36 comment lines of 100 bytes (ending at 3600), 34 sound slots of 80 bytes in two
// columns of 17 events (adding 2720 to reach 6320), then a 20-byte picture name, for 6340 in all.
TEST(PersonalityRecordTest, HasTheStoredBytes) {
    PersonalityRecord p;
    p.Comments(0) = "Desc";
    p.Comments(1) = "First";
    p.Comments(35) = "Last";
    p.Sounds(0, 0) = "1";
    p.Sounds(1, 0) = "x";
    p.Sounds(0, 1) = "a.pmw";
    p.Sounds(1, 1) = "b.pmw";
    p.Sounds(1, 16) = "z.pmw";
    p.Picture = "Face.jpg";
    const QByteArray b = p.encode();
    ASSERT_EQ(b.size(), 6340);
    EXPECT_EQ(text(b, 0, 100), padded("Desc", 100));
    EXPECT_EQ(text(b, 100, 100), padded("First", 100));
    EXPECT_EQ(text(b, 3500, 100), padded("Last", 100));
    // Element (column, event) lies at 3600 + 80 x (column + 2 x event).
    EXPECT_EQ(text(b, 3600, 80), padded("1", 80));
    EXPECT_EQ(text(b, 3680, 80), padded("x", 80));
    EXPECT_EQ(text(b, 3760, 80), padded("a.pmw", 80));
    EXPECT_EQ(text(b, 3840, 80), padded("b.pmw", 80));
    // Column 1, event 16 is the last sound slot: 3600 + 80 × (1 + 32) = 6240, which leaves exactly
    // the 20 picture bytes before 6340.
    EXPECT_EQ(text(b, 6240, 80), padded("z.pmw", 80));
    EXPECT_EQ(text(b, 6320, 20), padded("Face.jpg", 20));
    EXPECT_EQ(PersonalityRecord::decode(b), p.decode(p.encode()));
    // The decoded slot, read through StoredText, gives back "b.pmw" without the padding out to 80
    // bytes.
    EXPECT_EQ(StoredText(PersonalityRecord::decode(b).Sounds(1, 1)), "b.pmw");

    // Arbitrary bytes of the full length must survive decode then encode exactly, so no field may
    // trim or rewrite what it holds.
    const QByteArray any = noise(6340, 4);
    EXPECT_EQ(PersonalityRecord::decode(any).encode(), any) << "any bytes come back unchanged";
    // A 100-byte input still encodes to the full 6340 bytes, so a short record is filled out
    // rather than rejected.
    EXPECT_EQ(PersonalityRecord::decode(any.left(100)).encode().size(), 6340);
}

// A personality folder and a user folder of the test's own, with small
// personalities whose every line names its owner and number.
class PersonalityTest : public grisk_test::GriskTest {
protected:
    // AppFolder has no trailing slash while UserFolder and DataFolder do, which is why the paths
    // below are joined as AppFolder + "/Data/..." but UserFolder + "Sounds".
    void SetUp() override {
        GriskTest::SetUp();
        eng.AppFolder = tempFolder() + "/app";
        eng.UserFolder = tempFolder() + "/User/";
        eng.DataFolder = tempFolder() + "/Data/";
        for (const QString& folder : {eng.AppFolder + "/Data/PMS", eng.UserFolder + "Sounds", eng.DataFolder,
                                      eng.UserFolder + "Avatars"})
            ASSERT_TRUE(QDir().mkpath(folder));
        LoadPilePictures();
    }

    // Every line and sound file name carries the personality's name and its index, so each
    // assertion can tell which personality and which slot a value came from; column 0 holds the
    // .pmw names and column 1 the Custom .wav names.
    static PersonalityRecord personality(const QString& name) {
        PersonalityRecord p;
        p.Comments(0) = name + " description";
        for (int i = 1; i <= 35; ++i) p.Comments(i) = name + " " + QString::number(i);
        // Event 0 of column 0 is not a file name; the seat keeps it as stored.
        p.Sounds(0, 0) = "1";
        for (int i = 1; i <= 16; ++i) {
            p.Sounds(0, i) = name + QString::number(i) + ".pmw";
            p.Sounds(1, i) = name + "Custom" + QString::number(i) + ".wav";
        }
        p.Picture = name + ".jpg";
        return p;
    }
    // An explicit file name lets a test ship a personality under a name whose case differs from
    // the personality's.
    void ship(const QString& name, const QString& file = QString()) {
        ASSERT_TRUE(writeFile(PersonalityFolder() + (file.isEmpty() ? name + ".pms" : file),
                              personality(name).encode()));
    }
    // Only the file's existence matters to the sound lookups, so one byte is enough.
    void userFile(const QString& relative, const QByteArray& bytes = "x") {
        ASSERT_TRUE(writeFile(eng.UserFolder + relative, bytes));
    }
    // Twenty text lines, "prefix 1" to "prefix 20", in the user folder as <name>.cmt.
    void commentFile(const QString& name, const QString& prefix) {
        QByteArray bytes;
        for (int i = 1; i <= 20; ++i) bytes += TextLineRecord{prefix + " " + QString::number(i)}.encode();
        userFile(name + ".cmt", bytes);
    }
    // Rows run from 0 through NumOpps inclusive, so NumOpps is the last index: three personalities
    // give NumOpps 2 and three rows.
    static QStringList rows() {
        QStringList out;
        for (int r = 0; r <= recs.NumOpps; ++r) out << recs.OppTable(r, 1);
        return out;
    }
    // A seat defaults to the personality's own lines, named "Default Personality".
    static PlayerRecord seat(const QString& name, const QString& comments = "Default Personality") {
        PlayerRecord rec;
        rec.Name = name;
        rec.CommentFile = comments;
        return rec;
    }
};

TEST_F(PersonalityTest, TheOpponentTableFromTheFolder) {
    for (const char* name : {"Varnok", "Grisk", "Voze"}) ship(name);
    // Files without the .pms extension, here .txt and .pmp, must not appear in the table.
    ASSERT_TRUE(writeFile(PersonalityFolder() + "notes.txt", "x"));
    ASSERT_TRUE(writeFile(PersonalityFolder() + "Voze.pmp", "x"));

    // An index past the three rows that will be built, to show that listing resets it to 0.
    recs.OppIndex = 4;
    ASSERT_TRUE(ListPersonalityFiles());
    EXPECT_EQ(recs.NumOpps, 2) << "without Zozida";
    EXPECT_EQ(rows(), QStringList({"Grisk", "Varnok", "Voze"}));
    EXPECT_EQ(recs.OppTable(1, 0), "Varnok description");
    EXPECT_EQ(recs.OppIndex, 0);

    // The upper-case extension still matches, and the row reads "Zozida" in column 1.
    ship("Zozida", "ZOZIDA.PMS");
    ASSERT_TRUE(ListPersonalityFiles());
    EXPECT_EQ(recs.NumOpps, 3);
    EXPECT_EQ(rows(), QStringList({"Grisk", "Varnok", "Voze", "Zozida"})) << "Zozida is last";
    EXPECT_EQ(recs.OppTable(3, 0), "Zozida description") << "whatever the case of the file's name";
    EXPECT_EQ(recs.OppTable(0, 0), "Grisk description");
}

// With no Grisk personality the listing fails and leaves a single Grisk row with NumOpps 0,
// whether the folder is empty or holds others.
TEST_F(PersonalityTest, WithoutGriskTheTableCannotBeMade) {
    EXPECT_FALSE(ListPersonalityFiles()) << "an empty folder";
    EXPECT_EQ(rows(), QStringList({"Grisk"}));
    ship("Varnok");
    ship("Voze");
    EXPECT_FALSE(ListPersonalityFiles()) << "other personalities but no Grisk";
    EXPECT_EQ(recs.NumOpps, 0);
    EXPECT_EQ(rows(), QStringList({"Grisk"}));
}

TEST_F(PersonalityTest, TheFirstSeatTakesEveryLineItsSoundsAndItsAvatar) {
    ship("Grisk");
    ship("Varnok");
    ASSERT_TRUE(ListPersonalityFiles());
    userFile("Sounds/Varnok3.pmw");
    userFile("Sounds/Varnok16.pmw");
    PlayerRecord rec = seat("Varnok");
    // Preset so the check below shows that loading overwrites engine sound 4 even when that sound
    // is missing.
    eng.SoundFiles(4) = "the sound of the personality before";

    LoadOpponentPersonality(rec, 1);

    EXPECT_EQ(rec.Name, "Varnok");
    // Indices on both sides of 20/21 and 33/34 show that the first seat copies every line into
    // both the engine and the record.
    for (int i : {1, 20, 21, 33, 34, 35}) {
        EXPECT_EQ(eng.Comments(i), "Varnok " + QString::number(i));
        EXPECT_EQ(rec.RecComments(i), "Varnok " + QString::number(i));
    }
    EXPECT_FALSE(eng.NoComments);
    EXPECT_EQ(rec.Sounds(3), eng.UserFolder + "Sounds/Varnok3.pmw");
    EXPECT_EQ(eng.SoundFiles(3), rec.Sounds(3));
    EXPECT_EQ(rec.Sounds(16), eng.UserFolder + "Sounds/Varnok16.pmw");
    EXPECT_EQ(rec.Sounds(4), eng.AppFolder + "/Data/empty.wav") << "a missing sound plays silence";
    EXPECT_EQ(eng.SoundFiles(4), rec.Sounds(4)) << "and is in force at once";
    EXPECT_EQ(rec.Sounds(0), "1");
    EXPECT_EQ(rec.Avatar, "Varnok.jpg") << "a seat without an avatar takes the personality's";
    EXPECT_EQ(recs.OppPicture, "Varnok.jpg");
    EXPECT_EQ(frmGrisk().ImgAvatar.Tag(), "Varnok.jpg") << "shown on the table";

    // The custom column, and an avatar of the seat's own.
    userFile("Sounds/VarnokCustom5.wav");
    PlayerRecord custom = seat("Varnok");
    custom.SoundColumn = 1;
    custom.Avatar = "Mine.gif";
    LoadOpponentPersonality(custom, 1);
    EXPECT_EQ(custom.Sounds(5), eng.UserFolder + "Sounds/VarnokCustom5.wav");
    // Varnok3.pmw exists, but column 1 looks for VarnokCustom3.wav instead, so this slot falls
    // back to silence.
    EXPECT_EQ(custom.Sounds(3), eng.AppFolder + "/Data/empty.wav");
    EXPECT_EQ(custom.Avatar, "Mine.gif");
    // The table's picture stays the personality's even when the seat shows its own avatar.
    EXPECT_EQ(recs.OppPicture, "Varnok.jpg");
}

TEST_F(PersonalityTest, ACommentFileGivesLinesOneToTwentyOfEverySeat) {
    ship("Grisk");
    ship("Voze");
    ASSERT_TRUE(ListPersonalityFiles());
    commentFile("Banter", "Mine");

    PlayerRecord first = seat("Grisk", "Banter");
    LoadOpponentPersonality(first, 1);
    EXPECT_EQ(first.RecComments(1), "Mine 1");
    EXPECT_EQ(first.RecComments(20), "Mine 20");
    EXPECT_EQ(first.RecComments(21), "Grisk 21");
    EXPECT_EQ(first.RecComments(35), "Grisk 35");

    // Another seat takes the personality's lines 1..27, keeps the first
    // seat's idle and hint lines, and stores 33 lines.
    PlayerRecord other = seat("Voze");
    other.RecComments(34) = "untouched";
    LoadOpponentPersonality(other, 0);
    EXPECT_EQ(other.RecComments(1), "Voze 1");
    EXPECT_EQ(other.RecComments(27), "Voze 27");
    EXPECT_EQ(other.RecComments(28), "Grisk 28");
    EXPECT_EQ(other.RecComments(34), "untouched");
    EXPECT_EQ(eng.Comments(34), "Grisk 34");

    PlayerRecord otherWithFile = seat("Voze", "Banter");
    LoadOpponentPersonality(otherWithFile, 0);
    EXPECT_EQ(otherWithFile.RecComments(20), "Mine 20");
    EXPECT_EQ(otherWithFile.RecComments(21), "Voze 21");
    EXPECT_EQ(otherWithFile.CommentFile, "Banter");
}

TEST_F(PersonalityTest, NoCommentsEmptiesTheFirstSeatsLinesButTheHints) {
    ship("Grisk");
    ASSERT_TRUE(ListPersonalityFiles());
    PlayerRecord rec = seat("Grisk", "No Comments");
    LoadOpponentPersonality(rec, 1);
    EXPECT_TRUE(eng.NoComments);
    EXPECT_EQ(eng.Comments(1), "");
    EXPECT_EQ(eng.Comments(33), "");
    EXPECT_EQ(eng.Comments(34), "Grisk 34");
    EXPECT_EQ(eng.Comments(35), "Grisk 35");

    // ...and the opponent says nothing on a poor play.
    frmGrisk().Label9(1).setCaption("before");
    eng.MoveCard(1) = 13;
    Dumbness();
    EXPECT_EQ(frmGrisk().Label9(1).Caption(), "before");
}

TEST_F(PersonalityTest, WhatStandsInForMissingFiles) {
    ship("Grisk");
    ship("Varnok");
    ASSERT_TRUE(ListPersonalityFiles());
    // Only a .pmx file exists for Nobody, so Nobody is not in the table and that seat falls back
    // to Grisk.
    ASSERT_TRUE(writeFile(eng.AppFolder + "/Data/PMS/Nobody.pmx", "x"));
    struct Case {
        const char* name;
        const char* comments;
        const char* nameAfter;
        const char* commentsAfter;
    };
    // The cases are a missing comment file, an unknown name, a path-like name, an empty name with
    // a path-like comment file, and a name whose case differs from the list.
    const Case cases[] = {
        {"Varnok", "Gone", "Varnok", "Default Personality"},
        {"Nobody", "Default Personality", "Grisk", "Default Personality"},
        {"../Data/PMS/Varnok", "Default Personality", "Grisk", "Default Personality"},
        {"", "../../Banter", "Grisk", "Default Personality"},
        {"varnok", "No Comments", "Varnok", "No Comments"},  // the list's spelling
    };
    commentFile("Banter", "Mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord rec = seat(c.name, c.comments);
        LoadOpponentPersonality(rec, 0);
        EXPECT_EQ(rec.Name, c.nameAfter);
        EXPECT_EQ(rec.CommentFile, c.commentsAfter);
        // Whichever personality the seat ended up with must be the one whose lines it took.
        const QString owner = QString(c.nameAfter).compare("Grisk") == 0 ? "Grisk" : "Varnok";
        if (QString(c.commentsAfter) != "No Comments") {
            EXPECT_EQ(rec.RecComments(5), owner + " 5");
        }
    }
    // None of these loads put a sound into the user's Sounds folder.
    EXPECT_EQ(QDir(eng.UserFolder + "Sounds").entryList(QDir::Files).size(), 0) << "nothing was installed";
}

// A seat entry that was never written (blank, or zeros) is the default
// personality; an avatar that begins with a zero character is none.
TEST_F(PersonalityTest, AnUnwrittenSeatBecomesGrisk) {
    // The three unwritten forms are a null name, twenty blanks, and a name starting with a zero
    // character even when real text follows.
    for (const QString& unwritten : {QString(), QString(20, ' '), QString(QChar(0)) + "Varnok"}) {
        // The seat is reset on each pass so that nothing from the previous form carries over.
        recs.ProfileRec.Seats(2) = OpponentSeatRecord{};
        recs.ProfileRec.Seats(2).Name = unwritten;
        recs.ProfileRec.Seats(2).Comments = "No Comments";
        PlayerRecord rec;
        CopySeatToPlayer(rec, 2);
        EXPECT_EQ(rec.Name, "Grisk");
        EXPECT_EQ(rec.Avatar, "Grisk.jpg");
        EXPECT_EQ(rec.CommentFile, "Default Personality");
        EXPECT_EQ(recs.ProfileRec.Seats(2).Name, "Grisk") << "the entry itself is set";
    }
    recs.ProfileRec.Seats(1).Name = "Varnok";
    // A leading zero character empties the avatar, while the seat keeps its name.
    recs.ProfileRec.Seats(1).Avatar = QString(QChar(0)) + "Old.jpg";
    PlayerRecord rec;
    CopySeatToPlayer(rec, 1);
    EXPECT_EQ(rec.Name, "Varnok");
    EXPECT_EQ(rec.Avatar, "");
}

TEST_F(PersonalityTest, APersonalityProgramInstallsTheSoundsWhereTheyAreLookedFor) {
    // The personalities the build made, with their sound packs.
    eng.AppFolder = QStringLiteral(GRISK_BINARY_DIR);
    ASSERT_TRUE(ListPersonalityFiles());
    for (const char* name : {"Grisk", "Zozida"}) {
        SCOPED_TRACE(name);
        PlayerRecord rec = seat(name);
        LoadOpponentPersonality(rec, 1);
        for (int i = 1; i <= 16; ++i) {
            // Loading writes each of the 16 sounds into the user's Sounds folder under a name that
            // starts with the personality's name and ends in .pmw.
            EXPECT_TRUE(rec.Sounds(i).startsWith(eng.UserFolder + "Sounds/" + name)) << rec.Sounds(i).toStdString();
            EXPECT_TRUE(rec.Sounds(i).endsWith(".pmw"));
        }
        EXPECT_EQ(eng.SoundFiles(12), rec.Sounds(12));
        // A second seat of the same personality names the same files.
        PlayerRecord second = seat(name);
        LoadOpponentPersonality(second, 0);
        EXPECT_EQ(second.Sounds(7), rec.Sounds(7));
        // They are written by the time the first of them plays.
        sound::PlayAsync(rec.Sounds(2));
        for (int i = 1; i <= 16; ++i) EXPECT_TRUE(QFile::exists(rec.Sounds(i))) << rec.Sounds(i).toStdString();
    }
    // Shut-down's clean-up finds every one of them.
    eng.DataFolder = tempFolder() + "/Data/";
    // Every sound written above must be found and removed by the clean-up, leaving the folder
    // empty.
    CleanUpSounds();
    EXPECT_TRUE(QDir(eng.UserFolder + "Sounds").entryList(QDir::Files).isEmpty());
}

TEST_F(PersonalityTest, LoadPersonalityCommentsTakesLinesOneToTwenty) {
    ship("Grisk");
    ship("Voze");
    ASSERT_TRUE(ListPersonalityFiles());
    eng.Comments(21) = "kept";
    LoadPersonalityComments("Voze");
    EXPECT_EQ(eng.Comments(1), "Voze 1");
    EXPECT_EQ(eng.Comments(20), "Voze 20");
    EXPECT_EQ(eng.Comments(21), "kept");
    // A path-like name is not taken as a personality, and Grisk's lines are loaded in its place.
    LoadPersonalityComments("../Voze");
    EXPECT_EQ(eng.Comments(1), "Grisk 1");
    commentFile("Banter", "Mine");
    LoadCommentFile("Banter");
    EXPECT_EQ(eng.Comments(7), "Mine 7");
    // A missing comment file leaves the current lines unchanged.
    LoadCommentFile("Missing");
    EXPECT_EQ(eng.Comments(7), "Mine 7");
}

TEST_F(PersonalityTest, ThreeNudgesSpeakTheIdleLinesEachOnce) {
    for (int i = 28; i <= 30; ++i) eng.Comments(i) = "idle " + QString::number(i);
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        recs.NudgeCount.clear();
        vb::Randomize(seed);
        std::set<QString> spoken;
        for (int n = 1; n <= 3; ++n) {
            ShowRandomComment();
            spoken.insert(frmGrisk().Label9(2).Caption());
        }
        EXPECT_EQ(spoken, (std::set<QString>{"idle 28", "idle 29", "idle 30"})) << "seed " << seed;
        // After three nudges from a cleared state, the first nudge counter stands at 4.
        EXPECT_EQ(recs.NudgeCount(0), 4);
    }
}

}  // namespace
