// Every window of the program on a small and a large screen: the program
// started at 640 x 480, 800 x 600 and 1280 x 1024 pixels, each window
// opened as the player opens it, shown on the (offscreen) screen. Every
// button of a window lies whole inside the screen's work area, so that the
// window can be finished; a window with a Cancel (or Close) button closes
// on Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/rules.h"
#include "app/startup_fixture.h"
#include "engine/state.h"
#include "net/frm_chat.h"
#include "net/frm_multi_net.h"
#include "net/frm_rules_net.h"
#include "net/frm_scores_net.h"
#include "net/frm_sounds.h"
#include "platform/formwindow.h"
#include "platform/keys.h"
#include "platform/loaded_forms.h"
#include "records/frm_custom.h"
#include "shell/frm_menu.h"
#include "shell/help_commands.h"
#include "shell/keyboard.h"
#include "shell/menu_commands.h"
#include "shell/tutorial.h"
#include "table/background.h"
#include "table/menu_strip.h"

using namespace grisk;

namespace {

struct ScreenSize {
    int width;
    int height;
};

void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// How a window is opened: the form's name, and what the player does to
// open it (a command, a key). A window shown modally is looked at while it
// waits for the player.
struct Opening {
    const char* form;
    std::function<void()> open;
    bool modal;
};

void key(int code, int shift = 0) { HandleKeyDown(code, shift); }

// A press on a title of the menu strip: its command list opens under it.
void pressTitle(int menu) {
    frmGrisk().picPanel.setVisible(true);
    const QRectF title = StripTitleRectPx(menu);
    picPanel_MouseDown(title.center().x(), title.center().y());
}

const Opening kOpenings[] = {
    {"frmWelcome", [] { MenuGameCommand(1); }, true},                    // Change/New Player
    {"frmSave", [] { key('R', vb::vbCtrlMask); }, true},                 // Restore
    {"frmScoreStat", [] { key(vb::vbKeyF1 + 2); }, true},                // F3
    {"frmSpeed", [] { key(vb::vbKeyF1 + 4); }, true},                    // F5
    {"frmRules", [] { key(vb::vbKeyF1 + 5); }, true},                    // F6
    {"frmMulti", [] { key(vb::vbKeyF1 + 9); }, true},                    // F10
    {"frmOptions", [] { MenuPreferencesCommand(2, 0); }, true},          // Preferences
    {"frmAbout", [] { MenuHelpCommand(8, 0); }, true},                   // About
    {"frmPlayers", [] { key(vb::vbKeyF1 + 10); }, true},                 // F11
    {"frmCustom", [] { MenuPreferencesCommand(7, 0); }, false},          // Customize Comments
    {"frmTip", [] { MenuHelpCommand(2, 0); }, false},                    // Daily Tips
    {"frmTutorial", [] { MenuHelpCommand(1, 0); }, false},               // Tutorial
    {"frmSplash", [] { key(vb::vbKeyF1 + 4, vb::vbCtrlMask); }, false},  // Ctrl+F5
    {"frmBackground", [] { ShowBackgroundWindow(); }, false},
    {"frmChat", [] { frmChat().Show(); }, false},
    {"frmMultiNET", [] { frmMultiNet().Show(); }, false},
    {"frmRulesNET", [] { frmRulesNet().Show(); }, false},
    {"frmScoresNet", [] { frmScoresNet().Show(); }, false},
    {"frmSounds", [] { frmSounds().Show(); }, false},
};

vb::Form* loadedForm(const QString& name) {
    for (vb::Form* f : vb::forms::loaded())
        if (f->Name() == name) return f;
    return nullptr;
}

// Opens the window as the player does and hands it to look (which may
// close it); a window still open then is closed. False when none opened.
bool openAndLook(const Opening& o, const std::function<void(vb::Form&)>& look) {
    const QString name = QString::fromLatin1(o.form);
    bool looked = false;
    const auto lookAndUnload = [&](vb::Form& f) {
        looked = true;
        look(f);
        if (f.isLoaded()) f.Unload();
    };
    if (o.modal) {
        vb::forms::queueModalAction(name, lookAndUnload);
        o.open();
        vb::forms::clearModalActions();
    } else {
        o.open();
        if (vb::Form* f = loadedForm(name)) lookAndUnload(*f);
    }
    return looked;
}

QRect workArea() {
    const screen::AreaPx a = screen::WorkAreaPx();
    return QRect(a.left, a.top, a.width, a.height);
}

// The buttons of a window that close it without a change: Escape is theirs.
bool closesWithoutChange(const vb::Control& c) {
    const QString caption = QString(c.Caption()).remove('&');
    return caption == QLatin1String("Cancel") || caption == QLatin1String("Close");
}

// Escape pressed in a window, where its keys go.
void pressEscape(vb::Form& f) {
    QWidget* window = f.window();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

class WindowsFitTest : public grisk_test::StartupTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        screen::Metrics m;
        m.widthTw = screen::PixelsToTwips(GetParam().width);
        m.heightTw = screen::PixelsToTwips(GetParam().height);
        screen::Inject(m);
        vb::forms::setScreenWindows(true);
        start();
        ASSERT_TRUE(frmGrisk().isLoaded());
        // The first start's tutorial goes: the table is the player's.
        if (IsFormLoaded("frmTutorial")) frmTutorial().Unload();
    }
    void TearDown() override {
        if (frmGrisk().isLoaded()) close();
        vb::forms::setScreenWindows(false);
        StartupTest::TearDown();
    }

