// The control model: geometry in twips and in the form's scale, control
// arrays, z-order layers, and the form's unload cycle.
#include <gtest/gtest.h>

#include <array>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include "platform/controls.h"
#include "platform/formwindow.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbarray.h"
#include "platform/vberror.h"
#include "support/test_support.h"

namespace {

// Adds nothing to the shared test base; every test below builds its own form and controls.
class ControlsTest : public grisk_test::GriskTest {};

TEST_F(ControlsTest, GeometryKeepsFractionsAndFollowsTheScaleMode) {
    vb::Form form("frmTest");
    vb::Control& pic = form.addControl(vb::Kind::PictureBox, "Pic");
    // Positions are kept in twips as given, fractions included, so 344.25 reads back unrounded.
    pic.Move(344.25, 100, 1065, 1440);
    EXPECT_DOUBLE_EQ(pic.Left(), 344.25);
    // In pixel mode the stored twips read divided by 15: Left becomes 344.25 / 15 = 22.95, and a
    // Width of 1065 twips reads 71.
    form.setScaleMode(vb::ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(pic.Left(), 344.25 / 15);
    EXPECT_DOUBLE_EQ(pic.Width(), 71);
    // A value set in pixel mode is multiplied back into twips, so 22.95 is stored as 344.25 twips
    // and still reads so in twip mode.
    pic.setTop(22.95);  // pixels
    EXPECT_DOUBLE_EQ(pic.topTw(), 22.95 * 15);
    form.setScaleMode(vb::ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(pic.Top(), 22.95 * 15);
    // A negative width is refused with the invalid-call error.
    EXPECT_EQ(grisk_test::errorOf([&] { pic.setWidth(-1); }), vb::ErrInvalidCall);
}

// Load copies the template element's colour and size but starts the copy hidden; indexes that were
// never loaded, or were unloaded, raise the control-array-element error, while loading an index
// already present raises 360.
TEST_F(ControlsTest, ControlArraysLoadCopiesAndRefuseMissingElements) {
    vb::Form form("frmTest");
    vb::ControlArray& arr = form.addArray(vb::Kind::PictureBox, "Picture7", 0);
    arr(0).Move(10, 20, 30, 40);
    arr(0).setBackColor(0x123456);
    vb::Control& one = arr.Load(1);
    EXPECT_FALSE(one.Visible()) << "a loaded element starts hidden";
    EXPECT_EQ(one.BackColor(), 0x123456);
    EXPECT_DOUBLE_EQ(one.Width(), 30);
    EXPECT_EQ(one.Index(), 1);
    EXPECT_EQ(arr.UBound(), 1);

    // Only 0 and 1 exist, so index 5 is refused.
    EXPECT_EQ(grisk_test::errorOf([&] { arr(5); }), vb::ErrControlArrayElement);
    EXPECT_EQ(grisk_test::errorOf([&] { arr.Load(1); }), 360);
    arr.Unload(1);
    EXPECT_FALSE(arr.exists(1));
    // After Unload(1) the element is gone: using it or unloading it again raises the same error.
    EXPECT_EQ(grisk_test::errorOf([&] { arr(1).setVisible(true); }), vb::ErrControlArrayElement);
    EXPECT_EQ(grisk_test::errorOf([&] { arr.Unload(1); }), vb::ErrControlArrayElement);
}

// Labels and shapes paint in a layer below picture boxes, and ZOrder moves a control only within
// its own layer.
TEST_F(ControlsTest, WindowlessControlsStayUnderPictureBoxes) {
    vb::Form form("frmTest");
    vb::Control& pic = form.addControl(vb::Kind::PictureBox, "Pic");
    vb::Control& label = form.addControl(vb::Kind::Label, "Lbl");
    vb::Control& shape = form.addControl(vb::Kind::Shape, "Shp");
    label.ZOrder(0);
    shape.ZOrder(0);
    // paintOrder runs back to front, so the last entry paints on top; after both ZOrder(0) calls
    // the shape sits above the label, giving label, shape, pic.
    std::vector<vb::Control*> order = form.paintOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), &pic) << "a label brought to the front stays under a picture box";
    EXPECT_EQ(order[0], &label);
    EXPECT_EQ(order[1], &shape);
    // ZOrder(1) sends the shape to the back of its layer, so it paints first.
    shape.ZOrder(1);
    order = form.paintOrder();
    EXPECT_EQ(order[0], &shape);
}

// Panels count from 1 to the panel count; 0 and count + 1 both raise the subscript error.
TEST_F(ControlsTest, StatusBarPanelsAreNumberedFromOne) {
    vb::Form form("frmTest");
    vb::Control& bar = form.addControl(vb::Kind::StatusBar, "StatusBar1");
    bar.setPanelCount(3);
    bar.Panels(3).Text = "x";
    EXPECT_EQ(bar.Panels(3).Text, "x");
    EXPECT_EQ(grisk_test::errorOf([&] { bar.Panels(0); }), vb::ErrSubscript);
    EXPECT_EQ(grisk_test::errorOf([&] { bar.Panels(4); }), vb::ErrSubscript);
}

// Counts QueryUnload calls and cancels the unload while refuse is set.
class CancellingForm : public vb::Form {
public:
    CancellingForm() : vb::Form("frmCancel") {}
    int queries = 0;
    bool refuse = true;
    void Form_QueryUnload(int& cancel, int) override {
        ++queries;
        if (refuse) cancel = 1;
    }
};

// Unload asks QueryUnload each time; a set cancel makes it return false and leaves the form
// loaded, so two attempts give two queries.
TEST_F(ControlsTest, UnloadAsksTheFormFirst) {
    CancellingForm form;
    form.Show();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.isLoaded());
    form.refuse = false;
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.queries, 2);
}

