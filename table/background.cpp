/*
 * Puts the chosen background picture on the table window. FrmBackground is a hidden form whose
 * imgBackground holds the decoded picture between steps. recs.BackgroundIdx picks the entry:
 * 1..NumBackgrounds are files in the Backgrounds folder, NumBackgrounds + 1 is the plain table
 * colour, and 0 counts as no picture. LoadTableBackground decodes the entry, parks it in
 * imgBackground, then stretches it over the window or hands it to TileBackground, which reads
 * imgBackground and then empties it. CycleBackground steps the index with wraparound and applies
 * the result.
 */
#include "table/background.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/twips.h"
#include "engine/general.h"
#include "platform/msgbox.h"
#include "records/state.h"
#include "records/user_files.h"
#include "table/control_art.h"

namespace grisk {

FrmBackground::FrmBackground()
    : vb::Form(QStringLiteral("frmBackground")),
      imgBackground(addControl(vb::Kind::Image, "imgBackground")),
      imgMouse(addArray(vb::Kind::Image, "imgMouse", 0)) {
    // imgMouse starts with element 0 only; loading element 1 lets the loop fill both pointers.
    imgMouse.Load(1);
    for (int i = 0; i <= 1; ++i) {
        imgMouse(i).setPicture(control_art::HandPointer(i));
        imgMouse(i).setVisible(false);  // only kept for the avatar's pointers
    }
    setCaption(QStringLiteral("Background Picture"));
}

FrmBackground& frmBackground() {
    // Every function below reaches the form through this accessor, so they share its
    // imgBackground.
    return vb::DefaultInstance<FrmBackground>::get();
}

bool BackgroundPictureChosen() {
    // Gives true for a file entry and false for 0 and the plain-colour slot: with NumBackgrounds
    // 5, index 3 gives true while 0 and 6 give false.
    return recs.BackgroundIdx != 0 && recs.BackgroundIdx != recs.NumBackgrounds + 1;
}

// The last decode is kept with its path, size and modification time, so asking again for the same
// unchanged file skips decoding, while a replaced file is read again. A path that is not a file
// gives a null picture and leaves the kept entry alone.
QImage BackgroundPicture(const QString& fileName) {
    struct Decoded {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QImage picture;
    };
    static Decoded last;
    const QString path = eng.UserFolder + "Backgrounds/" + fileName;
    const QFileInfo file(path);
    if (!file.isFile()) return QImage();
    if (last.path != path || last.size != file.size() || last.modified != file.lastModified()) {
        QImage picture;
        // A file that fails to decode leaves the picture null, and that null is kept until the
        // file's size or time changes.
        picture.load(path);
        last = {path, file.size(), file.lastModified(), picture};
    }
    return last.picture;
}

namespace {

// Each side is at least 1 pixel, so stretching never targets an empty size.
QSize tableArea(const FrmGrisk& f) {
    return QSize(std::max(1, static_cast<int>(screen::TwipsToPixels(f.Width()))),
                 std::max(1, static_cast<int>(screen::TwipsToPixels(f.Height()))));
}

// The chosen picture, or a null one when the entry is outside the list or
// its file cannot be read.
QImage chosenPicture() {
    // The list's own bounds and the 1..NumBackgrounds range are both checked, so only a file entry
    // reaches BackgroundPicture.
    if (!recs.Backgrounds.inRange({recs.BackgroundIdx}) || recs.BackgroundIdx < 1 ||
        recs.BackgroundIdx > recs.NumBackgrounds)
        return QImage();
    return BackgroundPicture(recs.Backgrounds(recs.BackgroundIdx));
}

}  // namespace

void ShowBackgroundWindow() {
    FrmBackground& w = frmBackground();
    const QImage picture = chosenPicture();
    w.imgBackground.setPicture(picture);
    if (!picture.isNull()) {
        const double width = screen::PixelsToTwips(picture.width());
        const double height = screen::PixelsToTwips(picture.height());
        w.imgBackground.setGeometryTw(0, 0, width, height);
        // The window grows by its frame so that the inside matches the picture exactly; with no
        // picture it keeps its size and shows only the back colour.
        w.setWidth(width + w.frameWidthTw());
        w.setHeight(height + w.frameHeightTw());
    }
    w.imgBackground.setVisible(!picture.isNull());
    w.setBackColor(recs.TableColor);
    w.Show();
}

void LoadTableBackground() {
    FrmGrisk& f = frmGrisk();
    const vb::ScaleMode before = f.scaleMode();
    if (recs.BackgroundIdx == recs.NumBackgrounds + 1) {
        // The plain colour.
        f.setPicture(QImage());
        return;
    }
    QImage picture = chosenPicture();
    // A null picture leads to one rescan: NumBackgrounds is zeroed, the list is rebuilt, and the
    // choice is tried again. If it is still null, the table goes plain.
    if (picture.isNull()) {
        // The list no longer matches the folder: it is made again.
        recs.NumBackgrounds = 0;
        ListBackgroundFiles();
        picture = chosenPicture();
    }
    // The picture is parked here because TileBackground reads it from this control.
    frmBackground().imgBackground.setPicture(picture);
    if (picture.isNull() || !BackgroundPictureChosen()) {
        f.setPicture(QImage());
        f.setScaleMode(before);
        return;
    }
    if (recs.BackgroundStretched) {
        f.setPicture(picture, vb::PictureLayout::Stretched, tableArea(f));
    } else {
        TileBackground(f, nullptr);
    }
    f.setScaleMode(before);
}

// With no dest, the window is given the picture in tiled layout, laid out as it paints. With a
// dest, a bitmap the size of the control is filled with its back colour and the picture is painted
// at each tile position. frmOptions copies the table window's current picture when the table
// exists.
void TileBackground(vb::Form& frm, vb::Control* dest) {
    FrmBackground& store = frmBackground();
    const QImage picture = frm.Name() == QLatin1String("frmOptions") && FrmGriskExists()
                               ? frmGrisk().Picture()
                               : store.imgBackground.Picture();
    if (!dest) {
        // A window lays its tiles out as it paints.
        const QSize area(std::max(1, static_cast<int>(screen::TwipsToPixels(frm.Width()))),
                         std::max(1, static_cast<int>(screen::TwipsToPixels(frm.Height()))));
        frm.setPicture(picture, picture.isNull() ? vb::PictureLayout::AsIs : vb::PictureLayout::Tiled, area);
    } else {
        const QSize area(static_cast<int>(screen::TwipsToPixels(dest->widthTw())),
                         static_cast<int>(screen::TwipsToPixels(dest->heightTw())));
        QImage face;
        if (!area.isEmpty() && !picture.isNull()) {
            face = QImage(area, QImage::Format_RGB32);
            face.fill(vb::toQColor(dest->BackColor()));
            QPainter p(&face);
            for (const QPoint& at : vb::TilePositions(area, picture.size())) p.drawImage(at, picture);
        }
        dest->setPicture(face);
    }
    // imgBackground is emptied afterwards, so a second call with no new picture tiles nothing.
    store.imgBackground.setPicture(QImage());
}

void CycleBackground(int keyCode) {
    // PrevBackground is set to a value in 1..n at the end, so this note appears only on the first
    // step.
    if (recs.PrevBackground == 0) {
        eng.MsgText = GetMessageText(32, 34);
        vb::MsgBox(eng.MsgText, vb::vbOKOnly, QStringLiteral("Grisk Backgrounds"));
    }
    const int n = recs.NumBackgrounds + 1;
    // Keys 32 and 40 step forward and any other key steps back. With NumBackgrounds 3, n is 4:
    // forward from 4 gives 5, which wraps to 1; back from 1 gives 0, which wraps to 4, the plain
    // colour.
    const bool forward = keyCode == 32 || keyCode == 40;
    recs.BackgroundIdx += forward ? 1 : -1;
    if (recs.BackgroundIdx > n) recs.BackgroundIdx = 1;
    if (recs.BackgroundIdx < 1) recs.BackgroundIdx = n;
    // The plain-colour slot sets the back colour itself instead of going through
    // LoadTableBackground.
    if (recs.BackgroundIdx == n) {
        FrmGrisk& f = frmGrisk();
        f.setBackColor(recs.TableColor);
        f.setPicture(QImage());
    } else {
        LoadTableBackground();
    }
    recs.PrevBackground = recs.BackgroundIdx;
}

}  // namespace grisk
