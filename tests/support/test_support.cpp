/*
 * Resets every subsystem's shared state before each test and gives tests helpers that drive the
 * program's windows, waits and files from outside. ResetAll runs once per test program through
 * HeadlessEnvironment and again in each GriskTest::SetUp. LineWatch swaps in a test clock so that
 * each clock reading records a caption. InsideWait polls on a zero-interval timer that acts only
 * while a wait is running. GriskTest lists the working folder when it is built and, when
 * destroyed, fails the test for new entries there or for scripted answers that nothing took.
 */
#include "support/test_support.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "engine/paths.h"
#include "table/frm_grisk.h"
#include "app/startup.h"
#include "engine/state.h"
#include "net/chat_log.h"
#include "net/game_link.h"
#include "platform/run_files.h"
#include "platform/damaged_files.h"
#include "platform/recordfile.h"
#include "platform/controls.h"
#include "platform/formwindow.h"
#include "platform/eventwait.h"
#include "platform/help_viewer.h"
#include "platform/common_dialog.h"
#include "platform/msgbox.h"
#include "platform/msgbox_screen.h"
#include "platform/popup_menu.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "records/frm_welcome.h"
#include "shell/tutorial.h"
#include "table/debug_deck.h"
#include "table/table_display.h"

namespace grisk_test {

void HeadlessEnvironment::SetUp() { ResetAll(); }

void ResetAll() {
    grisk::ChatLogClose();
    // Every window goes, whichever test loaded it: each test starts as the
    // program does, with none made yet. The help's windows close.
    vb::forms::releaseDefaultInstances();
    grisk::ReleaseDebugDeckViews();
    help::CloseAll();
    // Files a test's start put off are never written into the next test's folders.
    run_files::DropPending();
    grisk::ResetAllState();
    // Tests see the table as the program shows it; a test that wants the
    // silent display installs it for its own scope.
    grisk::InstallDisplay(&grisk::TheTableDisplay());
    // The game reaches Internet play as the program does.
    grisk::InstallInternetPlay();
    grisk::InstallTutorial();
    vb::InstallScreenBoxes();
    vb::msgbox_script::enable();
    vb::popup_script::enable();
    vb::dialog_script::enable();
    // Windows are not real widgets by default; ScreenWindowsTest turns them on after this reset.
    vb::forms::setScreenWindows(false);
    vb::forms::setModalScripting(true);
    vb::forms::clearModalActions();
    // A scale of 0 makes every pause take no time; LineWatch and InsideWait raise it for their own
    // scope.
    waits::SetPauseScale(0);
    waits::SetClockForTests(nullptr);
    grisk::FailNextReplaceFileForTests(false);
    vb::RecordFile::FailWriteForTests(0);
    damaged_files::ResetForTests();
    waits::CancelWhenIdle();
    screen::ClearInjection();
    // A fixed seed makes random draws repeat from run to run; a test that needs other draws seeds
    // again itself.
    vb::Randomize(20261210);
}

namespace {
// Sets or clears the immutable flag of a file; false when it cannot.
bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the file's other attribute flags are written back as
        // they were read.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // Setting this flag needs the CAP_LINUX_IMMUTABLE capability and a file system that
        // supports the ioctl; otherwise this returns false and ok() reports it.
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}
}  // namespace

ImmutableFile::ImmutableFile(const QString& path) : path_(path), ok_(setImmutable(path, true)) {}

ImmutableFile::~ImmutableFile() {
    // The flag is undone only if it was set; ADD_FAILURE is used because an ASSERT cannot return
    // out of a destructor.
    if (ok_ && !setImmutable(path_, false)) ADD_FAILURE() << "still immutable: " << path_.toStdString();
}

void QueueSignIn(const QString& name) {
    // The action is keyed by the window's name and runs when that window is shown modally; if no
    // such window shows, GriskTest's destructor fails the test.
    vb::forms::queueModalAction(QStringLiteral("frmWelcome"), [name](vb::Form& f) {
        auto& w = static_cast<grisk::FrmWelcome&>(f);
        vb::UserTypes(w.Combo1, name);
        vb::UserClicks(w.Command1);
    });
}

namespace {
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}  // namespace

void PressKeyIn(vb::Form& form, Qt::Key key) {
    QWidget* window = form.window();
    ASSERT_NE(window, nullptr) << "the window is on the screen";
    // Only the press is sent, with no matching release.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
}

