// The data files the start reads, from one start of the program to the
// next: a file that may not be written (immutable) is read, and the close
// says that it was not written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "app/startup_fixture.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "records/record_bytes.h"
#include "table/frm_grisk.h"

using namespace grisk;
using grisk_test::StartupTest;
using records_test::readFile;

namespace {

QStringList boxesNaming(const QString& name) {
    QStringList texts;
    for (const vb::ShownBox& b : vb::msgbox_script::shown())
        if (b.prompt.contains("\"" + name + "\"")) texts << b.prompt;
    return texts;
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
