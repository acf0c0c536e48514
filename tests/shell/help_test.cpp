// The help: the help document's codec, the viewer reached through
// ShowHelpTopic as the program reaches it (contents, keyword lookups,
// close), the wrapper's checks and warnings, and the document the program
// ships.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QAbstractItemView>
#include <QTabWidget>
#include <QWindow>

#include "platform/help_document.h"
#include "shell/help_commands.h"
#include "shell/html_help.h"
#include "platform/keys.h"
#include "shell/keyboard.h"
#include "shell_fixture.h"
#include "table_fixture.h"
#include "platform/controls.h"

namespace grisk_test {
namespace {

// Joins the shipped program folder with the help file's name, so every test that reads or opens
// the shipped manual uses the same path.
QString shippedHelpFile() { return ShippedAppFolder() + "/" + grisk::kHelpFileName; }

// Reads and decodes the shipped manual; a failed open or decode is reported by EXPECT and does not
// stop the test, so callers then get an empty or partial document and fail on their own later
// checks.
help::Document shippedDocument() {
    QFile f(shippedHelpFile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << shippedHelpFile().toStdString();
    help::Document doc;
    QString error;
    EXPECT_TRUE(help::Decode(f.readAll(), doc, error)) << error.toStdString();
    return doc;
}

// A small document: two pages, one with a section.
help::Document smallDocument() {
    // Builds a small document in memory, so the codec tests need no file on disk.
    help::Document doc;
    doc.title = "Small help";
    doc.defaultTopic = "start";
    // One window layout called "Size", 640 by 480; the round-trip test finds it again as "size",
    // so window names are matched regardless of case.
    doc.windows = {{"Size", 640, 480}};
    // Contents rows carry a level; the level-2 row targets "more#deep", a topic and an anchor
    // joined by '#', and that anchor stands in the "more" page below.
    doc.contents = {{1, "start", "Start"}, {1, "more", "More"}, {2, "more#deep", "Deep down"}};
    doc.index = {{"Start", "start"}, {"Deep", "more#deep"}};
    // The first page holds two UTF-8 bytes, a tab and a line break, the characters the encoded
    // format itself uses, so the round trip shows they survive inside a page.
    doc.pages = {{"start", "<h1>Start</h1><p>Welcome \xC3\xA9\ttab\nline</p>"},
                 {"more", "<h1>More</h1><p><a name=\"deep\"></a>deep</p>"}};
    return doc;
}

// Tests of the help through ShowHelpTopic, the HTMLHelp wrapper and the help window functions,
// with message boxes recorded by the shell fixture.
class HelpTest : public ShellTest {
protected:
    // The handle of the one help window open.
    static quintptr shownHandle() {
        // Expects exactly one help window; with none it returns 0, so the caller's check of
        // ShownTarget fails instead of reading past an empty vector.
        const std::vector<quintptr> open = help::OpenWindows();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? 0 : open.front();
    }
};

// Encodes the small document and decodes the bytes back, then compares the fields and the lookups
// on the decoded copy.
TEST_F(HelpTest, TheDocumentComesBackAsItWasWritten) {
    const help::Document doc = smallDocument();
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(help::Encode(doc, bytes, error)) << error.toStdString();
    help::Document back;
    ASSERT_TRUE(help::Decode(bytes, back, error)) << error.toStdString();
    EXPECT_EQ(back.title, doc.title);
    EXPECT_EQ(back.defaultTopic, "start");
    ASSERT_EQ(back.pages.size(), 2u);
    EXPECT_EQ(back.pages[0].html, doc.pages[0].html) << "tabs, line breaks and UTF-8 inside a page survive";
    ASSERT_EQ(back.contents.size(), 3u);
    EXPECT_EQ(back.contents[2].level, 2);
    EXPECT_EQ(back.contents[2].target, "more#deep");
    // The keyword "Deep" is found from "  deep " and "DEEP", so lookup trims blanks and ignores
    // case; an unknown keyword gives nullptr.
    ASSERT_NE(back.lookup("  deep "), nullptr) << "a keyword is found whatever its case and blanks";
    EXPECT_EQ(back.lookup("DEEP")->target, "more#deep");
    EXPECT_EQ(back.lookup("Nothing"), nullptr);
    ASSERT_NE(back.window("size"), nullptr);
    EXPECT_EQ(back.window("Size")->width, 640);
}

// Every case starts from the good encoding of smallDocument and changes one spot, so each refusal
// points at one check that Decode makes.
TEST_F(HelpTest, BytesThatAreNoHelpDocumentAreRefused) {
    QByteArray good;
    QString error;
    ASSERT_TRUE(help::Encode(smallDocument(), good, error));
    // The offset of the first page record; the "cut short" case keeps only 40 bytes past it.
    const qsizetype firstPage = good.indexOf("page\t");
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each replace works on its own QByteArray copy, so good stays whole for the cases after it.
    const Case cases[] = {
        {"another head", QByteArray("Some other file 1\n") + good.mid(good.indexOf('\n') + 1)},
        {"nothing at all", QByteArray()},
        {"no end record", good.left(good.size() - 4)},
        {"a page cut short", good.left(firstPage + 40)},
        {"a page longer than the file", QByteArray(good).replace("page\tstart\t", "page\tstart\t9")},
        {"an unknown record", QByteArray(good).replace("default\t", "defaults\t")},
        {"a window of no size", QByteArray(good).replace("\t640\t", "\t6\t")},
        {"a contents row at level 0", QByteArray(good).replace("contents\t1\tstart", "contents\t0\tstart")},
        {"an index entry without its page", QByteArray(good).replace("Deep\tmore#deep", "Deep\tgone#deep")},
        {"a default topic without its page", QByteArray(good).replace("default\tstart", "default\tnone")},
        {"a keyword holding a carriage return", QByteArray(good).replace("Deep\tmore#deep", "De\rep\tmore#deep")},
        {"a title holding a carriage return", QByteArray(good).replace("title\t", "title\tHelp\r")},
    };
    // Each case gets a fresh document and a cleared error, so a message left by an earlier case
    // cannot satisfy the non-empty error check.
    for (const Case& c : cases) {
        help::Document doc;
        error.clear();
        EXPECT_FALSE(help::Decode(c.bytes, doc, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

// A keyword holding a tab or a line break would split its record, so Encode must refuse the whole
// document rather than write it.
TEST_F(HelpTest, FieldsThatWouldBreakTheirLineAreNotWritten) {
    for (const char* bad : {"two\tfields", "two\nlines"}) {
        help::Document doc = smallDocument();
        doc.index.push_back({QString::fromLatin1(bad), "start"});
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(help::Encode(doc, bytes, error)) << bad;
    }
}

// The first Contents call opens a window; the second must reuse that window and bring it back to
// the contents page.
TEST_F(HelpTest, ContentsOpensOneWindowAtTheContentsAndRaisesItAfterwards) {
    grisk::ShowHelpTopic("Contents", "Contents");
    ASSERT_EQ(help::OpenWindowCount(), 1);
    const quintptr handle = shownHandle();
    // "contents" is the target for the contents page, and tab 0 is the contents tree (tab 1 is the
    // index, see the section keyword test).
    EXPECT_EQ(help::ShownTarget(handle), "contents");
    EXPECT_EQ(help::FrontTab(handle), 0) << "the contents tree in front";
    EXPECT_EQ(help::WindowCaption(handle), "Grisk and Varnok Help");

    // Moving to a section first makes the return to "contents" after the second call visible.
    help::FollowLink(handle, "rules#kings");
    EXPECT_EQ(help::ShownTarget(handle), "rules#kings");
    grisk::ShowHelpTopic("Contents", "Contents");
    EXPECT_EQ(help::OpenWindowCount(), 1) << "the window open is used again";
    EXPECT_EQ(help::ShownTarget(handle), "contents");
    // No message box was shown along the way.
    EXPECT_TRUE(boxes().empty());
}

// A list item written over several lines of the manual's sources (its
// lines after the first indented) shows whole, as one item of its page.
TEST_F(HelpTest, EveryListItemOfTheManualShowsWhole) {
    // Collects the plain text of every list item the shipped pages show, then finds each item of
    // the text sources among them.
    const help::Document doc = shippedDocument();
    QStringList shown;
    // The lazy match with DotMatchesEverything captures an item that spans lines in the HTML, and
    // it stops at the item's own closing tag.
    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const help::Page& page : doc.pages)
        for (const QRegularExpressionMatch& m : item.globalMatch(page.html))
            shown << QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
    ASSERT_FALSE(shown.isEmpty());

    // The item's words as the page shows them: without the bold, key and
    // link marks of the source.
    const auto words = [](QString text) {
        // A link written as [text](target) becomes its text; for example "[Kings](rules#kings)"
        // gives "Kings".
        static const QRegularExpression link(QStringLiteral("\\[(.+?)\\]\\([A-Za-z0-9_#-]+\\)"));
        text.replace(link, QStringLiteral("\\1"));
        return text.remove(QStringLiteral("**")).remove('`').simplified();
    };
    int longItems = 0;
    // The sources are found through GRISK_SOURCE_DIR, given to the build, not next to the program.
    const QDir sources(QStringLiteral(GRISK_SOURCE_DIR "/data/help"));
    for (const QString& name : sources.entryList({QStringLiteral("*.txt")})) {
        QFile f(sources.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            // Only lines that start with "- " begin an item.
            if (!lines[i].startsWith(QLatin1String("- "))) continue;
            QString text = lines[i].mid(2);
            // Following lines that start with a blank and are not empty continue the item; the
            // loop moves i past them so they are not read again, and "- Press F1" followed by "
            // for help" gives "Press F1 for help".
            for (; i + 1 < lines.size() && lines[i + 1].startsWith(' ') && !lines[i + 1].trimmed().isEmpty(); ++i) {
                text += ' ' + lines[i + 1].trimmed();
                ++longItems;
            }
            EXPECT_TRUE(shown.contains(words(text))) << name.toStdString() << ": " << words(text).toStdString();
        }
    }
    // Makes sure at least one multi-line item was checked, so the joining above was really
    // exercised.
    EXPECT_GT(longItems, 0) << "the sources hold items over several lines";
}

// The keywords that the program itself passes to ShowHelpTopic must be in the index and must show
// that entry's target.
TEST_F(HelpTest, EveryTopicTheProgramLooksUpLandsOnItsIndexEntry) {
    const help::Document doc = shippedDocument();
    for (const char* keyword :
         {"Contents", "Customizing Comments", "Opponents", "Connection Window", "Chat Window", "House rules"}) {
        // ASSERT here keeps a null entry from being dereferenced further on.
        const help::IndexEntry* entry = doc.lookup(keyword);
        ASSERT_NE(entry, nullptr) << keyword << " is missing from the index";
        grisk::ShowHelpTopic("Keyword", keyword);
        ASSERT_EQ(help::OpenWindowCount(), 1) << keyword;
        EXPECT_EQ(help::ShownTarget(shownHandle()), entry->target) << keyword;
    }
    EXPECT_EQ(doc.lookup("Chat Window")->target, "chat");
    EXPECT_EQ(doc.lookup("Connection Window")->target, "connection");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(HelpTest, AKeywordOfASectionScrollsToIt) {
    // "Chat log" leads to a section of the chat page, shown with the index tab (1) in front.
    grisk::ShowHelpTopic("Keyword", "Chat log");
    EXPECT_EQ(help::ShownTarget(shownHandle()), "chat#options");
    EXPECT_EQ(help::FrontTab(shownHandle()), 1) << "the index in front";
}

// After a known keyword, an unknown one keeps the one window open, moves it back to "contents" and
// shows no box.
TEST_F(HelpTest, AnUnknownKeywordLeavesTheHelpAtItsDefaultTopic) {
    grisk::ShowHelpTopic("Keyword", "Chat Window");
    ASSERT_EQ(help::ShownTarget(shownHandle()), "chat");
    grisk::ShowHelpTopic("Keyword", "No such subject");
    EXPECT_EQ(help::OpenWindowCount(), 1) << "the help stays open";
    EXPECT_EQ(help::ShownTarget(shownHandle()), "contents");
    EXPECT_TRUE(boxes().empty()) << "no message: the wrapper sets none";
}

TEST_F(HelpTest, CloseLeavesNoHelpWindowAndIsHarmlessWithNoneOpen) {
    // Close with no help window open does nothing and shows nothing.
    grisk::ShowHelpTopic("Close", "Close");
    EXPECT_EQ(help::OpenWindowCount(), 0);
    grisk::ShowHelpTopic("Contents", "Contents");
    grisk::ShowHelpTopic("Keyword", "Opponents");
    ASSERT_EQ(help::OpenWindowCount(), 1);
    grisk::ShowHelpTopic("Close", "Close");
    EXPECT_EQ(help::OpenWindowCount(), 0);
    // Running the pending events shows that no window comes back after the close.
    RunEventsFor(0);
    EXPECT_EQ(help::OpenWindowCount(), 0);
    grisk::ShowHelpTopic("Contents", "Contents");
    EXPECT_EQ(help::OpenWindowCount(), 1) << "a new window after the close";
    EXPECT_TRUE(boxes().empty());
}

TEST_F(HelpTest, OtherCommandsOpenNothing) {
    // Only Contents, Keyword and Close open or close the help; "Index" does neither.
    grisk::ShowHelpTopic("Index", "Opponents");
    EXPECT_EQ(help::OpenWindowCount(), 0);
}

TEST_F(HelpTest, AMissingHelpFileIsWarnedAboutAndShowsNothing) {
    // An empty temporary folder as the program folder: each command shows one warning naming the
    // missing file there, and no window opens.
    grisk::eng.AppFolder = tempFolder();
    grisk::ShowHelpTopic("Contents", "Contents");
    grisk::ShowHelpTopic("Keyword", "Opponents");
    EXPECT_EQ(help::OpenWindowCount(), 0);
    ASSERT_EQ(boxes().size(), 2u);
    for (const vb::ShownBox& box : boxes()) {
        EXPECT_EQ(box.prompt, "The file " + tempFolder() +
                                  "/GriskAndVarnok.chm does not exist.\nPlease make sure the correct path and file "
                                  "name have been specified.");
        EXPECT_EQ(box.title, "HTML Help Class");
        EXPECT_EQ(box.icon(), vb::vbExclamation);
    }
}

TEST_F(HelpTest, AWrongExtensionIsWarnedAboutButTheFileStillOpens) {
    // The shipped manual copied under a .txt name is still decoded; the wrapper only warns about
    // the extension.
    const QString copy = tempPath("manual.txt");
    ASSERT_TRUE(QFile::copy(shippedHelpFile(), copy));
    grisk::HTMLHelp wrapper;
    wrapper.CHMFile = copy;
    wrapper.HHDisplayContents();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, copy + " is not a valid HTML Help file.");
    EXPECT_EQ(boxes()[0].title, "HTML Help Class");
    EXPECT_EQ(help::OpenWindowCount(), 1);
    EXPECT_EQ(help::ShownTarget(wrapper.HHWndHandle()), "contents");
}

TEST_F(HelpTest, ANameWithoutAFolderIsLookedForInTheProgramsFolder) {
    grisk::HTMLHelp wrapper;
    wrapper.CHMFile = "GRISKANDVARNOK.CHM";  // the extension in any case
    QString name = "GriskAndVarnok.chm";
    // A bare file name is looked up in the program's folder and rewritten in place to the full
    // path; the extension is accepted in capitals.
    EXPECT_TRUE(wrapper.EnsureFileExists(name));
    EXPECT_EQ(name, ShippedAppFolder() + "/GriskAndVarnok.chm");
    wrapper.CHMFile = "GriskAndVarnok.chm";
    // A window name of blanks stands for no layout: the contents still open, and no box is shown.
    wrapper.HHWindow = "   ";  // blanks: no window layout
    wrapper.HHDisplayContents();
    EXPECT_EQ(help::OpenWindowCount(), 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(HelpTest, AKeywordLookupFallsBackToItsDefaultTopicOrItsMessage) {
    grisk::HTMLHelp wrapper;
    wrapper.CHMFile = shippedHelpFile();
    // Keywords are separated by ';' and the first one the index knows is used, here Kings leading
    // to "rules#kings".
    wrapper.HHKeyword = "Nothing; Kings";  // the first known keyword counts
    wrapper.HHDisplayKeyword();
    EXPECT_EQ(help::ShownTarget(wrapper.HHWndHandle()), "rules#kings");
    wrapper.HHKeyword = "Nothing";
    // With no keyword known, the wrapper falls back to HHDefaultURL; with that empty it shows
    // HHMsgText and leaves the window at the contents.
    wrapper.HHDefaultURL = "keys";
    wrapper.HHDisplayKeyword();
    EXPECT_EQ(help::ShownTarget(wrapper.HHWndHandle()), "keys");
    wrapper.HHDefaultURL.clear();
    wrapper.HHMsgText = "Not in the manual.";
    wrapper.HHMsgTitle = "Help";
    wrapper.HHDisplayKeyword();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "Not in the manual.");
    EXPECT_EQ(help::ShownTarget(wrapper.HHWndHandle()), "contents");
}

TEST_F(HelpTest, AHandleAskedForBeforeAnyDisplayIsWarnedAbout) {
    grisk::HTMLHelp wrapper;
    // Before any display there is no window, so HHWndHandle gives 0 and warns.
    EXPECT_EQ(wrapper.HHWndHandle(), 0u);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "No HTML Help window handle to retrieve.");
}

TEST_F(HelpTest, ADamagedHelpFileIsToldAndShowsNothing) {
    const QString path = tempPath("GriskAndVarnok.chm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The right head line and a title, but nothing after them: Decode fails, and ShowHelpTopic
    // shows a single box naming the file and opens no window.
    f.write("Grisk and Varnok help 1\ntitle\tcut short\n");
    f.close();
    grisk::eng.AppFolder = tempFolder();
    grisk::ShowHelpTopic("Contents", "Contents");
    EXPECT_EQ(help::OpenWindowCount(), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].prompt.startsWith("The help file " + path + " cannot be shown")) << boxes()[0].prompt.toStdString();
}

TEST_F(HelpTest, F1AndTheHelpMenuOpenTheContents) {
    int f1 = vb::vbKeyF1;
    // F1 at the table opens the contents; after a link, the Help menu's first row brings the same
    // window back to the contents.
    grisk::HandleKeyDown(f1, 0);
    ASSERT_EQ(help::OpenWindowCount(), 1);
    help::FollowLink(shownHandle(), "keys");
    grisk::MenuHelpCommand(0, 0);
    EXPECT_EQ(help::ShownTarget(shownHandle()), "contents");
    EXPECT_EQ(help::OpenWindowCount(), 1);
}

// Every link of the shipped pages leads to a page, and to an anchor that
// stands in it; every contents row too.
TEST_F(HelpTest, EveryLinkOfTheShippedManualLeadsSomewhere) {
    const help::Document doc = shippedDocument();
    // A target leads somewhere when its topic is a page and, if it has an anchor, that page holds
    // <a name="anchor">; "rules#kings" needs the page "rules" to contain <a name="kings">.
    const auto leads = [&doc](const QString& target) {
        const help::Page* page = doc.page(help::TargetTopic(target));
        const QString anchor = help::TargetAnchor(target);
        return page && (anchor.isEmpty() || page->html.contains("<a name=\"" + anchor + "\">"));
    };
    // Captures each href value up to its closing quote.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const help::Page& page : doc.pages)
        for (auto it = href.globalMatch(page.html); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(leads(target)) << page.topic.toStdString() << " links to " << target.toStdString();
        }
    // Fewer than 21 links would mean the pattern no longer matches the pages.
    EXPECT_GT(links, 20);
    for (const help::ContentsRow& row : doc.contents) EXPECT_TRUE(leads(row.target)) << row.title.toStdString();
    for (const help::IndexEntry& e : doc.index) EXPECT_TRUE(leads(e.target)) << e.keyword.toStdString();
}

// ------------------------------------------------ help from a modal dialog

// The table, with the program's own folder beside it; windows on the
// (offscreen) screen, and the modal windows modal indeed: they wait for
// the player, whose actions come through the screen as a person's do (a
// window a modal one blocks takes none).
class HelpFromDialogTest : public HumanToMoveTest {
protected:
    // The shipped folder makes the help file found; real screen windows with scripting off make
    // the dialogs run their own modal loops, as they do for a player.
    void SetUp() override {
        HumanToMoveTest::SetUp();
        grisk::eng.AppFolder = ShippedAppFolder();
        vb::forms::setScreenWindows(true);
        vb::forms::setModalScripting(false);
    }
    void TearDown() override {
        // The help is closed and its events are run while windows are still on screen, before the
        // fixture's modes go back.
        grisk::ShowHelpTopic(QStringLiteral("Close"), QStringLiteral("Close"));
        RunEventsFor(0);
        vb::forms::setModalScripting(true);
        vb::forms::setScreenWindows(false);
        HumanToMoveTest::TearDown();
    }
    static QWidget* helpWindow() {
        // The help window is the visible top-level window that holds a QTextBrowser.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QTextBrowser*>()) return w;
        return nullptr;
    }
    // A click where a person clicks: through the screen, at the middle of
    // the rectangle (pixels of the window).
    static void clickAt(QWidget* window, const QPoint& at) {
        // The click goes through the QWindow, so a window blocked by a modal one does not get it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

// Help in the house rules and in the connection window, by the Help button
// or F1: the help opens in front of the dialog at the dialog's topic, and
// takes clicks and keys (a contents entry, the page scrolled) while the
// dialog stays open and modal; the dialog closes as usual, and the help
// stays.
TEST_F(HelpFromDialogTest, HelpStandsInFrontOfTheDialogAtItsTopicAndTakesInputWhileItStaysOpen) {
    // Each dialog is opened by its table key twice, once asking for help with F1 and once with the
    // Help button.
    const struct {
        int key;
        const char* form;
        const char* topic;
        bool byF1;
    } cases[] = {{vb::vbKeyF1 + 5, "frmRules", "rules#house-rules", false},
                 {vb::vbKeyF1 + 5, "frmRules", "rules#house-rules", true},
                 {vb::vbKeyF1 + 10, "frmPlayers", "connection", false},
                 {vb::vbKeyF1 + 10, "frmPlayers", "connection", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << (c.byF1 ? " F1" : " Help"));
        bool probed = false;
        // HandleKeyDown below stays inside the dialog's modal loop, so this zero-delay timer runs
        // only once that loop is going; it checks the dialog and then unloads it, which lets
        // HandleKeyDown return.
        QTimer::singleShot(0, [&] {
            probed = true;
            vb::Form* dialog = nullptr;
            for (vb::Form* f : vb::forms::loaded())
                if (f->Name() == QLatin1String(c.form)) dialog = f;
            ASSERT_NE(dialog, nullptr);
            // The dialog closes whatever the checks found, so that the test goes on.
            [&] {
                QWidget* dialogWindow = dialog->window();
                ASSERT_EQ(QApplication::activeModalWidget(), dialogWindow) << "the dialog is modal";
                vb::Control* helpButton = nullptr;
                for (vb::Control* b : dialog->controls())
                    if (b->kind() == vb::Kind::CommandButton && QString(b->Caption()).remove('&') == "Help") helpButton = b;
                ASSERT_NE(helpButton, nullptr);
                if (c.byF1)
                    QTest::keyClick(dialogWindow->windowHandle(), Qt::Key_F1);
                else
                    clickAt(dialogWindow, helpButton->rectPx().center().toPoint());

                QWidget* help = helpWindow();
                ASSERT_NE(help, nullptr) << "the help opened";
                const quintptr handle = help::OpenWindows().front();
                EXPECT_EQ(help::ShownTarget(handle), c.topic) << "the dialog's topic";
                // The help's transient parent is the dialog, so it is stacked in front of the
                // dialog.
                EXPECT_EQ(help->windowHandle()->transientParent(), dialogWindow->windowHandle())
                    << "the help stands in front of the dialog";

                // The page scrolls with the keys (up from its end, else down).
                auto* page = help->findChild<QTextBrowser*>();
                QScrollBar* bar = page->verticalScrollBar();
                // A page that fits its view is looked at through a lower one.
                if (bar->maximum() == 0) page->resize(page->width(), page->height() / 4);
                ASSERT_GT(bar->maximum(), 0) << "the page is longer than its view";
                const int was = bar->value();
                page->setFocus();
                // PageUp at the end, otherwise PageDown, so the key can always move the bar.
                QTest::keyClick(help->windowHandle(), was == bar->maximum() ? Qt::Key_PageUp : Qt::Key_PageDown);
                EXPECT_NE(bar->value(), was) << "the page scrolled";

                // The first entry of the list in front (contents or index) shows
                // its page.
                auto* list = qobject_cast<QAbstractItemView*>(help->findChild<QTabWidget*>()->currentWidget());
                ASSERT_NE(list, nullptr);
                const QModelIndex first = list->model()->index(0, 0);
                const QString target = first.data(Qt::UserRole).toString();
                // The first row must lead somewhere other than the page shown, or the click would
                // show nothing new.
                ASSERT_NE(target, help::ShownTarget(handle));
                // The row's rectangle is in viewport coordinates; mapTo turns its centre into
                // coordinates of the help window for the click.
                clickAt(help, list->viewport()->mapTo(help, list->visualRect(first).center()));
                EXPECT_EQ(help::ShownTarget(handle), target) << "the help took the click";
                EXPECT_TRUE(dialog->isLoaded()) << "the dialog stays open";
                EXPECT_EQ(QApplication::activeModalWidget(), dialogWindow) << "and modal";
            }();
            dialog->Unload(vb::vbFormControlMenu);
        });
        int key = c.key;
        grisk::HandleKeyDown(key, 0);
        // probed shows the timer ran, and so that the dialog opened and ran its modal loop.
        EXPECT_TRUE(probed) << "the dialog opened";
        RunEventsFor(0);
        QWidget* help = helpWindow();
        ASSERT_NE(help, nullptr) << "the help stays when the dialog closes";
        // With the dialog gone, the help has no transient parent and stays open on its own.
        EXPECT_EQ(help->windowHandle()->transientParent(), nullptr) << "and lets go of the dialog";
        // Closing the help before each next case keeps a single help window for
        // OpenWindows().front().
        grisk::ShowHelpTopic(QStringLiteral("Close"), QStringLiteral("Close"));
        RunEventsFor(0);
    }
}

}  // namespace
}  // namespace grisk_test