TEST_F(ControlsTest, AScreenWindowShowsTheFormsSize) {
    vb::forms::setScreenWindows(true);
    vb::Form form("frmShown");
    form.Move(0, 0, 6000, 4500);
    form.Show();
    ASSERT_NE(form.window(), nullptr);
    // The window's client width is the form width less the frame width, turned from twips into
    // pixels at 15 per pixel and rounded half up by the + 0.5 before truncation.
    EXPECT_EQ(form.window()->width(), static_cast<int>((6000 - vb::FrameWidthTw()) / 15 + 0.5));
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 6000 - vb::FrameWidthTw());
    form.Unload();
    // Screen windows are switched off again so later tests run without a screen.
    vb::forms::setScreenWindows(false);
}

class FaultyForm : public vb::Form {
public:
    FaultyForm() : vb::Form("frmFaulty") {
        pic = &addControl(vb::Kind::PictureBox, "Pic");
        pic->Move(0, 0, 1500, 1500);
    }
    vb::Control* pic;
    // The handler writes index 5 of an array bounded 0..1, raising subscript error 9 inside the
    // event.
    void MouseDown(vb::Control&, int, int, double, double) override {
        vb::Array<int, 1> small{{0, 1}};
        small(5) = 1;
    }
};

TEST_F(ControlsTest, AnUntrappedErrorInAHandlerIsShownNotFatal) {
    vb::forms::setScreenWindows(true);
    FaultyForm form;
    form.Show();
    ASSERT_NE(form.window(), nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Sending the press straight to the window runs MouseDown through the same path a real click
    // takes.
    QCoreApplication::sendEvent(form.window(), &press);
    // The untrapped error is caught at the event and turned into one critical message box; the
    // form stays loaded.
    ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
    EXPECT_EQ(vb::msgbox_script::shown()[0].prompt, "Error #  9 occurred: \nSubscript out of range");
    EXPECT_EQ(vb::msgbox_script::shown()[0].icon(), vb::vbCritical);
    EXPECT_TRUE(form.isLoaded());
    form.Unload();
    vb::forms::setScreenWindows(false);
}

TEST_F(ControlsTest, AModalShowReturnsWhenTheFormIsUnloadedOrHidden) {
    vb::forms::setScreenWindows(true);
    vb::forms::setModalScripting(false);  // the real wait for the player
    vb::Form form("frmModal");
    QObject scope;  // the timers end with the test
    // The timer fires from the event loop the modal Show runs, after 10 ms, and hiding lets Show
    // return.
    QTimer::singleShot(10, &scope, [&] { form.Hide(); });
    form.Show(true);
    EXPECT_TRUE(form.isLoaded()) << "hiding ends the modal show only";
    QTimer::singleShot(10, &scope, [&] { form.Unload(); });
    form.Show(true);
    EXPECT_FALSE(form.isLoaded());
    // Pending events are drained before screen windows are switched off.
    QCoreApplication::processEvents();
    vb::forms::setScreenWindows(false);
}

// A hidden picture store, as the table keeps them.
class StoreForm : public vb::Form {
public:
    // Faces starts at index 1 and the constructor loads 2, so the designed state is elements {1,
    // 2} with the caption "built in".
    StoreForm() : vb::Form("frmStore"), Sheet(addControl(vb::Kind::Image, "imgALL")),
                  Faces(addArray(vb::Kind::Image, "Image1", 1)) {
        Faces.Load(2);
        Sheet.setCaption("built in");
    }
    vb::Control& Sheet;
    vb::ControlArray& Faces;
    int loads = 0;
    void Form_Load() override { ++loads; }
};

// Unloading the default instance keeps the object; getLoaded rebuilds it as designed, restoring
// the caption and elements {1, 2}, and runs Form_Load again, so loads reaches 2.
TEST_F(ControlsTest, AnUnloadedDefaultWindowComesBackAsTheSameObjectAsDesigned) {
    using Store = vb::DefaultInstance<StoreForm>;
    StoreForm& held = Store::getLoaded();
    held.Sheet.setCaption("from the library");
    held.Faces.Load(3);
    held.Faces.Unload(2);
    held.Unload();

    StoreForm& again = Store::getLoaded();
    EXPECT_EQ(&again, &held) << "a caller's reference stays good";
    EXPECT_TRUE(again.isLoaded());
    EXPECT_EQ(again.loads, 2);
    EXPECT_EQ(held.Sheet.Caption(), "built in");
    EXPECT_EQ(held.Faces.indexes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Store::getLoaded().loads, 2) << "a loaded window is not loaded again";
    // The default instance is released so later tests do not see this one.
    Store::release();
}

// Every dimension's index is checked against that dimension's own bounds; any one out of range
// raises the subscript error.
TEST_F(ControlsTest, ArraysCheckEveryIndex) {
    vb::Array<int, 3> a{{0, 1}, {0, 4}, {0, 30}};
    a(1, 4, 30) = 7;
    EXPECT_EQ(a(1, 4, 30), 7);
    EXPECT_EQ(grisk_test::errorOf([&] { a(2, 0, 0); }), vb::ErrSubscript);
    EXPECT_EQ(grisk_test::errorOf([&] { a(0, -1, 0); }), vb::ErrSubscript);
    EXPECT_EQ(grisk_test::errorOf([&] { a(0, 0, 31); }), vb::ErrSubscript);

    vb::Array<int, 2> b{{0, 2}, {0, 3}};
    for (int f = 0; f <= 2; ++f)
        for (int i = 0; i <= 3; ++i) b(f, i) = 10 * f + i;
    // redimPreserve keeps old values (b(2, 3) = 10 * 2 + 3 = 23) and fills the new columns 4 and 5
    // with zero.
    b.redimPreserve({{0, 2}, {0, 5}});
    EXPECT_EQ(b(2, 3), 23);
    EXPECT_EQ(b(1, 5), 0);
    // redim clears the contents and may move a lower bound, so column 0 is now out of range.
    b.redim({{0, 1}, {1, 2}});
    EXPECT_EQ(b(1, 2), 0);
    EXPECT_EQ(grisk_test::errorOf([&] { b(0, 0); }), vb::ErrSubscript);
}

// A box goes across whole, to the same place or shifted into an array of
// another shape; one that reaches beyond either array, or whose corners are
// the wrong way round, raises error 9 and copies nothing.
TEST_F(ControlsTest, ArrayBoxesCopyWholeOrNotAtAll) {
    vb::Array<int, 3> from{{0, 1}, {0, 4}, {0, 30}};
    // Each cell holds 1000 * f + 100 * p + d + 1, distinct and never zero, so a misplaced or
    // missing copy shows against untouched zeros.
    for (int f = 0; f <= 1; ++f)
        for (int p = 0; p <= 4; ++p)
            for (int d = 0; d <= 30; ++d) from(f, p, d) = 1000 * f + 100 * p + d + 1;
    vb::Array<int, 3> to{{0, 1}, {0, 4}, {0, 30}};
    // copyBox takes the source box's first and last corners and the target corner where the first
    // lands; here p = 0 and d = 0 stay outside the box and remain zero.
    to.copyBox(from, {0, 1, 1}, {1, 4, 30}, {0, 1, 1});
    for (int f = 0; f <= 1; ++f)
        for (int p = 0; p <= 4; ++p)
            for (int d = 0; d <= 30; ++d)
                EXPECT_EQ(to(f, p, d), p >= 1 && d >= 1 ? from(f, p, d) : 0) << f << "," << p << "," << d;

    vb::Array<int, 2> row{{0, 1}, {0, 5}};
    for (int c = 0; c <= 5; ++c) row(1, c) = c + 1;
    vb::Array<int, 2> table{{0, 5}, {0, 5}};
    // Row 1 of the two-row array lands on row 4 of the square table, so table(4, c) becomes c + 1.
    table.copyBox(row, {1, 0}, {1, 5}, {4, 0});
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c <= 5; ++c) EXPECT_EQ(table(r, c), r == 4 ? c + 1 : 0) << r << "," << c;

    const struct {
        const char* name;
        std::array<int, 2> first, last, at;
    } refused[] = {
        {"beyond the source's last column", {1, 0}, {1, 6}, {0, 0}},
        {"beyond the source's first row", {-1, 0}, {1, 5}, {0, 0}},
        {"beyond the target's last row", {0, 0}, {1, 5}, {5, 0}},
        {"beyond the target's last column", {1, 1}, {1, 5}, {0, 2}},
        {"corners the wrong way round", {1, 5}, {1, 0}, {0, 0}},
    };
    for (const auto& c : refused) {
        // A copy of the table is kept to prove a refused box wrote nothing.
        vb::Array<int, 2> before = table;
        EXPECT_EQ(grisk_test::errorOf([&] { table.copyBox(row, c.first, c.last, c.at); }), vb::ErrSubscript)
            << c.name;
        EXPECT_TRUE(table == before) << c.name;
    }
}

// Injected metrics replace the screen's own until cleared; afterwards the reported width is still
// positive.
TEST_F(ControlsTest, InjectedScreenMetrics) {
    screen::Metrics m;
    m.widthTw = 12001;
    m.heightTw = 9000;
    screen::Inject(m);
    EXPECT_DOUBLE_EQ(screen::Current().widthTw, 12001);
    screen::ClearInjection();
    EXPECT_GT(screen::Current().widthTw, 0);
}

}  // namespace
