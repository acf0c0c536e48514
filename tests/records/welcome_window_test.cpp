// The sign-in window itself: dressed in the table's background picture or
// its colour, and on the (offscreen) screen a borderless window that a
// player types into, signs in with Enter and drags by its body.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include "table/frm_grisk.h"
#include "platform/formwindow.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "profile_fixture.h"
#include "records/frm_welcome.h"
#include "records/record_fields.h"
#include "records/user_files.h"

using namespace grisk;

namespace {

using WelcomeWindowTest = records_test::ProfileFixture;

TEST_F(WelcomeWindowTest, TheWindowWearsTheTablesBackgroundPictureOrItsColour) {
    // The name is listed twice, so the duplicate profiles must not stop Get_Players from
    // succeeding.
    writePrefs({profile("Ann"), profile("Ann")});
    ASSERT_TRUE(Get_Players());
    QImage board(40, 30, QImage::Format_RGB32);
    board.fill(Qt::blue);
    ASSERT_TRUE(QDir().mkpath(eng.UserFolder + "Backgrounds"));
    ASSERT_TRUE(board.save(eng.UserFolder + "Backgrounds/board.bmp", "BMP"));
    ListBackgroundFiles();
    ASSERT_EQ(recs.NumBackgrounds, 1);
    recs.TableColor = 0x123456;
    recs.NameColor = 0x00FFFF;

    // Each showing is dressed afresh: the bold caption of a picture does
    // not stay for the plain colour.
    const struct {
        int backgroundIdx;
        bool picture;
    } cases[] = {{1, true}, {0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        recs.BackgroundIdx = c.backgroundIdx;
        FrmWelcome& w = frmWelcome();
        // Unloading and loading again makes each case start from the window as designed.
        w.Unload();
        w.LoadAsDesigned();
        EXPECT_EQ(!w.Picture().isNull(), c.picture) << c.backgroundIdx;
        EXPECT_EQ(w.Label1.FontBold(), c.picture) << c.backgroundIdx;
        EXPECT_EQ(w.Label1.ForeColor(), recs.NameColor) << c.backgroundIdx;
        if (c.picture) {
            EXPECT_EQ(w.pictureLayout(), vb::PictureLayout::Tiled);
            // The pixel comparison shows the window's picture is board.bmp itself.
            EXPECT_EQ(w.Picture().pixel(0, 0), board.pixel(0, 0));
        } else {
            EXPECT_EQ(w.BackColor(), recs.TableColor) << c.backgroundIdx;
        }
    }
}

// The real window on the (offscreen) screen.
class WelcomeScreenTest : public WelcomeWindowTest {
protected:
    void SetUp() override {
        WelcomeWindowTest::SetUp();
        // From here on, forms open real windows on the offscreen screen. The teardown turns this
        // off only after the window has been released and the deferred deletions have run.
        vb::forms::setScreenWindows(true);
        // A single profile with an empty name: the first start, with nobody signed in yet.
        writePrefs({profile("")});
        ASSERT_TRUE(Get_Players());
    }
    void TearDown() override {
        ReleaseFrmWelcome();
        grisk_test::DeleteWhatWaitsToBeDeleted();
        vb::forms::setScreenWindows(false);
        WelcomeWindowTest::TearDown();
    }
    static void key(QWidget* to, int key, const QString& text = QString()) {
        // Only a key press is sent; the handler is expected to act on the press.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(to, &press);
    }
    // The player types the name into the box shown and presses Enter; true
    // when the window closed.
    static bool signInByKeys(const QString& name) {
        // The action runs once the window is shown modally. It types each character as its
        // upper-case key code with the character as its text, then presses Enter.
        vb::forms::queueModalAction("frmWelcome", [name](vb::Form& w) {
            auto* box = w.window() ? w.window()->findChild<QComboBox*>() : nullptr;
            ASSERT_TRUE(box);
            for (QChar c : name) key(box->lineEdit(), c.toUpper().unicode(), QString(c));
            key(box->lineEdit(), Qt::Key_Return);
        });
        frmWelcome().ShowModal();
        // The window is unloaded only when the name has signed in.
        return !frmWelcome().isLoaded();
    }
};

TEST_F(WelcomeScreenTest, ANameTypedIntoTheBoxSignsInWithEnter) {
    bool typed = false;
    vb::forms::queueModalAction("frmWelcome", [&](vb::Form& w) {
        ASSERT_TRUE(w.window());
        EXPECT_TRUE(w.window()->isVisible());
        EXPECT_TRUE(w.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
        auto* box = w.window()->findChild<QComboBox*>();
        ASSERT_TRUE(box);
        const QWidget* keys = w.window()->focusWidget();
        // Focus must start in the box, or typing on arrival would reach nothing.
        EXPECT_TRUE(keys == box || keys == box->lineEdit()) << "the box takes the keys";
        typed = true;
        for (QChar c : QString("Ann")) key(box->lineEdit(), c.toUpper().unicode(), QString(c));
        key(box->lineEdit(), Qt::Key_Return);
    });
    frmWelcome().ShowModal();
    EXPECT_TRUE(typed);
    EXPECT_FALSE(frmWelcome().isLoaded());
    EXPECT_EQ(recs.LastPlayer, "Ann");
    // Ann gets profile 2, beside the single profile written in SetUp, and her name is stored in
    // that profile's first seat.
    EXPECT_EQ(recs.CurrentProfile, 2);
    EXPECT_EQ(StoredText(storedProfile(2).Seats(0).Name), "Ann");
}

TEST_F(WelcomeScreenTest, ANameTypedReplacesTheNameShown) {
    ASSERT_TRUE(signInByKeys("Ann"));
    ASSERT_TRUE(signInByKeys("Bob"));
    EXPECT_EQ(recs.LastPlayer, "Bob");
    // Bob's name adds a second name rather than replacing Ann's.
    EXPECT_EQ(recs.NumPlayerNames, 2);
}

// Escape, the player's own close: at the first start, with nobody signed
// in yet, the window stays until a name signs in (the program needs a
// player). With a player in force the window goes and that player stays,
// nothing read or written, whatever was picked or refused on the way.
TEST_F(WelcomeScreenTest, EscapeLeavesThePlayerInForceAndTheFirstStartWaitsForAName) {
    // Two actions are queued for the same window: Escape first, then signInByKeys' typing. Because
    // nobody is signed in yet, Escape leaves the window open, and the typing that follows still
    // reaches it.
    vb::forms::queueModalAction("frmWelcome", [](vb::Form& w) { grisk_test::PressKeyIn(w, Qt::Key_Escape); });
    ASSERT_TRUE(signInByKeys("Ann")) << "the name typed after Escape signs in";
    EXPECT_EQ(recs.CurrentProfile, 2);
    // Bob becomes profile 3 and the player in force, which every case below expects to stay
    // unchanged.
    ASSERT_TRUE(signInByKeys("Bob"));

    const auto prefsBytes = [] {
        QFile f(prefsPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const struct {
        const char* what;
        std::function<void(QComboBox*)> onTheWay;
        int boxes;
    } cases[] = {
        {"nothing", [](QComboBox*) {}, 0},
        {"another name picked", [](QComboBox* box) { key(box, Qt::Key_Down); }, 0},
        {"a name refused", [](QComboBox* box) {
             for (QChar c : QString("Grisk")) key(box->lineEdit(), c.toUpper().unicode(), QString(c));
             key(box->lineEdit(), Qt::Key_Return);
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = prefsBytes();
        vb::msgbox_script::clearShown();
        // Each expected box gets an answer queued, so the refusal does not wait for a reply.
        for (int i = 0; i < c.boxes; ++i) vb::msgbox_script::pushAnswer(vb::vbOK);
        vb::forms::queueModalAction("frmWelcome", [&c](vb::Form& w) {
            auto* box = w.window()->findChild<QComboBox*>();
            ASSERT_TRUE(box);
            c.onTheWay(box);
            grisk_test::PressKeyIn(w, Qt::Key_Escape);
        });
        frmWelcome().ShowModal();
        EXPECT_FALSE(frmWelcome().isLoaded());
        EXPECT_EQ(vb::msgbox_script::shown().size(), static_cast<size_t>(c.boxes));
        EXPECT_EQ(recs.LastPlayer, "Bob");
        EXPECT_EQ(eng.PlayerName, "Bob");
        EXPECT_EQ(recs.CurrentProfile, 3);
        EXPECT_EQ(recs.NumPlayerNames, 2);
        // The prefs file is compared byte for byte, so any write during the showing fails the
        // case.
        EXPECT_EQ(prefsBytes(), before) << "nothing written";
    }
}

TEST_F(WelcomeScreenTest, ItIsDraggedByItsBodyButNotByItsControls) {
    FrmWelcome& w = frmWelcome();
    w.LoadAsDesigned();
    w.Show();
    QWidget* window = w.window();
    ASSERT_TRUE(window);
    QCoreApplication::processEvents();
    const QPoint start = window->pos();
    // The centre of a control in window pixels, where a press lands on that control.
    const auto inside = [](const vb::Control& c) { return c.rectPx().center().toPoint(); };

    grisk_test::DragInWindow(window, inside(w.Label1), QPoint(40, 30), Qt::RightButton);
    EXPECT_EQ(window->pos(), start) << "only the left button drags";
    grisk_test::DragInWindow(window, inside(w.Label1), QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(40, 30));
    // A point near the bottom-left corner lies on the window's body and not on a control. Dragging
    // it by (-10, 20) brings the total move from (40, 30) to (30, 50).
    grisk_test::DragInWindow(window, QPoint(4, window->height() - 4), QPoint(-10, 20), Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(30, 50));
    grisk_test::DragInWindow(window, inside(w.Command1), QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(window->pos(), start + QPoint(30, 50)) << "a press on the button is the button's";
    EXPECT_TRUE(w.isLoaded()) << "the window closes only through a name";

    // A press on the body, as the screen delivers it, leaves the keys with
    // the box.
    const auto* box = window->findChild<QComboBox*>();
    ASSERT_TRUE(box);
    // The event is sent to the window's QWindow rather than the widget, the way the screen
    // delivers a real press, and a press on the body must not take focus from the box.
    const QPointF body(4, window->height() - 4);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, body, window->mapToGlobal(body), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &e);
    }
    EXPECT_TRUE(window->focusWidget() == box || window->focusWidget() == box->lineEdit());
}

}  // namespace
