/*
 * Builds and runs the saved-games window: eleven slot rows of a text box and a number, the
 * AutoSave check beside the last row, a message line and two buttons, all placed in code from twip
 * constants. The caption of cmdSave decides the mode on every event: "Save" or "NET Save" means
 * saving, and any other caption means restoring. Clicking a slot makes it Selected and fills or
 * locks its box. cmdSave_Click then records CurrentSlot and SaveName and unloads, while Cancel and
 * the close box set SkipGameSave instead. In restore mode the picked slot's record is read from
 * the backup file to check for the Internet mark.
 */
#include "records/frm_save.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/dialog_look.h"
#include "records/move_log.h"
#include "records/record_fields.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/state.h"
#include "engine/open_files.h"
#include "shell/state.h"
#include "table/form_scaling.h"

namespace grisk {

namespace {

// The window's colours (&HBBGGRR): a text box as windows show one, a slot
// picked for saving as a tool tip, a game picked for restoring as a
// selection.
constexpr int32_t kWindowBack = 0xFFFFFF;
constexpr int32_t kWindowText = 0x000000;
constexpr int32_t kInfoBack = 0xE1FFFF;
constexpr int32_t kInfoText = 0x000000;
constexpr int32_t kHighlightBack = 0x6A240A;
constexpr int32_t kHighlightText = 0xFFFFFF;
constexpr int32_t kFormBack = 0xC8D0D4;

// The design, in twips.
constexpr double kMargin = 120;
// The number label sits in this strip, 60 twips narrower than it.
constexpr double kNumberWidth = 330;
constexpr double kBoxWidth = 3000;
constexpr double kBoxHeight = 285;
constexpr double kRowStep = 330;
constexpr double kCheckWidth = 1200;  // "AutoSave" whole beside its mark
constexpr double kButtonWidth = 1300;
constexpr double kButtonHeight = 400;

const QString kSave = QStringLiteral("Save");
const QString kNetSave = QStringLiteral("NET Save");

// Slot 1 lies at 120 twips and slot 11 at 120 + 10 * 330 = 3420.
double rowTop(int slot) { return kMargin + (slot - 1) * kRowStep; }

// The Internet mark a game saved during an Internet game carries before
// its title.
constexpr int kInternetMarkLength = 2;

}  // namespace

FrmSave::FrmSave()
    : vb::Form(QStringLiteral("frmSave")),
      Text1(addArray(vb::Kind::TextBox, "Text1", 1)),
      lblSlot(addArray(vb::Kind::Label, "lblSlot", 1)),
      Check1(addControl(vb::Kind::CheckBox, "Check1")),
      cmdSave(addControl(vb::Kind::CommandButton, "cmdSave")),
      Command2(addControl(vb::Kind::CommandButton, "Command2")),
      Label1(addControl(vb::Kind::Label, "Label1")) {
    setCaption(QStringLiteral("Saved Games"));
    setBackColor(kFormBack);
    const double boxLeft = kMargin + kNumberWidth;
    // Slots 1..11 are created here, each with a box and a number.
    for (int slot = 1; slot <= kAutoSaveSlot; ++slot) {
        vb::Control& box = Text1.ensure(slot);
        box.setGeometryTw(boxLeft, rowTop(slot), kBoxWidth, kBoxHeight);
        box.setBackColor(kWindowBack);
        box.setForeColor(kWindowText);
        box.setVisible(true);
        vb::Control& number = lblSlot.ensure(slot);
        number.setGeometryTw(kMargin, rowTop(slot) + 30, kNumberWidth - 60, kBoxHeight);
        number.setCaption(QString::number(slot));
        // Alignment 1 right-justifies the number against its box.
        number.setAlignment(1);
        number.setForeColor(kWindowText);
        number.setBackStyle(0);
        number.setVisible(true);
    }
    // The auto-save box shows fixed text. Check1_Click enables it only while AutoSave is on.
    Text1(kAutoSaveSlot).setText(QStringLiteral("autosaved game"));
    Text1(kAutoSaveSlot).setToolTipText(QStringLiteral("Click the box to the right to enable AutoSave"));
    Check1.setGeometryTw(boxLeft + kBoxWidth + 90, rowTop(kAutoSaveSlot), kCheckWidth, kBoxHeight);
    Check1.setCaption(QStringLiteral("AutoSave"));
    Check1.setToolTipText(QStringLiteral("Click here to enable AutoSave"));
    Check1.setBackColor(kFormBack);
    // The width is 120 + 330 + 3000 + 90 + 1200 + 120 = 4860 twips.
    const double width = boxLeft + kBoxWidth + 90 + kCheckWidth + kMargin;
    // The message line sits at 3420 + 330 + 60 = 3810.
    const double lineTop = rowTop(kAutoSaveSlot) + kRowStep + 60;
    Label1.setGeometryTw(kMargin, lineTop, width - 2 * kMargin, kBoxHeight);
    Label1.setBackStyle(0);
    Label1.setForeColor(0x0000C0);
    // Alignment 2 centres the message.
    Label1.setAlignment(2);
    // The buttons sit at 3810 + 285 + 90 = 4185.
    const double buttonTop = lineTop + kBoxHeight + 90;
    // Save starts at 2430 - 1300 - 120 = 1010 and Cancel at 2550, mirrored about the centre line.
    cmdSave.setGeometryTw(width / 2 - kButtonWidth - 120, buttonTop, kButtonWidth, kButtonHeight);
    cmdSave.setCaption(kSave);
    cmdSave.setDefault(true);  // Enter after the title saves
    Command2.setGeometryTw(width / 2 + 120, buttonTop, kButtonWidth, kButtonHeight);
    Command2.setCaption(QStringLiteral("Cancel"));
    Command2.setCancel(true);
    for (vb::Control* c : {&cmdSave, &Command2}) c->setBackColor(kFormBack);
    setWidth(width + vb::FrameWidthTw());
    setHeight(buttonTop + kButtonHeight + kMargin + vb::FrameHeightTw());
}

void FrmSave::Form_Load() {
    PlaceDialogOverTable(*this);
    Selected = 0;
    // The AutoSave check shows only outside an Internet game.
    Check1.setVisible(inet.NetPeers == 0);
}

// Any other caption means restore mode.
bool FrmSave::saveMode() const { return cmdSave.Caption() == kSave || cmdSave.Caption() == kNetSave; }

// The "NET Save" caption alone is not enough. Peers must also be connected.
bool FrmSave::netSave() const { return cmdSave.Caption() == kNetSave && inet.NetPeers != 0; }

int FrmSave::titleRoom() const {
    // An Internet save leaves two characters for the "^^" that cmdSave_Click puts in front of the
    // title.
    return kSavedGameTitleLength - (netSave() ? kInternetMarkLength : 0);
}

void FrmSave::normalColours(int index) {
    // Returns quietly for an index with no box.
    if (!Text1.exists(index)) return;
    Text1(index).setBackColor(kWindowBack);
    Text1(index).setForeColor(kWindowText);
}

void FrmSave::MouseDown(vb::Control& c, int, int, double, double) {
    // All Text1 elements share the name "Text1", so the element index tells which slot was
    // pressed.
    if (c.Name() == QLatin1String("Text1")) Text1_MouseDown(c.Index());
}

void FrmSave::MouseUp(vb::Control& c, int, int, double, double) {
    if (&c == &Check1) Check1_MouseUp();
}

void FrmSave::Click(vb::Control& c) {
    if (c.Name() == QLatin1String("Text1"))
        Text1_Click(c.Index());
    else if (&c == &cmdSave)
        cmdSave_Click();
    else if (&c == &Command2)
        Command2_Click();
    else if (&c == &Check1)
        Check1_Click();
}

void FrmSave::Text1_MouseDown(int index) {
    // A slot about to be saved into is emptied for its new title.
    if (saveMode() && inet.NetPeers == 0 && index <= kSaveSlots) Text1(index).setText(QString());
}

void FrmSave::Text1_Click(int index) {
    // The auto-save slot is never saved into: its deal copy would be the
    // first tutorial position.
    if (saveMode() && index > kSaveSlots) return;
    Label1.setCaption(QString());
    // The previously picked box gets its normal colours back before the new one is marked.
    normalColours(Selected);
    vb::Control& box = Text1(index);
    if (saveMode()) {
        for (int slot = 1; slot <= kSaveSlots; ++slot) {
            // A box takes no more than the record keeps of a title.
            Text1(slot).setMaxLength(titleRoom());
            // The other slots show their stored names again, which undoes an earlier mouse-down
            // that emptied a slot that was not chosen.
            if (slot != index) Text1(slot).setText(recs.SaveNames(slot));
        }
        box.setBackColor(kInfoBack);
        box.setForeColor(kInfoText);
        if (inet.NetPeers != 0) {
            const QLocale here = QLocale::system();
            const QDateTime now = QDateTime::currentDateTime();
            // The host's title names Player2, and a guest's title names the host.
            const QString who = inet.IsHost == 1 ? vb::Trim(eng.Player2.Name) : vb::Trim(inet.HostName);
            // The title reads "NET", the player count, "P_", then the short date, "_", the short
            // time and the name, e.g. "NET3P_" followed by the date. It is cut to titleRoom.
            eng.MsgText = "NET" + QString::number(eng.NumPlayers) + "P_" +
                          here.toString(now.date(), QLocale::ShortFormat) + "_" +
                          here.toString(now.time(), QLocale::ShortFormat) + who;
            box.setText(eng.MsgText.left(titleRoom()));
        } else {
            // A local title starts as, e.g., "2P_", with the cursor after it so that typing
            // continues it.
            box.setText(QString::number(eng.NumPlayers) + "P_");
            box.setSelStart(static_cast<int>(box.Text().size()));
        }
    } else {
        // In restore mode the box is highlighted and locked so that its title cannot be edited.
        box.setBackColor(kHighlightBack);
        box.setForeColor(kHighlightText);
        box.setLocked(true);
    }
    Selected = index;
    // Saving stops here. The rest checks a game picked for restoring.
    if (saveMode()) return;

    // SecureSave is cleared first and set again only for an Internet game restored online.
    recs.SecureSave = false;
    // If the read fails, the slot stays Selected with no further check.
    if (!ReadSavedGame(BackupFile(), index, recs.SaveRecord)) return;
    if (!recs.SaveRecord.Title.startsWith(QLatin1String("^^"))) return;
    // Offline, outside developer mode, an Internet game is refused and the selection undone.
    // Offline in developer mode it may be restored without SecureSave.
    if (inet.NetPeers == 0 && !eng.DeveloperMode) {
        vb::MsgBox(QStringLiteral("Saved Internet games can only be restored online from the Internet Menu."),
                   vb::vbInformation, QStringLiteral("Internet Game"));
        normalColours(index);
        Selected = 0;
    } else if (inet.NetPeers != 0) {
        recs.SecureSave = true;
    }
}

void FrmSave::cmdSave_Click() {
    if (Selected == 0) {
        QApplication::beep();
        Label1.setCaption(QStringLiteral("Select a game slot!"));
        return;
    }
    normalColours(Selected);
    vb::Control& box = Text1(Selected);
    // An empty title becomes "saved game" followed by the slot number.
    if (vb::Trim(box.Text()).isEmpty()) box.setText("saved game" + vb::Str(Selected));
    eng.SkipGameSave = false;
    recs.CurrentSlot = Selected;
    // The title is cut to titleRoom, so after the "^^" is added it still fits the record. In
    // restore mode the same fields are set from the locked box.
    recs.SaveName = vb::Trim(box.Text()).left(titleRoom());
    if (netSave()) recs.SaveName = "^^" + recs.SaveName;
    Unload();
}

void FrmSave::Command2_Click() {
    // In save mode with a slot picked, Yes keeps the window open so that Save can be pressed, and
    // No goes on to cancel.
    if (saveMode() && Selected != 0) {
        const int answer = vb::MsgBox(QStringLiteral("Did you want to save this game?\nClick the Save button to save."),
                                      vb::vbYesNo, QStringLiteral("Save game?"));
        if (answer == vb::vbYes) return;
    }
    eng.SkipGameSave = true;
    // During an Internet game a cancelled restore keeps no SecureSave.
    if (inet.NetPeers != 0) recs.SecureSave = false;
    Unload();
}

void FrmSave::Form_QueryUnload(int&, int unloadMode) {
    // Only a close from the window's control menu counts as cancelling. Unloads started by the
    // buttons keep the SkipGameSave they set.
    if (unloadMode == vb::vbFormControlMenu) eng.SkipGameSave = true;
}

void FrmSave::Check1_Click() {
    const bool on = Check1.Value() == 1;
    // The move log is opened only if AutoSave was off, and closed whenever the box is cleared.
    if (on && !recs.AutoSaveOn) OpenMoveLog(true);
    if (!on) OpenMoveLog(false);
    Text1(kAutoSaveSlot).setEnabled(on);
}

void FrmSave::Check1_MouseUp() {
    // Ticked during a game: the turn so far is the first one saved.
    if (Check1.Value() == 1 && eng.Pturn != 0) {
        // The turn count starts again at 1 for the first auto-save.
        recs.TurnCount = 1;
        AutoSaveGame();
    }
}

FrmSave& frmSave() { return vb::DefaultInstance<FrmSave>::getLoaded(); }
void ReleaseFrmSave() { vb::DefaultInstance<FrmSave>::release(); }

}  // namespace grisk
