// Stepping through the table's backgrounds: the pictures of the user's
// folder and then the plain colour, with files that went missing or cannot
// be read; tiling and stretching; and the keys that do it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/state.h"
#include "records/user_files.h"
#include "shell/keyboard.h"
#include "shell/state.h"
#include "support/test_support.h"
#include "table/background.h"
#include "table/card_store.h"

using namespace grisk;

namespace {

// Each test starts with an empty Backgrounds folder under its own user folder. The table colour
// 0x123456 is what the plain-colour step is expected to show. PrevBackground is 1 so the
// explaining box stays away unless a test puts it back to 0.
class BackgroundCycleTest : public grisk_test::GriskTest {
protected:
    void SetUp() override {
        GriskTest::SetUp();
        eng.UserFolder = tempFolder() + "/";
        // The program's build folder is where the first change finds the explaining texts; the
        // explaining-box test also swaps in a folder without them.
        eng.AppFolder = QStringLiteral(GRISK_BINARY_DIR);
        QDir().mkpath(tempPath("Backgrounds"));
        recs.TableColor = 0x123456;
        recs.PrevBackground = 1;  // the explaining box has been shown
    }
    // Releasing the form and the card picture stores keeps one test's pictures and controls from
    // reaching the next.
    void TearDown() override {
        ReleaseFrmGrisk();
        ReleaseCardPictureStores();
    }
    // The bytes are always PNG whatever the extension, so names ending in .gif, .bmp or .jpg only
    // show if the loader reads pictures by their content.
    void picture(const QString& name, QColor colour, QSize size = QSize(40, 30)) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(tempPath("Backgrounds/" + name), "PNG"));
    }
    // Text under a picture's name gives a listed entry that exists but cannot be decoded.
    void junk(const QString& name) {
        QFile f(tempPath("Backgrounds/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    // The colour the table shows at its top left corner.
    static QRgb shownColour() {
        const FrmGrisk& f = frmGrisk();
        // With no picture loaded, the table's colour is converted with toQColor, the same
        // conversion the expected values use.
        if (f.Picture().isNull()) return vb::toQColor(f.BackColor()).rgb();
        return f.Picture().pixel(0, 0);
    }
};

// With three pictures listed, indices 1 to 3 are the pictures in list order (green, blue, red) and
// 4 is the plain colour. Keys 40 and 32 step forward, wrapping from 4 to 1; keys 38 and 37 step
// back, wrapping from 1 to 4. Trace: 3→4 colour, 4→1 green, 1→4 colour, 4→3 red, 3→2 blue.
TEST_F(BackgroundCycleTest, ThePlainColourFollowsTheLastPictureBothWays) {
    picture("GameBoard.gif", Qt::green);
    picture("b.bmp", Qt::blue);
    picture("c.jpg", Qt::red);
    ListBackgroundFiles();
    ASSERT_EQ(recs.NumBackgrounds, 3);
    recs.BackgroundIdx = 3;
    const struct {
        int key;
        int idx;
        QRgb colour;
    } steps[] = {
        {40, 4, vb::toQColor(0x123456).rgb()}, {32, 1, QColor(Qt::green).rgb()}, {38, 4, vb::toQColor(0x123456).rgb()},
        {37, 3, QColor(Qt::red).rgb()},        {38, 2, QColor(Qt::blue).rgb()},
    };
    for (const auto& s : steps) {
        CycleBackground(s.key);
        EXPECT_EQ(recs.BackgroundIdx, s.idx) << "key " << s.key;
        // PrevBackground follows each step; with a non-zero value the explaining box does not come
        // up.
        EXPECT_EQ(recs.PrevBackground, s.idx);
        EXPECT_EQ(shownColour(), s.colour) << "key " << s.key;
    }
    // PrevBackground started at 1, so none of the five steps may raise a box.
    EXPECT_TRUE(vb::msgbox_script::shown().empty());
}

// PrevBackground 0 marks the first change. The box must show once whether or not the texts are
// there, the step must still be taken, and the next change must show nothing. Only when the texts
// are found is the prompt non-empty.
TEST_F(BackgroundCycleTest, TheFirstChangeExplainsTheKeysEvenWithoutTheMessageFile) {
    picture("GameBoard.gif", Qt::green);
    ListBackgroundFiles();
    recs.BackgroundIdx = 1;
    for (const QString& app : {QStringLiteral(GRISK_BINARY_DIR), tempPath("no-program-here")}) {
        SCOPED_TRACE(app.toStdString());
        eng.AppFolder = app;
        vb::msgbox_script::clearShown();
        // Put back to 0 on each pass, so the box is due again for the second folder.
        recs.PrevBackground = 0;
        const int before = recs.BackgroundIdx;
        CycleBackground(40);
        ASSERT_EQ(vb::msgbox_script::shown().size(), 1u);
        EXPECT_EQ(vb::msgbox_script::shown()[0].title, "Grisk Backgrounds");
        EXPECT_NE(recs.BackgroundIdx, before) << "the step is taken all the same";
        CycleBackground(40);
        EXPECT_EQ(vb::msgbox_script::shown().size(), 1u) << "once only";
    }
    eng.AppFolder = QStringLiteral(GRISK_BINARY_DIR);
    recs.PrevBackground = 0;
    vb::msgbox_script::clearShown();
    CycleBackground(40);
    EXPECT_FALSE(vb::Trim(vb::msgbox_script::shown()[0].prompt).isEmpty()) << "the texts are read when there";
}

// The three entries list as GameBoard, broken and gone, at indices 1, 2 and 3.
TEST_F(BackgroundCycleTest, AMissingOrUnreadablePictureLeavesTheTableInItsColour) {
    picture("GameBoard.gif", Qt::green);
    junk("broken.gif");
    picture("gone.jpg", Qt::red);
    ListBackgroundFiles();
    ASSERT_EQ(recs.NumBackgrounds, 3);
    frmGrisk().setBackColor(recs.TableColor);

    // The entry for a file removed since the list was made: the list is made
    // again from the folder.
    ASSERT_TRUE(QFile::remove(tempPath("Backgrounds/gone.jpg")));
    // Index 3 points at the removed file. After the list is rebuilt there are two entries, and 3
    // becomes NumBackgrounds + 1, the plain colour.
    recs.BackgroundIdx = 3;
    ASSERT_NO_THROW(LoadTableBackground());
    EXPECT_EQ(recs.NumBackgrounds, 2);
    EXPECT_EQ(recs.BackgroundIdx, 3) << "now the plain colour";
    EXPECT_EQ(shownColour(), vb::toQColor(0x123456).rgb());

    // A picture that cannot be read.
    recs.BackgroundIdx = 2;
    ASSERT_NO_THROW(LoadTableBackground());
    EXPECT_TRUE(frmGrisk().Picture().isNull());

    // An entry outside the list.
    for (int idx : {9, -2}) {
        recs.BackgroundIdx = idx;
        ASSERT_NO_THROW(LoadTableBackground()) << idx;
        EXPECT_GE(recs.BackgroundIdx, 0);
        EXPECT_LE(recs.BackgroundIdx, recs.NumBackgrounds + 1);
    }
    // Cycling steps over the unreadable one without a fault.
    recs.BackgroundIdx = 1;
    ASSERT_NO_THROW(CycleBackground(40));
    EXPECT_EQ(recs.BackgroundIdx, 2);
    ASSERT_NO_THROW(CycleBackground(40));
    EXPECT_EQ(recs.BackgroundIdx, 3);
}

// Tiles are placed at multiples of the tile size while their origin is still inside the area. For
// a 250 by 120 area with 100 by 100 tiles, columns 0, 100 and 200 and rows 0 and 100 give six
// tiles, the last column and row clipped. An exact fit adds no extra tile, and a zero-sized tile
// or area gives none.
TEST(TilePositionsTest, TilesCoverTheAreaAndTheLastOnesAreClipped) {
    using P = std::vector<QPoint>;
    const struct {
        QSize area, tile;
        P expected;
    } cases[] = {
        {{250, 120}, {100, 100}, P{{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}, {200, 100}}},
        {{200, 100}, {100, 100}, P{{0, 0}, {100, 0}}},
        {{250, 120}, {400, 300}, P{{0, 0}}},
        {{250, 120}, {0, 100}, P{}},
        {{250, 120}, {100, 0}, P{}},
        {{0, 120}, {10, 10}, P{}},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::TilePositions(c.area, c.tile), c.expected) << c.area.width() << " " << c.tile.width();
}

// A 10 by 10 blue tile with one red corner pixel is laid over a 25 by 12 pixel box. The red pixel
// shows at every tile origin, (0,0), (10,0) and (20,10). (24,11) lies inside the tile at (20,10),
// four and one pixels in, so it is blue. Afterwards the background image's picture is let go.
TEST_F(BackgroundCycleTest, APictureIsTiledOverAPictureBoxAndThenLetGo) {
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    frmBackground().imgBackground.setPicture(tile);
    vb::Control& box = frmGrisk().Picture7(0);
    // The geometry is given in twips at 15 per pixel, which is why the box's picture is expected
    // at 25 by 12.
    box.setGeometryTw(0, 0, 25 * 15, 12 * 15);
    TileBackground(frmGrisk(), &box);
    ASSERT_EQ(box.Picture().size(), QSize(25, 12));
    for (QPoint p : {QPoint(0, 0), QPoint(10, 0), QPoint(20, 10)}) EXPECT_EQ(box.Picture().pixel(p), qRgb(255, 0, 0));
    EXPECT_EQ(box.Picture().pixel(24, 11), QColor(Qt::blue).rgb());
    EXPECT_TRUE(frmBackground().imgBackground.Picture().isNull());
}

// Starting on picture 1, stretched, each step with 40, 38 or 32 leaves the new picture tiled. Key
// 39 or 37 pressed on a tiled picture turns stretching on without changing the index.
TEST_F(BackgroundCycleTest, TheArrowKeysStepAndStretch) {
    picture("GameBoard.gif", Qt::green);
    picture("b.gif", Qt::blue);
    ListBackgroundFiles();
    recs.BackgroundIdx = 1;
    recs.BackgroundStretched = true;
    const struct {
        int key;
        int idx;
        bool stretched;
        vb::PictureLayout layout;
    } keys[] = {
        {40, 2, false, vb::PictureLayout::Tiled},     {39, 2, true, vb::PictureLayout::Stretched},
        {38, 1, false, vb::PictureLayout::Tiled},     {37, 1, true, vb::PictureLayout::Stretched},
        {32, 2, false, vb::PictureLayout::Tiled},
    };
    for (const auto& k : keys) {
        int code = k.key;
        HandleKeyDown(code, 0);
        EXPECT_EQ(recs.BackgroundIdx, k.idx) << k.key;
        EXPECT_EQ(recs.BackgroundStretched, k.stretched) << k.key;
        EXPECT_EQ(frmGrisk().pictureLayout(), k.layout) << k.key;
    }
    // On the plain colour there is nothing to stretch.
    int down = 40;
    HandleKeyDown(down, 0);
    ASSERT_EQ(recs.BackgroundIdx, 3);
    int right = 39;
    HandleKeyDown(right, 0);
    EXPECT_FALSE(recs.BackgroundStretched);
    // While the card flow runs a key only stops it.
    eng.FlowRunning = true;
    HandleKeyDown(down, 0);
    EXPECT_TRUE(eng.FlowClicked);
    EXPECT_EQ(recs.BackgroundIdx, 3);
}

}  // namespace
