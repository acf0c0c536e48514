// Escape and F1 as every window takes them, from the control with the
// focus: Escape clicks the window's Cancel button where it has one, else
// closes the window as the player's own close does (the window may keep
// itself open then); a window that stays on Escape stays. F1 opens the
// window's help where it has one; elsewhere the key is the window's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/controls.h"
#include "platform/formwindow.h"
#include "platform/keys.h"
#include "support/test_support.h"

namespace {

// A text box with the focus and a button; it notes the closes it is asked
// for and the keys it sees.
class KeysForm : public vb::Form {
public:
    KeysForm() : vb::Form("frmKeys"), Text1(addControl(vb::Kind::TextBox, "Text1")),
                 Command1(addControl(vb::Kind::CommandButton, "Command1")) {
        Move(0, 0, 4500, 2400);
        Text1.setGeometryTw(300, 300, 3000, 330);
        Command1.setGeometryTw(300, 1200, 1200, 420);
        Command1.setCaption("Cancel");
    }
    vb::Control& Text1;
    vb::Control& Command1;
    bool keepOpen = false;
    std::vector<int> closesAsked;  // the unload modes
    int clicks = 0;
    std::vector<int> keysSeen;
    void Form_QueryUnload(int& cancel, int unloadMode) override {
        closesAsked.push_back(unloadMode);
        if (keepOpen) cancel = 1;
    }
    void Click(vb::Control& c) override {
        if (&c != &Command1) return;
        ++clicks;
        Unload();
    }
    void Form_KeyDown(int& keyCode, int) override { keysSeen.push_back(keyCode); }
};

class DialogKeysTest : public grisk_test::ScreenWindowsTest {};

TEST_F(DialogKeysTest, EscapeAndF1ReachTheWindowFromTheControlWithTheFocus) {
    enum Button { None, Cancel, CancelDisabled };
    const struct {
        const char* what;
        Qt::Key key;
        Button button;
        bool keepOpen;
        bool escapeCloses;
        bool help;
        bool closed;
        int clicks;
        std::vector<int> closesAsked;
        int helpShown;
    } cases[] = {
        {"Cancel button", Qt::Key_Escape, Cancel, false, true, false, true, 1, {vb::vbFormCode}, 0},
        {"no Cancel button", Qt::Key_Escape, None, false, true, false, true, 0, {vb::vbFormControlMenu}, 0},
        {"a close the window refuses", Qt::Key_Escape, None, true, true, false, false, 0, {vb::vbFormControlMenu}, 0},
        {"a window that stays", Qt::Key_Escape, None, false, false, false, false, 0, {}, 0},
        {"a Cancel button disabled", Qt::Key_Escape, CancelDisabled, false, true, false, false, 0, {}, 0},
        {"help", Qt::Key_F1, None, false, true, true, false, 0, {}, 1},
        {"no help", Qt::Key_F1, None, false, true, false, false, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeysForm f;
        f.Command1.setCancel(c.button != None);
        f.Command1.setEnabled(c.button != CancelDisabled);
        f.keepOpen = c.keepOpen;
        f.EscapeCloses = c.escapeCloses;
        int helpShown = 0;
        if (c.help) f.setHelp([&helpShown] { ++helpShown; });
        f.Show();
        auto* box = f.window()->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        EXPECT_EQ(!f.isLoaded(), c.closed);
        EXPECT_EQ(f.clicks, c.clicks);
        EXPECT_EQ(f.closesAsked, c.closesAsked);
        EXPECT_EQ(helpShown, c.helpShown);
        // The window's own handler sees the key either way.
        const int code = c.key == Qt::Key_Escape ? vb::vbKeyEscape : vb::vbKeyF1;
        EXPECT_EQ(f.keysSeen, std::vector<int>{code});
        f.keepOpen = false;
        f.Unload();
    }
}

}  // namespace
