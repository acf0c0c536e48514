// Scripted message and input boxes: answers from the queue or the default
// button, and a record of what was shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/msgbox.h"
#include "platform/msgbox_screen.h"
#include "support/test_support.h"

namespace {

class MsgBoxTest : public grisk_test::GriskTest {};

TEST_F(MsgBoxTest, UnscriptedBoxesTakeTheirDefaultButton) {
    struct Case {
        int style;
        int answer;
    };
    for (Case c : {Case{vb::vbOKOnly, vb::vbOK}, Case{vb::vbYesNo, vb::vbYes},
                   Case{vb::vbYesNo + vb::vbDefaultButton2, vb::vbNo},
                   Case{vb::vbYesNoCancel + vb::vbDefaultButton3, vb::vbCancel},
                   Case{vb::vbOKCancel + vb::vbDefaultButton3, vb::vbOK}})
        EXPECT_EQ(vb::MsgBox("?", c.style), c.answer) << c.style;
}

// A box on the screen that goes without the player's answer (destroyed
// with the window under it, or rejected as the program closes its modal
// windows when it is told to end) says no: Cancel
// where it has it, else No, whatever its default button; a notice says OK.
struct UnansweredCase {
    int style;
    int answer;
};
const UnansweredCase kUnanswered[] = {{vb::vbOKOnly, vb::vbOK},
                                      {vb::vbYesNo, vb::vbNo},
                                      {vb::vbYesNo + vb::vbQuestion, vb::vbNo},
                                      {vb::vbYesNoCancel, vb::vbCancel},
                                      {vb::vbOKCancel, vb::vbCancel},
                                      {vb::vbRetryCancel, vb::vbCancel},
                                      {vb::vbAbortRetryIgnore, vb::vbAbort}};

TEST_F(MsgBoxTest, ABoxThatGoesWithoutAnAnswerSaysNo) {
    struct Way {
        const char* name;
        std::function<void(QWidget*)> go;
    };
    const Way ways[] = {{"its window destroyed", [](QWidget* box) { delete box; }},
                        {"rejected", [](QWidget* box) { static_cast<QDialog*>(box)->reject(); }}};
    vb::msgbox_script::disable();
    for (const Way& way : ways) {
        for (const UnansweredCase& c : kUnanswered) {
            SCOPED_TRACE(std::string(way.name) + " " + std::to_string(c.style));
            QObject scope;
            std::function<void()> look;
            look = [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (box)
                    way.go(box);
                else
                    QTimer::singleShot(1, &scope, look);
            };
            QTimer::singleShot(0, &scope, look);
            EXPECT_EQ(vb::MsgBox("Open it in your web browser?", c.style), c.answer);
        }
    }
    vb::msgbox_script::enable();
}

// A program without windows (the simulator) installs no screen: an
// unscripted box is answered as one that went without the player's answer,
// an input box as cancelled, and both are recorded as shown.
TEST_F(MsgBoxTest, WithoutAScreenABoxGoesUnanswered) {
    vb::InstallBoxScreen(nullptr);
    vb::msgbox_script::disable();
    for (const UnansweredCase& c : kUnanswered)
        EXPECT_EQ(vb::MsgBox("Reshuffle cards and continue with this game?", c.style + vb::vbDefaultButton1), c.answer)
            << c.style;
    EXPECT_EQ(vb::InputBox("Your name?", "Sign in", "Ann"), QString());
    vb::Beep();
    ASSERT_EQ(vb::msgbox_script::shown().size(), std::size(kUnanswered) + 1);
    EXPECT_TRUE(vb::msgbox_script::shown().back().input);
    vb::msgbox_script::enable();
    vb::InstallScreenBoxes();
}

TEST_F(MsgBoxTest, ScriptedAnswersAndTheRecord) {
    vb::msgbox_script::pushAnswer(vb::vbNo);
    EXPECT_EQ(vb::MsgBox("Save Settings?", vb::vbYesNo + vb::vbQuestion, "Grisk:"), vb::vbNo);
    EXPECT_EQ(vb::MsgBox("Files are missing.", vb::vbCritical), vb::vbOK);
    vb::msgbox_script::pushInput("Ann");
    EXPECT_EQ(vb::InputBox("Your name?", "Sign in", "Player"), "Ann");
    EXPECT_EQ(vb::InputBox("Again?"), "") << "an unscripted input box gives its default";

    const auto& shown = vb::msgbox_script::shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, "Grisk:");
    EXPECT_EQ(shown[0].icon(), vb::vbQuestion);
    EXPECT_EQ(shown[0].buttons(), vb::vbYesNo);
    EXPECT_EQ(shown[1].title, vb::defaultTitle());
    EXPECT_EQ(shown[1].icon(), vb::vbCritical);
    EXPECT_TRUE(shown[2].input);
    EXPECT_EQ(shown[2].text, "Ann");
}

// A rule answers the boxes it knows by what they show, before the queue;
// the others take the queue or their default. A new script has no rule.
TEST_F(MsgBoxTest, AnAnswerRuleGoesBeforeTheQueue) {
    vb::msgbox_script::setAnswerRule(
        [](const vb::ShownBox& box) { return box.title == "Stalemate" ? static_cast<int>(vb::vbNo) : 0; });
    vb::msgbox_script::pushAnswer(vb::vbNo);
    EXPECT_EQ(vb::MsgBox("Reshuffle cards and continue with this game?", vb::vbYesNo, "Stalemate"), vb::vbNo);
    EXPECT_EQ(vb::msgbox_script::pendingAnswers(), 1) << "the queue is left for another box";
    EXPECT_EQ(vb::MsgBox("Are you serious?!", vb::vbYesNo, "Grisk"), vb::vbNo);
    EXPECT_EQ(vb::MsgBox("Are you serious?!", vb::vbYesNo, "Grisk"), vb::vbYes);
    vb::msgbox_script::enable();
    EXPECT_EQ(vb::MsgBox("Reshuffle cards and continue with this game?", vb::vbYesNo, "Stalemate"), vb::vbYes);
}

}  // namespace