void DragInWindow(QWidget* w, QPoint at, QPoint by, Qt::MouseButton button) {
    const QPoint from = w->mapToGlobal(at);
    mouse(w, QEvent::MouseButtonPress, at, button, button);
    for (int step = 1; step <= 4; ++step) {
        // by * step / 4 reaches exactly by on step 4; for by (8, 4) the moves go to (2, 1), (4,
        // 2), (6, 3) and (8, 4) from the start.
        const QPoint global = from + by * step / 4;
        // During a move the event's button is NoButton, and the held button goes in the buttons
        // mask.
        QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
        QCoreApplication::processEvents();
    }
    // The release point is mapped back from the global point, so it stays correct relative to the
    // widget even if the widget moved during the drag.
    mouse(w, QEvent::MouseButtonRelease, w->mapFromGlobal(from + by), button, Qt::NoButton);
    QCoreApplication::processEvents();
}

void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void DeleteWhatWaitsToBeDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool RunEventsUntil(const std::function<bool()>& done) {
    // Each round lasts at least 1 ms, so giving up takes at least 20 seconds.
    constexpr int kRounds = 20000;
    // The main loop itself, not a wait of the program's: actions put off
    // until no wait runs (a deferred close) run here.
    for (int i = 0; i < kRounds && !done(); ++i) RunEventsFor(1);
    // done() is asked once more here, so a condition that became true in the last round still
    // counts.
    return done();
}

LineWatch::LineWatch(int line) {
    // Pauses still run and read the clock, but they take almost no real time.
    waits::SetPauseScale(1e-6);
    waits::SetClockForTests([this, line] {
        captions_.push_back(grisk::frmGrisk().Label9(line).Caption());
        // Every reading moves the test clock on by 1, so each pause sees its time pass.
        return now_ += 1;
    });
}

LineWatch::~LineWatch() {
    waits::SetClockForTests(nullptr);
    waits::SetPauseScale(0);
}

int LineWatch::seen(const QString& text) const {
    int n = 0;
    for (const QString& c : captions_) n += c == text ? 1 : 0;
    return n;
}

InsideWait::InsideWait(std::function<bool()> when, std::function<void()> probe) : timer_(new QTimer) {
    timer_->setInterval(0);
    QObject::connect(timer_.get(), &QTimer::timeout, [this, when = std::move(when), probe = std::move(probe)] {
        // The timer fires on any turn of the event loop; ticks outside a wait (BusyDepth 0) or
        // after the first run are ignored.
        if (ran_ || waits::BusyDepth() == 0 || !when()) return;
        ran_ = true;
        // The timer is stopped before the probe runs, so waits the probe starts cannot run it a
        // second time.
        timer_->stop();
        probe();
    });
    timer_->start();
}

InsideWait::~InsideWait() = default;

namespace {

// The entries of the folder the tests start from.
QStringList workingFolderEntries() {
    // Hidden and system entries are listed too, so dot-files or sockets written by a relative name
    // also count.
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

GriskTest::GriskTest() : workingFolder_(workingFolderEntries()) {}

GriskTest::~GriskTest() {
    QStringList made;
    for (const QString& entry : workingFolderEntries())
        if (!workingFolder_.contains(entry)) made << entry;
    EXPECT_TRUE(made.isEmpty()) << "left in the folder the tests start from (a folder of the test unset?): "
                                << made.join(", ").toStdString();
    EXPECT_EQ(vb::msgbox_script::pendingAnswers(), 0) << "message box answers queued for boxes never shown";
    EXPECT_EQ(vb::msgbox_script::pendingInputs(), 0) << "input box answers queued for boxes never shown";
    EXPECT_EQ(vb::forms::pendingModalActions(), 0) << "window actions queued for windows never shown";
    EXPECT_EQ(vb::dialog_script::pendingAnswers(), 0) << "file or colour dialog answers queued for dialogs never shown";
    EXPECT_EQ(vb::popup_script::pendingChoices(), 0) << "pop-up menu choices queued for menus never shown";
}

void GriskTest::SetUp() {
    ResetAll();
    // The reset runs first, so the state is fresh even when the temporary folder could not be
    // made.
    ASSERT_TRUE(dir_.isValid());
}

void ScreenWindowsTest::SetUp() {
    GriskTest::SetUp();
    vb::forms::setScreenWindows(true);
}

void ScreenWindowsTest::TearDown() { vb::forms::setScreenWindows(false); }

}  // namespace grisk_test
