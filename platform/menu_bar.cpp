/*
 * Builds a Qt menu bar from a form's menu controls in two levels, in the form's control order:
 * controls with no container become bar titles, and controls whose container is a title become its
 * entries. Each QAction is kept in actions_ under its control, so show can copy the control's
 * caption, enabled state and visibility onto it, and forget drops the key. A pick hands the
 * control's click to run instead of raising it directly.
 */
#include "platform/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <utility>

#include "platform/controls.h"
#include "platform/twips.h"

namespace vb {

FormMenuBar::FormMenuBar(Form& form, QWidget* window, std::function<void(const std::function<void()>&)> run) {
    std::vector<Control*> titles;
    // Only two levels are read, so a control whose container is an entry gets no action.
    for (Control* c : form.controls())
        if (c->kind() == Kind::Menu && !c->Container()) titles.push_back(c);
    if (titles.empty()) return;
    bar_ = new QMenuBar(window);
    bar_->setNativeMenuBar(false);
    // The height comes from the fixed twips constant; setScale multiplies it later.
    bar_->setGeometry(0, 0, window->width(), static_cast<int>(screen::TwipsToPixels(kMenuBarHeightTw)));
    const auto pick = [run](Control* c) {
        return [run, c] { run([c] { UserClicks(*c); }); };
    };
    for (Control* title : titles) {
        std::vector<Control*> entries;
        for (Control* c : form.controls())
            if (c->kind() == Kind::Menu && c->Container() == title) entries.push_back(c);
        QAction* action = nullptr;
        if (entries.empty()) {
            action = bar_->addAction(title->Caption());
            // bar_ is the connection's context, so the connection ends when the bar is destroyed.
            QObject::connect(action, &QAction::triggered, bar_, pick(title));
        } else {
            QMenu* menu = bar_->addMenu(title->Caption());
            action = menu->menuAction();
            for (Control* entry : entries) {
                // A "-" caption makes a separator. It still gets a connection and an entry in
                // actions_, so show can hide or disable it.
                QAction* item = entry->Caption() == QLatin1String("-") ? menu->addSeparator()
                                                                        : menu->addAction(entry->Caption());
                QObject::connect(item, &QAction::triggered, bar_, pick(entry));
                actions_[entry] = item;
                show(*entry);
            }
        }
        actions_[title] = action;
        show(*title);
    }
    bar_->show();
}

FormMenuBar::~FormMenuBar() = default;

bool FormMenuBar::present() const { return !bar_.isNull(); }

void FormMenuBar::fitWidth(int widthPx) {
    if (bar_) bar_->resize(widthPx, bar_->height());
}

void FormMenuBar::setScale(double scale) {
    if (!bar_) return;
    QFont font = bar_->font();
    // This scales from the application font and the twips constant, not from the bar's current
    // size, so repeated calls do not compound: scale 1.5 on a 10pt font gives 15pt.
    font.setPointSizeF(QApplication::font().pointSizeF() * scale);
    bar_->setFont(font);
    bar_->resize(bar_->width(), static_cast<int>(screen::TwipsToPixels(kMenuBarHeightTw) * scale));
}

void FormMenuBar::show(const Control& c) {
    auto it = actions_.find(&c);
    // Controls with no action, or whose action is already destroyed (the QPointer is null), are
    // skipped.
    if (it == actions_.end() || !it->second) return;
    QAction* a = it->second;
    if (!a->isSeparator() && a->text() != c.Caption()) a->setText(c.Caption());
    a->setEnabled(c.Enabled());
    a->setVisible(c.Visible());
}

void FormMenuBar::forget(const Control* c) { actions_.erase(c); }

}  // namespace vb