    // The window on the screen, as the player sees it: every button shown
    // lies whole inside the work area. Then it is closed: by Escape when it
    // has a button that closes it without a change (and Escape must close
    // it), else by the program.
    static void lookAndClose(vb::Form& f) {
        SCOPED_TRACE(f.Name().toStdString());
        ASSERT_NE(f.window(), nullptr);
        ASSERT_TRUE(f.window()->isVisible());
        const QRect work = workArea();
        const QRect inner(f.window()->mapToGlobal(QPoint(0, 0)), f.window()->size());
        bool cancels = false;
        for (vb::Control* c : f.controls()) {
            if (c->kind() != vb::Kind::CommandButton || !c->shown()) continue;
            // A button the window's edge hides (a panel the narrowed window
            // leaves out) is not the player's now.
            const QRect button = vb::ScreenRectPx(*c);
            if (!inner.intersects(button)) continue;
            cancels = cancels || closesWithoutChange(*c);
            EXPECT_TRUE(inner.contains(button)) << c->Name().toStdString() << " whole in its window";
            EXPECT_TRUE(work.contains(button))
                << c->Name().toStdString() << " \"" << c->Caption().toStdString() << "\" at " << button.x() << ","
                << button.y() << " " << button.width() << "x" << button.height() << " outside " << work.width()
                << "x" << work.height();
        }
        if (cancels) {
            pressEscape(f);
            EXPECT_FALSE(f.isLoaded()) << "Escape closes a window with a Cancel button";
        }
        if (f.isLoaded()) f.Unload();
    }
};

TEST_P(WindowsFitTest, EveryButtonOfEveryWindowLiesInsideTheWorkArea) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.form);
        EXPECT_TRUE(openAndLook(o, lookAndClose)) << "the window opened";
        EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "no box on the way";
        vb::msgbox_script::clearShown();
    }
}

