/*
 * Lets the player import, preview, export and remove the pictures kept under UserFolder: avatars
 * in "Avatars/" and backgrounds in "Backgrounds/". An import goes through a file dialog, then
 * checks on the name's length, type and letters, then a pixel-size check before the file is copied
 * and shown. Both dialogs start in the last folder used, and a new folder is saved only when it
 * differs from that one. Removing a background deletes its file, rebuilds the background list and
 * then calls CycleBackground.
 */
#include "records/user_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/paths.h"
#include "engine/state.h"
#include "platform/common_dialog.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"
#include "records/cls_get_size.h"
#include "records/personality.h"
#include "records/record_fields.h"
#include "records/state.h"
#include "records/user_files.h"
#include "table/avatar.h"
#include "table/background.h"

namespace grisk {

namespace {

constexpr int kKeyDown = 40;
const QString kRemoveTitle = QStringLiteral("Remove Background");
const QString kRejectedTitle = QStringLiteral("Image Rejected");

}  // namespace

// True when both width and height are at most MaxSize. With MaxSize 100, a 100 x 80 picture
// passes, while a 120 x 80 one is refused with a message giving its size.
bool IsImageSizeOk(const QString& FileName, long MaxSize) {
    clsGetSize size;
    size.ReadImageInfo(FileName);
    if (size.Width() <= MaxSize && size.Height() <= MaxSize) return true;
    vb::MsgBox("Picture is too large: W " + QString::number(size.Width()) + " x H " + QString::number(size.Height()) +
                   "\nPlease use pictures sized under " + QString::number(MaxSize) + " x " +
                   QString::number(MaxSize) + " pixels.",
               vb::vbCritical, kRejectedTitle);
    return false;
}

bool Get_Avatars() {
    const QString start = GetLastFolder();
    FrmGrisk& f = frmGrisk();
    // The avatar panel is shown before the dialog opens, whatever the outcome.
    if (!f.ImgAvatar.Visible()) f.ImgAvatar.setVisible(true);
    vb::CommonDialog dlgCommon;
    dlgCommon.FileName.clear();
    dlgCommon.InitDir = start;
    dlgCommon.Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    dlgCommon.Filter = QStringLiteral("Pictures (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
    dlgCommon.DialogTitle = QStringLiteral("Import Avatar Pic");
    try {
        dlgCommon.ShowOpen();
    } catch (const vb::Error&) {
        return false;  // cancelled
    }
    if (dlgCommon.FileName.isEmpty()) return false;
    const QString title = dlgCommon.FileTitle;
    // FileTitle is the name without its folder. The checks run from length to type to letters, and
    // each rejection returns before anything is copied or the folder is saved.
    if (title.size() > kMaxAvatarNameLength) {
        vb::MsgBox("The picture's file name is too long: please use a name of at most " +
                       QString::number(kMaxAvatarNameLength) + " characters.",
                   vb::vbCritical, kRejectedTitle);
        return false;
    }
    // A picture of another kind would be copied in and shown, but the
    // avatar list never offers it: the panel could not show or keep it.
    if (!IsFileOfType(title, PictureTypes())) {
        vb::MsgBox(QStringLiteral("Only JPG, GIF or BMP pictures can be avatars: please pick one of those."),
                   vb::vbCritical, kRejectedTitle);
        return false;
    }
    // The seat keeps the name in single-byte letters.
    if (!FitsStoredText(title)) {
        vb::MsgBox(QStringLiteral("The picture's file name has letters that cannot be kept with the player: "
                                  "please rename it with plain letters."),
                   vb::vbCritical, kRejectedTitle);
        return false;
    }
    bool imported = false;
    if (IsImageSizeOk(dlgCommon.FileName, kMaxAvatarSize)) {
        const QString target = eng.UserFolder + "Avatars/" + title;
        // A picture chosen from the avatars folder is already in place.
        const bool inPlace = QFileInfo(dlgCommon.FileName).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
        // A failed copy returns without changing the avatar or the last folder.
        if (!inPlace && !CopyFileWhole(dlgCommon.FileName, target)) return false;
        recs.AvatarFile = title;
        ShowAvatar(recs.AvatarFile);
        imported = true;
    }
    // Also reached after a size rejection, so the dialog's folder is remembered then too. The
    // result is true only when the picture was taken.
    const QString folder = CutFileTitle(dlgCommon.FileName, title);
    if (folder != start) SaveLastFolder(folder);
    return imported;
}

void RemoveBackground() {
    // Only a listed background can be removed; index 0, the plain-colour entry NumBackgrounds + 1
    // and anything outside the array do nothing.
    if (recs.BackgroundIdx < 1 || recs.BackgroundIdx > recs.NumBackgrounds ||
        !recs.Backgrounds.inRange({recs.BackgroundIdx}))
        return;
    const QString name = recs.Backgrounds(recs.BackgroundIdx);
    if (name == QLatin1String("GameBoard.gif")) {
        vb::MsgBox(QStringLiteral("The default game board green background cannot be deleted."), vb::vbCritical,
                   kRemoveTitle);
        return;
    }
    // A file that is gone, or that cannot be deleted, is not reported removed.
    const QString path = eng.UserFolder + "Backgrounds/" + name;
    if (!FileExists(path) || !QFile::remove(path)) return;
    vb::MsgBox(QStringLiteral("Background removed."), vb::vbInformation, kRemoveTitle);
    // The index is stepped back before the list is rebuilt. Removing entry 3 of 5 leaves index 2
    // in a list of 4, which ListBackgroundFiles keeps because it is within 0..NumBackgrounds + 1.
    recs.BackgroundIdx -= 1;
    ListBackgroundFiles();
    CycleBackground(kKeyDown);
}

void ShowAvatarPreview(vb::Control& img, const QString& file) {
    QImage picture;
    // A picture that cannot be read leaves the preview as it was.
    if (!IsPlainFileName(file) || !picture.load(eng.UserFolder + "Avatars/" + file) || picture.isNull()) return;
    const QSize box = img.rectPx().size().toSize();
    // The picture is scaled to fit the control's box with its proportions kept, and the tag
    // records which file is shown.
    img.setPicture(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    img.setTag(file);
}

void ClearAvatarPreview(vb::Control& img) {
    img.setPicture(QImage());
    img.setTag(QString());
}

void ExportAvatar(const QString& file) {
    const QString start = GetLastFolder();
    vb::CommonDialog dlgCommon;
    dlgCommon.InitDir = start;
    dlgCommon.DialogTitle = QStringLiteral("Export Avatar picture");
    dlgCommon.FileName = file;
    dlgCommon.Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNHideReadOnly;
    dlgCommon.Filter = QStringLiteral("Avatar Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
    // A name that is not plain returns before the dialog shows, though the dialog's fields are
    // already set.
    if (!IsPlainFileName(file)) return;
    try {
        dlgCommon.ShowSave();
    } catch (const vb::Error&) {
        return;  // cancelled
    }
    // The picture is copied from the avatars folder to the chosen path. A cancelled dialog or a
    // failed copy leaves the last folder unchanged.
    if (dlgCommon.FileName.isEmpty() || !CopyFileWhole(eng.UserFolder + "Avatars/" + file, dlgCommon.FileName)) return;
    const QString folder = CutFileTitle(dlgCommon.FileName, dlgCommon.FileTitle);
    if (folder != start) SaveLastFolder(folder);
}

}  // namespace grisk
