/*
 * Runs the open, save and colour dialogs along one path: ask takes either the next scripted answer
 * or the person's answer from Qt's dialog, records what was asked, and on a cancel raises
 * cdlCancel or gives nothing back; takeFile and ShowColor then copy an answer into the control.
 * The Script is state shared with tests: the dialog_script functions switch it on, fill its queue
 * of answers and set a one-time action that runs as the next dialog opens. QtNameFilter turns the
 * control's filter, split by '|', into Qt's name filters.
 */
#include "platform/common_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "platform/eventwait.h"
#include "platform/vb.h"
#include "platform/vberror.h"

namespace vb {
namespace {

// A default-built Answer is a cancel, so pushCancel and an empty queue both cancel the dialog.
struct Answer {
    QString file;
    int32_t color = 0;
    bool cancel = true;
};

struct Script {
    bool on = false;
    std::deque<Answer> answers;
    std::vector<ShownDialog> shown;
    std::function<void()> whileOpen;
};

// A static inside the function: one script for the whole program, made on its first use.
Script& script() {
    static Script s;
    return s;
}


// The answer of the dialog: scripted, or from the person at the screen.
std::optional<Answer> ask(ShownDialog::Kind kind, CommonDialog& d) {
    ShownDialog record{kind, d.DialogTitle, d.Filter, d.InitDir, d.Flags, false};
    Script& s = script();
    Answer a;
    if (s.on) {
        // std::exchange clears whileOpen before the action runs, so it runs once, and a dialog it
        // opens does not run it again.
        if (s.whileOpen) std::exchange(s.whileOpen, nullptr)();
        if (!s.answers.empty()) {
            a = s.answers.front();
            s.answers.pop_front();
        }
    } else {
        waits::BusyScope busy;
        QWidget* parent = QApplication::activeWindow();
        if (kind == ShownDialog::Colour) {
            const QColor start((d.Flags & cdlCCRGBInit) ? QColor(ColorRed(d.Color), ColorGreen(d.Color), ColorBlue(d.Color))
                                                        : QColor(Qt::white));
            const QColor c = QColorDialog::getColor(start, parent, d.DialogTitle);
            a.cancel = !c.isValid();
            a.color = RGB(c.red(), c.green(), c.blue());
        } else {
            QString dir = d.InitDir;
            // An absolute FileName is taken as it is; a relative one goes under InitDir, so
            // InitDir "C:/g" with "a.sav" opens at "C:/g/a.sav".
            if (!d.FileName.isEmpty()) dir = QFileInfo(d.FileName).isAbsolute() ? d.FileName : dir + "/" + d.FileName;
            // The patterns are shown as the caller named them, not as matched.
            QFileDialog::Options options = QFileDialog::HideNameFilterDetails;
            if (!(d.Flags & cdlOFNOverwritePrompt)) options |= QFileDialog::DontConfirmOverwrite;
            a.file = kind == ShownDialog::Open
                         ? QFileDialog::getOpenFileName(parent, d.DialogTitle, dir, QtNameFilter(d.Filter), nullptr, options)
                         : QFileDialog::getSaveFileName(parent, d.DialogTitle, dir, QtNameFilter(d.Filter), nullptr, options);
            // Qt's file dialogs give an empty string when closed without a choice, so an empty
            // name counts as a cancel.
            a.cancel = a.file.isEmpty();
        }
    }
    record.cancelled = a.cancel;
    s.shown.push_back(record);
    // The record keeps only the last 1000 dialogs; the oldest goes first.
    if (s.shown.size() > 1000) s.shown.erase(s.shown.begin());
    if (a.cancel) {
        if (d.CancelError) raise(cdlCancel, "Cancel was selected.");
        return std::nullopt;
    }
    return a;
}

void takeFile(CommonDialog& d, const std::optional<Answer>& a, bool saving) {
    if (!a) return;
    QString path = a->file;
    // Only a saved name gets the extension, and only when it has none: DefaultExt "sav" makes
    // "game" into "game.sav" but leaves "game.txt" as it is.
    if (saving && !d.DefaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += "." + d.DefaultExt;
    d.FileName = path;
    d.FileTitle = QFileInfo(path).fileName();
}

}  // namespace

QString QtNameFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    // The parts come in pairs of a shown name and its patterns; a last part with no patterns after
    // it is dropped, so "All|*.*|Extra" gives only "All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Every letter matches in either case: "*.jpg" offers "PHOTO.JPG".
        QString patterns;
        for (const QChar c : parts[i + 1]) {
            // The caller separates patterns with ';', Qt's dialogs with spaces.
            if (c == ';')
                patterns += ' ';
            else if (c.isLetter() && c.toLower() != c.toUpper())
                patterns += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
            else
                patterns += c;
        }
        out << parts[i] + " (" + patterns + ")";
    }
    return out.join(";;");
}

void CommonDialog::ShowOpen() { takeFile(*this, ask(ShownDialog::Open, *this), false); }

void CommonDialog::ShowSave() { takeFile(*this, ask(ShownDialog::Save, *this), true); }

void CommonDialog::ShowColor() {
    if (const std::optional<Answer> a = ask(ShownDialog::Colour, *this)) Color = a->color;
}

namespace dialog_script {
void enable() {
    Script& s = script();
    s.on = true;
    s.answers.clear();
    s.shown.clear();
    s.whileOpen = nullptr;
}
void disable() { script().on = false; }
bool enabled() { return script().on; }
void pushFile(const QString& path) { script().answers.push_back(Answer{path, 0, false}); }
void pushColor(int32_t color) { script().answers.push_back(Answer{QString(), color, false}); }
void pushCancel() { script().answers.push_back(Answer{}); }
void runWhileOpen(std::function<void()> act) { script().whileOpen = std::move(act); }
int pendingAnswers() { return static_cast<int>(script().answers.size()) + (script().whileOpen ? 1 : 0); }
const std::vector<ShownDialog>& shown() { return script().shown; }
}  // namespace dialog_script

}  // namespace vb
