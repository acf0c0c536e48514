// Every window of the program on a small and a large screen: the program
// started at 640 x 480, 800 x 600 and 1280 x 1024 pixels, each window
// opened as the player opens it, shown on the (offscreen) screen. Every
// button of a window lies whole inside the screen's work area, so that the
// window can be finished; F1 in a window with help opens the help at its
// page, in front of the window; Escape closes every dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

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
#include "platform/help_viewer.h"
#include "platform/keys.h"
#include "platform/loaded_forms.h"
#include "records/frm_custom.h"
#include "shell/frm_menu.h"
#include "shell/help.h"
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
    // The help page that F1 (and the window's Help button) opens; none for
    // a window without help.
    const char* help = nullptr;
    // The boxes Escape brings up on the way out (the window asks first),
    // answered so that it goes.
    std::vector<int> escapeAnswers = {};
    // Escape leaves the window open: a companion of the table that nothing
    // would open again.
    bool staysOnEscape = false;
};

void key(int code, int shift = 0) { HandleKeyDown(code, shift); }

// A press on a title of the menu strip: its command list opens under it.
void pressTitle(int menu) {
    frmGrisk().picPanel.setVisible(true);
    const QRectF title = StripTitleRectPx(menu);
    picPanel_MouseDown(title.center().x(), title.center().y());
}

// A right press on the human's first hold pile: its hidden cards.
void rightPressHoldPile() {
    FrmGrisk& f = frmGrisk();
    f.MouseDown(f.Picture7(7), 2, 0, 10, 10);
}

const Opening kOpenings[] = {
    {"frmWelcome", [] { MenuGameCommand(1); }, true},                                 // Change/New Player
    {"frmSave", [] { key('R', vb::vbCtrlMask); }, true},                              // Restore
    {"frmScoreStat", [] { key(vb::vbKeyF1 + 2); }, true},                             // F3
    {"frmSpeed", [] { key(vb::vbKeyF1 + 4); }, true},                                 // F5
    {"frmRules", [] { key(vb::vbKeyF1 + 5); }, true, "rules#house-rules"},            // F6
    {"frmMulti", [] { key(vb::vbKeyF1 + 9); }, true, "opponents"},                    // F10
    {"frmOptions", [] { MenuPreferencesCommand(2, 0); }, true},                       // Preferences
    {"frmAbout", [] { MenuHelpCommand(8, 0); }, true},                                // About
    {"frmPlayers", [] { key(vb::vbKeyF1 + 10); }, true, "connection"},                // F11
    {"frmCustom", [] { MenuPreferencesCommand(7, 0); }, false, "comments"},           // Customize Comments
    {"frmTip", [] { MenuHelpCommand(2, 0); }, false, "contents"},                     // Daily Tips
    {"frmTutorial", [] { MenuHelpCommand(1, 0); }, false, nullptr, {vb::vbYes, vb::vbOK}},  // Tutorial
    {"frmCounter", [] { key(vb::vbKeyF1 + 7); }, false},                              // F8
    {"frmHold", rightPressHoldPile, false},
    {"frmSplash", [] { key(vb::vbKeyF1 + 4, vb::vbCtrlMask); }, false},               // Ctrl+F5
    {"frmBackground", [] { ShowBackgroundWindow(); }, false},
    {"frmChat", [] { frmChat().Show(); }, false, "chat", {}, true},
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

// The help window on the screen, if one is open.
QWidget* shownHelp() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QLatin1String("Grisk and Varnok Help")) return w;
    return nullptr;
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
    // lies whole inside the work area. F1 opens its help, in front of it,
    // where it has help. Then Escape closes it (answering the boxes it asks
    // first), unless it is a companion that stays.
    static void lookAndClose(const Opening& o, vb::Form& f) {
        SCOPED_TRACE(f.Name().toStdString());
        ASSERT_NE(f.window(), nullptr);
        ASSERT_TRUE(f.window()->isVisible());
        const QRect work = workArea();
        const QRect inner(f.window()->mapToGlobal(QPoint(0, 0)), f.window()->size());
        for (vb::Control* c : f.controls()) {
            if (c->kind() != vb::Kind::CommandButton || !c->shown()) continue;
            // A button the window's edge hides (a panel the narrowed window
            // leaves out) is not the player's now.
            const QRect button = vb::ScreenRectPx(*c);
            if (!inner.intersects(button)) continue;
            EXPECT_TRUE(inner.contains(button)) << c->Name().toStdString() << " whole in its window";
            EXPECT_TRUE(work.contains(button))
                << c->Name().toStdString() << " \"" << c->Caption().toStdString() << "\" at " << button.x() << ","
                << button.y() << " " << button.width() << "x" << button.height() << " outside " << work.width()
                << "x" << work.height();
        }

        if (o.help) {
            ASSERT_EQ(help::OpenWindowCount(), 0);
            grisk_test::PressKeyIn(f, Qt::Key_F1);
            QWidget* help = shownHelp();
            ASSERT_NE(help, nullptr) << "F1 opened the help";
            ASSERT_EQ(help::OpenWindowCount(), 1);
            EXPECT_EQ(help::ShownTarget(help::OpenWindows().front()), o.help) << "at the window's page";
            // A dialog of the window: the window system keeps it in front of
            // the window, also of one kept above the others.
            EXPECT_EQ(help->windowHandle()->transientParent(), f.window()->windowHandle())
                << "in front of the window";
            EXPECT_EQ(help->windowType(), Qt::Dialog);
            EXPECT_TRUE(f.isLoaded()) << "the window stays open";
            ShowHelpTopic(QStringLiteral("Close"), QStringLiteral("Close"));
        } else {
            EXPECT_FALSE(f.HasHelp()) << "a window with help names its page here";
        }

        for (int answer : o.escapeAnswers) vb::msgbox_script::pushAnswer(answer);
        grisk_test::PressKeyIn(f, Qt::Key_Escape);
        EXPECT_EQ(vb::msgbox_script::shown().size(), o.escapeAnswers.size()) << "the boxes Escape brings up";
        EXPECT_EQ(vb::msgbox_script::pendingAnswers(), 0);
        vb::msgbox_script::clearShown();
        const bool onScreen = f.isLoaded() && f.window() && f.window()->isVisible();
        EXPECT_EQ(onScreen, o.staysOnEscape) << "Escape closes every dialog";
        if (f.isLoaded()) f.Unload();
    }
};

