// Every test program runs headless with scripted message boxes, pauses scaled
// to nothing, a private settings store and a seeded random generator; it
// loads the program's modules from the build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/late_module.h"
#include "support/test_support.h"

namespace {
// Tests run in a shuffled order (--gtest_shuffle) name the order's seed,
// even in brief output, so that a failing order can be run again.
class ShuffleSeed : public ::testing::EmptyTestEventListener {
    void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
        if (GTEST_FLAG_GET(shuffle))
            std::printf("Shuffled order: --gtest_shuffle --gtest_random_seed=%d\n", unit.random_seed());
    }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // The tests start from a folder of their own: a file that the program
    // writes by a relative name (a test that left a folder unset) never
    // lands in the build folder, nor in the folder of another test program
    // running beside this one.
    if (!QDir().mkpath(home.path() + "/work") || !QDir::setCurrent(home.path() + "/work")) {
        std::fprintf(stderr, "no working folder of the tests' own in %s\n", qPrintable(home.path()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toUtf8());
    QApplication app(argc, argv);
    // The sound and socket modules lie beside the program, not the tests.
    late::SetModuleFolder(QStringLiteral(GRISK_BINARY_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new grisk_test::HeadlessEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShuffleSeed);
    return RUN_ALL_TESTS();
}
