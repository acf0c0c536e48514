// Our personality programs: each shipped one writes seven frames of its own
// that the show can load; anything else writes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <set>

#include "platform/personality_programs.h"
#include "platform/run_files.h"
#include "support/test_support.h"

namespace {

// The base fixture supplies tempFolder(); each test appends "/" because the calls below join
// folder and file name by plain concatenation.
class PersonalityProgramsTest : public grisk_test::GriskTest {};

TEST_F(PersonalityProgramsTest, EveryShippedPersonalityWritesSevenFramesOfItsOwn) {
    const QString folder = tempFolder() + "/";
    // SCOPED_TRACE tags every failure inside the loop with the personality's name, so a failing
    // frame points to its program.
    for (const QString& name : pms::ShippedPersonalities()) {
        SCOPED_TRACE(name.toStdString());
        // ASSERT stops the whole test at the first program that fails, since none of its frame
        // files would exist to check.
        ASSERT_TRUE(pms::RunPersonalityProgram(name, "/QORVN", "", folder, 5000));
        for (int i = 1; i <= pms::kFrameCount; ++i) {
            // Frames are read from files named name + frame number + ".tmp" in the folder,
            // numbered 1 to kFrameCount; for "Voze" the third would be "Voze3.tmp".
            QImage frame(folder + name + QString::number(i) + ".tmp");
            ASSERT_FALSE(frame.isNull()) << "frame " << i;
            EXPECT_EQ(frame.size(), QSize(pms::kFrameWidth, pms::kFrameHeight));
            // QImage equality also compares pixel format, so the loaded file is converted to RGB32
            // before it is matched against PersonalityFrame.
            EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32), pms::PersonalityFrame(name, i));
        }
    }
    // No two frames of all the programs are the same picture.
    std::set<QByteArray> pictures;
    QStringList everyone = pms::ShippedPersonalities();
    // "Grisk" is added because it has frames through PersonalityFrame although it is not a shipped
    // program (see the next test).
    everyone << "Grisk";
    for (const QString& name : everyone)
        for (int i = 1; i <= pms::kFrameCount; ++i) {
            const QImage img = pms::PersonalityFrame(name, i);
            // The raw pixel bytes serve as the set key, so two frames that are equal byte for byte
            // collapse into one entry.
            pictures.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        }
    // The set reaches kFrameCount entries per name only if no two frames match; with three shipped
    // names plus "Grisk" it would need 4 × kFrameCount.
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(pms::kFrameCount * everyone.size()));
}

TEST_F(PersonalityProgramsTest, WhatNoProgramAnswersWritesNothing) {
    const QString folder = tempFolder() + "/";
    EXPECT_FALSE(pms::RunPersonalityProgram("Grisk", "/QORVN", "", folder, 5000)) << "the default's are built in";
    EXPECT_FALSE(pms::RunPersonalityProgram("Nobody", "/QORVN", "", folder, 5000));
    // The folder given as the programs folder holds no pack for Voze, so "/SND" has nothing to
    // install.
    EXPECT_FALSE(pms::RunPersonalityProgram("Voze", "/SND", folder, folder, 5000)) << "no pack";
    EXPECT_FALSE(pms::RunPersonalityProgram("Voze", "/HELP", folder, folder, 5000));
    EXPECT_FALSE(pms::RunPersonalityProgram("Voze", "/QORVN", "", tempFolder() + "/missing/", 5000));
    // Checked after all five refusals: none of them left any file behind.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    // Frame numbers run from 1 to kFrameCount; 0 and 8 fall on either side of that range and give
    // a null image.
    EXPECT_TRUE(pms::PersonalityFrame("Voze", 0).isNull());
    EXPECT_TRUE(pms::PersonalityFrame("Voze", 8).isNull());
}

TEST_F(PersonalityProgramsTest, ASoundPackKeepsItsSoundsAndRefusesDamage) {
    // An upper-case extension and a 3000-byte body must both come back unchanged, so case and long
    // lengths survive the round trip.
    const std::vector<pms::PackedSound> sounds{{"AWild.pmw", QByteArray("RIFF1")}, {"BTurn.PMW", QByteArray(3000, 'x')}};
    const QByteArray pack = pms::EncodeSoundPack(sounds);
    std::vector<pms::PackedSound> back;
    ASSERT_TRUE(pms::DecodeSoundPack(pack, back));
    EXPECT_EQ(back, sounds);
    // back still holds the two sounds from before, so this also shows that decoding replaces the
    // vector's contents rather than appending.
    ASSERT_TRUE(pms::DecodeSoundPack(pms::EncodeSoundPack({}), back));
    EXPECT_TRUE(back.empty());

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each case must be refused; "another format" replaces only the first four bytes, so those
    // bytes alone decide the format. The last case is given an explicit size so its zero bytes are
    // kept.
    const Case damaged[] = {
        {"cut short", pack.left(pack.size() - 1)},
        {"bytes past the end", pack + "x"},
        {"another format", "RIFF" + pack.mid(4)},
        {"a folder in a name", pms::EncodeSoundPack({{"../up.pmw", "x"}})},
        {"a hidden name", pms::EncodeSoundPack({{".pmw", "x"}})},
        {"not a personality sound", pms::EncodeSoundPack({{"slap.wav", "x"}})},
        {"a length past the end", QByteArray("GVSP\x01\x00\x05\x00" "a.pmw" "\xFF\xFF\xFF\x7F", 17)},
    };
    // back is reused across cases; only the return value is checked.
    for (const Case& c : damaged) EXPECT_FALSE(pms::DecodeSoundPack(c.bytes, back)) << c.what;
}