TEST_P(WindowsFitTest, EveryWindowLiesInsideTheWorkAreaShowsItsHelpOnF1AndClosesOnEscape) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.form);
        EXPECT_TRUE(openAndLook(o, [&o](vb::Form& f) { lookAndClose(o, f); })) << "the window opened";
        EXPECT_TRUE(vb::msgbox_script::shown().empty()) << "no box on the way";
        vb::msgbox_script::clearShown();
    }
}

TEST_P(WindowsFitTest, TheTableItsCommandListsAndTheHelpLieInsideTheWorkAreaAndEscapeLeavesTheTable) {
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
    QWidget* help = shownHelp();
    ASSERT_NE(help, nullptr) << "F1 opened the help";
    EXPECT_EQ(help->windowType(), Qt::Window) << "a window of its own: the table may come in front of it";
    const QRect outer = help->frameGeometry();
    EXPECT_TRUE(work.contains(outer)) << "the help at " << outer.x() << "," << outer.y() << " " << outer.width()
                                      << "x" << outer.height();
    EXPECT_LE(help->height() + 8 + screen::Current().captionHeightPx, work.height()) << "room for its title bar";
    EXPECT_LE(help->width() + 8, work.width()) << "room for its frame";
    help->close();

    // Escape on the table puts the menu strip away; the table stays.
    frmGrisk().picPanel.setVisible(true);
    grisk_test::PressKeyIn(frmGrisk(), Qt::Key_Escape);
    EXPECT_FALSE(frmGrisk().picPanel.Visible());
    EXPECT_TRUE(frmGrisk().isLoaded() && frmGrisk().window()->isVisible()) << "the table stays";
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

