/*
 * Message and input boxes, answered either by a test script or by the installed BoxScreen, with
 * every box recorded in a history capped at 1000. MsgBox and askForText follow the same path. A
 * scripted box may first raise a queued run-time error. It then takes the rule's answer, the
 * queued one, or the box's default. An unscripted box asks the screen inside a busy scope, or
 * falls back to the unanswered answer. All script state sits in one function-local static that
 * msgbox_script::enable resets.
 */
#include "platform/msgbox.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/eventwait.h"
#include "platform/vberror.h"

namespace vb {
namespace {

// The shared test state: the answer and input queues are consumed from the front, and the record
// in shown keeps the oldest box first.
struct Script {
    bool on = false;
    std::deque<int> answers;
    std::deque<QString> inputs;
    std::vector<ShownBox> shown;
    int failNext = 0;  // a run-time error the next box raises
    std::function<int(const ShownBox&)> rule;
};

// A scripted box that is to fail raises its error instead of answering.
void failWhenScripted(Script& s) {
    // A failNext of 0 means no error is pending; it is cleared before raising, so only one box
    // fails.
    if (s.failNext == 0) return;
    const int number = s.failNext;
    s.failNext = 0;
    raise(number);
}

// Built on first use, so any box or script call may come first.
Script& script() {
    static Script s;
    return s;
}

}  // namespace

std::vector<int> BoxAnswers(int buttons) {
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int BoxDefaultAnswer(int style) {
    const std::vector<int> answers = BoxAnswers(style & 0x0F);
    // The default-button bits divided by 256 give the button index. For example, vbYesNoCancel +
    // vbDefaultButton3 = 515 gives index 2, which is vbCancel. An index past the set falls back to
    // the first button: vbOKOnly + vbDefaultButton2 gives index 1, size 1, so vbOK.
    const std::size_t index = static_cast<std::size_t>((style & 0xF00) / vbDefaultButton2);
    return answers[index < answers.size() ? index : 0];
}

int BoxUnansweredAnswer(int style) {
    const std::vector<int> answers = BoxAnswers(style & 0x0F);
    // The order of preference decides mixed sets: vbAbortRetryIgnore answers vbAbort, and vbYesNo
    // answers vbNo.
    for (int a : {vbCancel, vbNo, vbAbort})
        if (std::find(answers.begin(), answers.end(), a) != answers.end()) return a;
    return vbOK;
}

namespace {
// The screen the boxes are shown on; none until a program with windows
// installs one.
BoxScreen* boxScreen = nullptr;
}  // namespace

void InstallBoxScreen(BoxScreen* screen) { boxScreen = screen; }

QString defaultTitle() { return QStringLiteral("Grisk and Varnok"); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    ShownBox box;
    box.prompt = prompt;
    box.title = title.isEmpty() ? defaultTitle() : title;
    box.style = style;
    Script& s = script();
    if (s.on) {
        failWhenScripted(s);
        // A rule that returns 0 has no answer, so the queue or the default decides.
        const int ruled = s.rule ? s.rule(box) : 0;
        if (ruled != 0) {
            box.answer = ruled;
        } else if (!s.answers.empty()) {
            box.answer = s.answers.front();
            s.answers.pop_front();
        } else {
            box.answer = BoxDefaultAnswer(style);
        }
    } else {
        waits::BusyScope busy;
        box.answer = boxScreen ? boxScreen->ShowMessage(prompt, style, box.title) : BoxUnansweredAnswer(style);
    }
    s.shown.push_back(box);
    // Once past 1000 entries, the oldest record is dropped.
    if (s.shown.size() > 1000) s.shown.erase(s.shown.begin());
    return box.answer;
}

namespace {
// An input box: the scripted answer (or fallback when none is queued), or
// what the person typed in the dialog that ask() shows.
QString askForText(const QString& prompt, const QString& title, const QString& fallback,
                   const std::function<QString(const QString& shownTitle, bool& ok)>& ask) {
    ShownBox box;
    box.input = true;
    box.prompt = prompt;
    box.title = title.isEmpty() ? defaultTitle() : title;
    Script& s = script();
    if (s.on) {
        failWhenScripted(s);
        box.text = fallback;
        if (!s.inputs.empty()) {
            box.text = s.inputs.front();
            s.inputs.pop_front();
        }
    } else {
        waits::BusyScope busy;
        bool ok = false;
        box.text = ask(box.title, ok);
        // A cancelled box yields "" whatever text the dialog held.
        if (!ok) box.text.clear();
    }
    s.shown.push_back(box);
    if (s.shown.size() > 1000) s.shown.erase(s.shown.begin());
    return box.text;
}
}  // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return askForText(prompt, title, defaultText, [&](const QString& shownTitle, bool& ok) {
        // Without a screen, ok stays false, so the box counts as cancelled.
        if (!boxScreen) return QString();
        return boxScreen->AskText(shownTitle, prompt, defaultText, ok);
    });
}

namespace msgbox_script {
int pendingInputs() { return static_cast<int>(script().inputs.size()); }
int pendingAnswers() { return static_cast<int>(script().answers.size()); }
void enable() {
    Script& s = script();
    s.on = true;
    s.answers.clear();
    s.inputs.clear();
    s.shown.clear();
    s.failNext = 0;
    s.rule = nullptr;
}
// Leaves the queues, rule and record as they are; only enable() clears them.
void disable() { script().on = false; }
bool enabled() { return script().on; }
void pushAnswer(int answer) { script().answers.push_back(answer); }
void pushInput(const QString& text) { script().inputs.push_back(text); }
const std::vector<ShownBox>& shown() { return script().shown; }
void clearShown() { script().shown.clear(); }
void failNextBox(int errorNumber) { script().failNext = errorNumber; }
void setAnswerRule(std::function<int(const ShownBox&)> rule) { script().rule = std::move(rule); }
}  // namespace msgbox_script

void Beep() {
    if (boxScreen) boxScreen->Beep();
}

}  // namespace vb
