#include "platform/msgbox_screen.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/msgbox.h"

namespace vb {
namespace {

QMessageBox::StandardButton buttonOf(int answer) {
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0xF0) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int showReal(const QString& prompt, int style, const QString& title) {
    // The box lives on the heap: its parent window may go while it is open.
    QPointer<QMessageBox> box = new QMessageBox(iconOf(style), title, prompt, QMessageBox::NoButton,
                                                QApplication::activeWindow());
    // A box waits for its answer: it stays above the windows that float over
    // the table (pile information, card counter).
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const std::vector<int> answers = BoxAnswers(style & 0x0F);
    for (int a : answers) box->addButton(buttonOf(a));
    box->setDefaultButton(buttonOf(BoxDefaultAnswer(style)));
    // Escape answers OK or Cancel where the box has it; a Yes and No
    // question waits for one of them.
    const int unanswered = BoxUnansweredAnswer(style);
    if (unanswered == vbOK || unanswered == vbCancel) box->setEscapeButton(buttonOf(unanswered));
    box->exec();
    if (!box) return unanswered;
    int answer = unanswered;
    QAbstractButton* clicked = box->clickedButton();
    for (int a : answers)
        if (clicked == box->button(buttonOf(a))) answer = a;
    delete box.data();
    return answer;
}

// An input box that keeps the size it opens in, so that the window manager
// draws no resize handle under it.
class FixedInputDialog : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* e) override {
        QInputDialog::showEvent(e);
        // (The box's own layout lets it grow wider: it is held to its size.)
        if (QLayout* box = layout()) box->setSizeConstraint(QLayout::SetFixedSize);
        setFixedSize(size());
    }
};

// An input box on the screen: a line to type in.
QString askOnScreen(const QString& title, const QString& prompt, const QString& text, bool& ok) {
    // The box lives on the heap: its parent window may go while it is open.
    QPointer<QInputDialog> box = new FixedInputDialog(QApplication::activeWindow());
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(text);
    ok = box->exec() == QDialog::Accepted;
    if (!box) return QString();
    const QString answer = box->textValue();
    delete box.data();
    return answer;
}

class WidgetBoxScreen final : public BoxScreen {
public:
    int ShowMessage(const QString& prompt, int style, const QString& title) override {
        return showReal(prompt, style, title);
    }
    QString AskText(const QString& title, const QString& prompt, const QString& text, bool& ok) override {
        return askOnScreen(title, prompt, text, ok);
    }
    void Beep() override {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    }
};

WidgetBoxScreen widgetBoxScreen;

}  // namespace

void InstallScreenBoxes() { InstallBoxScreen(&widgetBoxScreen); }

}  // namespace vb
