// Message boxes and input boxes with the form run time's buttons, icons and
// answers. Tests switch on scripting: nothing is shown, every box is recorded
// and answered from a queue (or with its default button when the queue is
// empty), so refusals and questions can be tested without a screen.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vb {

// Buttons, icons and default-button flags, combined by adding them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The title a box gets when its caller names none.
QString defaultTitle();

// The button the player pressed. A box that goes without the player's
// answer (the window under it closed, the program ending) answers as if
// the player had said no: Cancel where it has it, else No (else Abort);
// a notice answers OK.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The text typed, or "" when the box was cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

struct ShownBox {
    bool input = false;   // an input box rather than a message box
    QString prompt;
    QString title;        // as shown (the default title filled in)
    int style = 0;        // buttons + icon + default button
    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
    int defaultButton() const { return style & 0xF00; }
    int answer = 0;       // message box answer
    QString text;         // input box answer
};

// The system's bell (nothing without a screen).
void Beep();

// The answers of a button set (style & 0x0F), first button first; the
// answer of the style's default button; and the answer of a box that goes
// without the player's (its window closed under it, the program ending): a
// question answers Cancel where it has one, else No, else Abort, so that
// nothing is done that the player did not choose; a notice answers OK.
std::vector<int> BoxAnswers(int buttons);
int BoxDefaultAnswer(int style);
int BoxUnansweredAnswer(int style);

// Where the boxes are shown when no script answers them. A program with
// windows installs the screen's (platform/msgbox_screen.h); without one a
// box is answered as one that went without the player's answer, an input
// box as cancelled, and the bell is silent.
class BoxScreen {
public:
    virtual ~BoxScreen() = default;
    virtual int ShowMessage(const QString& prompt, int style, const QString& title) = 0;
    // The text typed; ok false when the box was cancelled.
    virtual QString AskText(const QString& title, const QString& prompt, const QString& text, bool& ok) = 0;
    virtual void Beep() = 0;
};
void InstallBoxScreen(BoxScreen* screen);

// Test scripting of the boxes.
namespace msgbox_script {
void enable();                       // also clears queue and record
void disable();
bool enabled();
void pushAnswer(int answer);         // next message box answer
void pushInput(const QString& text); // next input box answer
int pendingInputs();                 // input answers still queued
int pendingAnswers();                // message box answers still queued
const std::vector<ShownBox>& shown();
void clearShown();
// The next box, message or input, raises run-time error errorNumber instead
// of being answered: a test's way to make the code around a box fail there.
void failNextBox(int errorNumber);
// A rule that answers message boxes by what they show (the simulator answers
// by the title): its answer, when not 0, goes before the queued ones and
// the box's default. enable() clears it.
void setAnswerRule(std::function<int(const ShownBox&)> rule);
}  // namespace msgbox_script

}  // namespace vb