// "/SND" writes the pack's sounds under their names; Voze's program brings
// Zozida's too. A sound already there with the same bytes is left alone.
TEST_F(PersonalityProgramsTest, SoundsInstallIntoTheSoundsFolder) {
    const QString programs = tempFolder() + "/PMS/";
    const QString sounds = tempFolder() + "/Sounds/";
    ASSERT_TRUE(QDir().mkpath(programs));
    ASSERT_TRUE(QDir().mkpath(sounds));
    // ASSERT inside a lambda only returns from the lambda, so a failed open lets the test run on
    // without a pack.
    auto writePack = [&](const QString& name, const std::vector<pms::PackedSound>& content) {
        QFile f(programs + name + ".pmp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pms::EncodeSoundPack(content));
    };
    writePack("Voze", {{"VozeWin1.pmw", "voze"}});
    writePack("Zozida", {{"ZozidaWin1.pmw", "zozida"}});
    writePack("Varnok", {{"VarnokWin1.pmw", "varnok"}});

    ASSERT_TRUE(pms::RunPersonalityProgram("Voze", "/SND", programs, sounds, 5000));
    // Voze's run installs its own sound and Zozida's, but not Varnok's, although Varnok's pack
    // sits in the same folder.
    EXPECT_EQ(QDir(sounds).entryList({"*.pmw"}, QDir::Files), QStringList({"VozeWin1.pmw", "ZozidaWin1.pmw"}));
    // The switch is also accepted in lower case.
    ASSERT_TRUE(pms::RunPersonalityProgram("Varnok", "/snd", programs, sounds, 5000));
    QFile installed(sounds + "VarnokWin1.pmw");
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), "varnok");

    EXPECT_FALSE(pms::RunPersonalityProgram("Grisk", "/SND", programs, sounds, 5000)) << "no pack of its own";
    // Zozida's pack exists, but it cannot be installed by running "Zozida" itself.
    EXPECT_FALSE(pms::RunPersonalityProgram("Zozida", "/SND", programs, sounds, 5000)) << "no program of its own";
    EXPECT_FALSE(pms::RunPersonalityProgram("Varnok", "/SND", programs, tempFolder() + "/missing/", 5000));
}

// A start looks through the pack and reads each sound only as it writes it:
// a sound that can no longer be read whole by then is missing, never cut.
TEST_F(PersonalityProgramsTest, PutOffSoundsAreReadFromTheirPackAsTheyAreWritten) {
    const QString programs = tempFolder() + "/PMS/";
    const QString sounds = tempFolder() + "/Sounds/";
    ASSERT_TRUE(QDir().mkpath(programs));
    ASSERT_TRUE(QDir().mkpath(sounds));
    // Each body ends in "end", so a cut tail shows as a mismatch instead of a shorter file that
    // still looks plausible.
    const QByteArray win = QByteArray(5000, 'w') + "end";
    const QByteArray turn = QByteArray(7000, 't') + "end";
    QFile pack(programs + "Varnok.pmp");
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.write(pms::EncodeSoundPack({{"VarnokWin1.pmw", win}, {"VarnokTurn.pmw", turn}}));
    pack.close();

    // The names come back in pack order while nothing is yet written.
    EXPECT_EQ(pms::InstallSoundsAfterShow("Varnok", programs, sounds),
              QStringList({"VarnokWin1.pmw", "VarnokTurn.pmw"}));
    EXPECT_TRUE(pms::SoundWaitsToBeWritten(sounds + "VarnokTurn.pmw"));
    EXPECT_TRUE(QDir(sounds).entryList(QDir::Files).isEmpty()) << "nothing is written before the table shows";

    // The pack loses its last bytes meanwhile.
    ASSERT_TRUE(pack.resize(pack.size() - 10));
    // Asking for the Turn sound also leaves the Win sound written, as checked below.
    pms::WriteWaitingSoundNow(sounds + "VarnokTurn.pmw");
    QFile written(sounds + "VarnokWin1.pmw");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), win);
    EXPECT_FALSE(QFile::exists(sounds + "VarnokTurn.pmw"));
    EXPECT_FALSE(pms::SoundWaitsToBeWritten(sounds + "VarnokTurn.pmw"));
    // Once the whole-read and the refused sound are settled, no run file is left pending.
    EXPECT_FALSE(run_files::AnyPending());
}

}  // namespace
