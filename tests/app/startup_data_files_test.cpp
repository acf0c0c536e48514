// The data files the start reads, from one start of the program to the
// next: a damaged file is told at the start that finds it, copied aside and
// given blank records in the damaged ones' places by the close, so that the
// next start finds it sound and says nothing; a file that may not be
// written (immutable) is read, and the close says that it was not written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "app/startup_fixture.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "records/profile_record.h"
#include "records/record_bytes.h"
#include "records/record_fields.h"
#include "records/score_record.h"
#include "table/frm_grisk.h"

using namespace grisk;
using grisk_test::StartupTest;
using records_test::noise;
using records_test::readFile;
using records_test::writeFile;

namespace {

QStringList boxesNaming(const QString& name) {
    QStringList texts;
    for (const vb::ShownBox& b : vb::msgbox_script::shown())
        if (b.prompt.contains("\"" + name + "\"")) texts << b.prompt;
    return texts;
}

// bytes with record n (of length len) passed through change.
template <class Record>
QByteArray withRecord(QByteArray bytes, int n, int len, const std::function<void(Record&)>& change) {
    Record r = Record::decode(bytes.mid((n - 1) * len, len));
    change(r);
    bytes.replace((n - 1) * len, len, r.encode());
    return bytes;
}

struct Damage {
    const char* what;
    const char* file;
    std::function<QByteArray(const QByteArray&)> damage;
    bool signIn = false;  // the start asks who plays (the last player is not known)
};

// Every kind of damage of the data files the start reads: the first start
// tells it once by the file's name and keeps the damaged bytes aside; after
// the close the file is whole records again, the copy is as it was, and
// the next start says nothing of it and plays on with the same player.
TEST_F(StartupTest, ADamagedDataFileIsToldAtOneStartAndNotAtTheNext) {
    constexpr int kScore = kScoreRecordLength;
    constexpr int kHigh = kHighScoreRecordLength;
    constexpr int kProfile = kPlayerProfileRecordLength;
    const auto score = [](int n, std::function<void(ScoreRecord&)> change) {
        return [n, change](const QByteArray& b) { return withRecord<ScoreRecord>(b, n, kScore, change); };
    };
    const std::vector<Damage> cases = {
        {"random bytes", "scores.ran", [](const QByteArray& b) { return noise(b.size(), 5); }},
        {"cut inside the last record", "scores.ran", [](const QByteArray& b) { return b.chopped(5); }},
        {"a control character in a reserved record", "scores.ran", score(3, [](auto& r) { r.Name = "a\x01"; })},
        {"the opponents' best run beyond the cards", "scores.ran", score(10, [](auto& r) { r.Value2 = 300; })},
        {"the opponents' best side run with negative hold cards", "scores.ran",
         score(11, [](auto& r) { r.Value3 = -1; })},
        {"a control character in a settings record", "scores.ran", score(13, [](auto& r) { r.Name = "\x02"; })},
        {"a control character in the window's place", "scores.ran", score(15, [](auto& r) { r.Name = "\x7f"; })},
        {"an entry of a day before 1980", "highscore.ran",
         [](const QByteArray& b) {
             return withRecord<HighScoreRecord>(b, 4, kHigh, [](auto& e) {
                 e.When = 20000;
                 e.PlayerName = "Ann";
             });
         }},
        {"cut inside the last entry", "highscore.ran", [](const QByteArray& b) { return b.chopped(7); }},
        {"another player's record with more games won than played", "Prefs.sav",
         [](const QByteArray& b) {
             PlayerProfileRecord bob = PlayerProfileRecord::decode(b.mid(kProfile, kProfile));
             bob.Seats(0).Name = "Bob";
             bob.GamesWon(2) = bob.GamesPlayed(2) + 1;
             return b + bob.encode();
         }},
        {"a torn record at the end", "Prefs.sav", [](const QByteArray& b) { return b + b.mid(kProfile, 300); }},
        {"a control character in the last player's name", "Prefs.sav",
         [](const QByteArray& b) {
             return withRecord<PlayerProfileRecord>(b, 1, kProfile, [](auto& p) { p.Seats(0).Name = "An\x01n"; });
         },
         true},
    };

    const QMap<QString, int> recordLength{{"scores.ran", kScore}, {"highscore.ran", kHigh}, {"Prefs.sav", kProfile}};
    start("Ann");
    ASSERT_TRUE(frmGrisk().isLoaded());
    close();
    QMap<QString, QByteArray> sound;
    for (const QString& file : recordLength.keys()) sound[file] = readFile(dataFolder_ + file);

    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dataFolder_ + c.file;
        for (const auto& [file, bytes] : sound.asKeyValueRange()) ASSERT_TRUE(writeFile(dataFolder_ + file, bytes));
        QFile::remove(path + ".damaged");
        const QByteArray damaged = c.damage(sound[c.file]);
        ASSERT_TRUE(writeFile(path, damaged));

        vb::msgbox_script::clearShown();
        if (c.signIn) grisk_test::QueueSignIn("Ann");
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        EXPECT_EQ(boxesNaming(c.file).size(), 1) << "told at the start that finds it";
        EXPECT_EQ(readFile(path + ".damaged"), damaged) << "the file as it was is kept aside";
        close();
        EXPECT_EQ(readFile(path).size() % recordLength.value(c.file), 0) << "whole records";

        vb::msgbox_script::clearShown();
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded());
        EXPECT_TRUE(boxesNaming(c.file).isEmpty()) << "not told again: " << boxesNaming(c.file).join('|').toStdString();
        EXPECT_EQ(eng.PlayerName, "Ann");
        EXPECT_EQ(readFile(path + ".damaged"), damaged) << "the copy aside stays as it was";
        EXPECT_FALSE(QFile::exists(path + ".damaged.2")) << "and is the only one";
        close();
    }
}

// An immutable data file cannot be opened for writing, even by root: the
// start reads it as it reads a read-only one (it is not missing), and the
// close tells that it could not be written, and why.
TEST_F(StartupTest, AnImmutableDataFileIsReadAndTheCloseTellsItWasNotWritten) {
    const struct {
        const char* file;
        const char* told;
    } cases[] = {
        {"Prefs.sav", "Your options and statistics could not be saved to \"Prefs.sav\"."},
        {"scores.ran", "The window's place and the table's settings were not kept: \"scores.ran\" could not be "
                       "written."},
    };
    start("Ann");
    ASSERT_TRUE(frmGrisk().isLoaded());
    close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dataFolder_ + c.file;
        const QByteArray before = readFile(path);
        grisk_test::ImmutableFile immutable(path);
        if (!immutable.ok()) GTEST_SKIP() << "this file system or user cannot make a file immutable";
        vb::msgbox_script::clearShown();
        restart();
        ASSERT_TRUE(frmGrisk().isLoaded()) << "the file is there and can be read";
        EXPECT_TRUE(vb::msgbox_script::shown().empty()) << vb::msgbox_script::shown().front().prompt.toStdString();
        EXPECT_EQ(eng.PlayerName, "Ann");
        close();
        const QStringList told = boxesNaming(c.file);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(c.told)) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QString::fromLocal8Bit(std::strerror(EPERM)))) << told[0].toStdString();
        EXPECT_EQ(readFile(path), before);
    }
}

}  // namespace