TEST_P(WindowsFitTest, TheTableItsCommandListsAndTheHelpLieInsideTheWorkArea) {
    const QRect work = workArea();
    ASSERT_TRUE(frmGrisk().window() && frmGrisk().window()->isVisible());
    EXPECT_TRUE(work.contains(vb::ScreenRectPx(frmGrisk().cmdDeal))) << "the Deal button";
    for (int menu : {kMenuGame, kMenuOptions, kMenuInternet, kMenuHelp}) {
        SCOPED_TRACE(menu);
        bool looked = false;
        QTimer::singleShot(0, [&] {
            looked = FrmMenuExists() && frmMenu().isLoaded();
            if (!looked) return;
            FrmMenu& list = frmMenu();
            EXPECT_TRUE(work.contains(vb::ScreenRectPx(list.List1(0)))) << "the first row";
            EXPECT_TRUE(work.contains(vb::ScreenRectPx(list.List1(list.List1.UBound())))) << "the last row";
            CloseCommandList();
        });
        pressTitle(menu);
        EXPECT_TRUE(looked) << "the list opened";
    }

    // The help (F1), frame and all: its title bar above, its frame round it.
    key(vb::vbKeyF1);
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QLatin1String("Grisk and Varnok Help")) help = w;
    ASSERT_NE(help, nullptr) << "F1 opened the help";
    const QRect outer = help->frameGeometry();
    EXPECT_TRUE(work.contains(outer)) << "the help at " << outer.x() << "," << outer.y() << " " << outer.width()
                                      << "x" << outer.height();
    EXPECT_LE(help->height() + 8 + screen::Current().captionHeightPx, work.height()) << "room for its title bar";
    EXPECT_LE(help->width() + 8, work.width()) << "room for its frame";
    help->close();
}

// Every window opened as the player opens it, looked at on every page of
// its tab strips.
void lookAtEveryPageOfEveryWindow(const std::function<void(vb::Form&)>& look) {
    const auto everyPage = [&look](vb::Form& f) {
        SCOPED_TRACE(f.Name().toStdString());
        look(f);
        for (vb::Control* strip : f.controls())
            if (strip->kind() == vb::Kind::TabStrip)
                for (int t = 0; t < strip->Tabs(); ++t) {
                    SCOPED_TRACE(t);
                    vb::UserPicksTab(*strip, t);
                    look(f);
                }
    };
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.form);
        EXPECT_TRUE(openAndLook(o, everyPage)) << "the window opened";
        vb::msgbox_script::clearShown();
    }
}

// A window's grids show every column inside the grid, on every page of the
// window: on a small screen the columns are narrowed with the window, so no
// column of a row lies hidden beyond the grid's edge.
TEST_P(WindowsFitTest, EveryGridShowsItsColumnsInsideItself) {
    lookAtEveryPageOfEveryWindow([](vb::Form& f) {
        for (const vb::Control* grid : f.controls()) {
            if (grid->kind() != vb::Kind::Grid) continue;
            double columns = 0;
            for (int col = 0; col < grid->Cols(); ++col) columns += screen::TwipsToPixels(grid->ColWidth(col));
            EXPECT_LE(columns, grid->rectPx().width()) << grid->Name().toStdString();
        }
    });
}

// Every caption reads whole: each check box and option button of every
// window, on every page, leaves its caption the room it needs beside its
// mark (a caption cut at the box's edge showed "AutoSav"); and the menu
// strip's rules labels show their captions whole on one line, with the
// longest house rules.
TEST_P(WindowsFitTest, EveryCheckBoxAndStripLabelShowsItsCaptionWhole) {
    lookAtEveryPageOfEveryWindow([](vb::Form& f) {
        for (QAbstractButton* box : f.window()->findChildren<QAbstractButton*>()) {
            const bool check = qobject_cast<QCheckBox*>(box) != nullptr;
            if (!check && !qobject_cast<QRadioButton*>(box)) continue;
            if (!box->isVisibleTo(f.window()) || box->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const int room =
                box->style()
                    ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, box)
                    .width();
            const int need = box->fontMetrics().size(Qt::TextShowMnemonic, box->text()).width();
            EXPECT_LE(need, room) << "\"" << box->text().toStdString() << "\" cut: " << room << " pixels for " << need;
        }
    });

    eng.SideOption = 25;
    eng.ForcedCards = 7;
    eng.NoWildAce = true;
    ShowRulesSummary();
    frmGrisk().picPanel.setVisible(false);
    imgMenu_MouseMove();
    for (const vb::Control* label : {&frmGrisk().lblRules, &frmGrisk().lblLevel}) {
        SCOPED_TRACE(label->Caption().toStdString());
        const QRectF caption = vb::CaptionRectPx(*label);
        EXPECT_TRUE(label->rectPx().contains(caption)) << label->Name().toStdString() << " cut";
        EXPECT_LE(caption.height(), vb::TextLinesRectPx(*label, 1).height()) << label->Name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsFitTest,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1280, 1024}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

