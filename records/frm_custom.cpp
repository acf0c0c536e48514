/*
 * Editor for a set of custom comment lines, with kCommentFileLines text lines, a file name box,
 * four picture buttons and a File menu that mirrors three of them. Click and Change dispatch by
 * control name or identity; Command3 and GetGoing elements reach GetGoing_Click by index, which
 * runs newSet, openSet, saveSet or exportSet. Changed tracks unsaved edits: each Text1 edit sets
 * it, while filling, opening from the user's folder and saving clear it, and Return asks before
 * unloading. Check1 is enabled only after a set is opened or saved. Ticking it makes the set the
 * player's choice, and UseCommentsNow then puts the lines into use and records the choice in the
 * profile.
 */
#include "records/frm_custom.h"

#include <QFileInfo>

#include "engine/general.h"
#include "engine/paths.h"
#include "engine/state.h"
#include "net/frm_chat.h"
#include "net/state.h"
#include "platform/common_dialog.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "platform/vb.h"
#include "platform/vberror.h"
#include "records/comment_file.h"
#include "records/dialog_look.h"
#include "records/personality.h"
#include "records/profile.h"
#include "records/state.h"
#include "records/text_line_record.h"
#include "records/user_files.h"
#include "shell/help.h"

namespace grisk {

namespace {

// Line back colours: white normally, kYellow for the line saveSet rejects.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kYellow = 0x00FFFF;
constexpr double kLineTop = 1800;
constexpr double kLineStep = 345;
const QString kFilter = QStringLiteral("Comment Files (*.cmt)|*.cmt");
const QString kExtension = QStringLiteral(".cmt");

// The name of a set without its extension: the title up to the first
// ".cmt" in any letter case (the whole title when it has none).
QString setName(const QString& title) {
    // Examples: "Friends.CMT" gives "Friends", "a.cmt.cmt" gives "a", and "notes" stays "notes".
    const int at = static_cast<int>(title.indexOf(kExtension, 0, Qt::CaseInsensitive));
    return at < 0 ? title : title.left(at);
}

}  // namespace

// Text1 starts at element 1 and gets 2..kCommentFileLines, so its indices run from 1. Command3 and
// GetGoing start at 0 and get 1..3 and 1..2.
FrmCustom::FrmCustom()
    : vb::Form(QStringLiteral("frmCustom")),
      Label1(addControl(vb::Kind::Label, "Label1")),
      Label5(addControl(vb::Kind::Label, "Label5")),
      FileTxt(addControl(vb::Kind::TextBox, "FileTxt")),
      Text1(LoadElements(addArray(vb::Kind::TextBox, "Text1", 1), 2, kCommentFileLines)),
      Label4(addControl(vb::Kind::Label, "Label4")),
      Command3(LoadElements(addArray(vb::Kind::CommandButton, "Command3", 0), 1, 3)),
      Check1(addControl(vb::Kind::CheckBox, "Check1")),
      Command1(addControl(vb::Kind::CommandButton, "Command1")),
      GetFile(addControl(vb::Kind::Menu, "GetFile")),
      GetGoing(LoadElements(addArray(vb::Kind::Menu, "GetGoing", 0), 1, 2)),
      MenuLine(addControl(vb::Kind::Menu, "MenuLine")),
      ExitCus(addControl(vb::Kind::Menu, "ExitCus")),
      HelpComments(addControl(vb::Kind::Menu, "HelpComments")) {
    setCaption(QStringLiteral("Custom Comments"));
    setBackColor(kDialogBackColor);
    // The frame width and height are added to the 9360 by 9780 inner size.
    Move(600, 600, 9360 + vb::FrameWidthTw(), 9780 + vb::FrameHeightTw());

    GetFile.setCaption(QStringLiteral("&File"));
    const char* entries[] = {"&New Comment file...", "&Open Existing...", "&Save..."};
    // GetGoing 0..2 (New, Open, Save) go under File. Their indices match Command3 0..2, so menu
    // and button reach the same action.
    for (int i = 0; i <= 2; ++i) {
        GetGoing(i).setCaption(QString::fromLatin1(entries[i]));
        GetGoing(i).setContainer(&GetFile);
    }
    MenuLine.setCaption(QStringLiteral("-"));
    MenuLine.setContainer(&GetFile);
    ExitCus.setCaption(QStringLiteral("E&xit"));
    ExitCus.setContainer(&GetFile);
    HelpComments.setCaption(QStringLiteral("&Help"));

    // Label1 sits just under the menu bar. Its text is set in Form_Load.
    DialogControl(Label1, QString(), 240, vb::kMenuBarHeightTw + 90, 8880, 720);
    Label1.setWordWrap(true);
    DialogControl(Label5, QStringLiteral("Custom file name:"), 240, 1260, 1740, 255);
    DialogControl(FileTxt, QString(), 2040, 1200, 2760, 315);
    FileTxt.setToolTipText(QStringLiteral("Name for this comment file"));
    const char* tips[] = {"Write a new comment file", "Open a comment file", "Don't forget to save!",
                          "Export for a friend"};
    for (int i = 0; i <= 3; ++i) {
        // Buttons are 780 apart from 5040, so index 3 sits at 7380 and ends at 8100. Only Export
        // has a caption; the others show only the EditorButtonPicture with their own index.
        DialogControl(Command3(i), i == 3 ? QStringLiteral("Export") : QString(), 5040 + 780 * i, 1020, 720, 660);
        Command3(i).setPicture(EditorButtonPicture(i));
        Command3(i).setToolTipText(QString::fromLatin1(tips[i]));
    }
    for (int i = 1; i <= kCommentFileLines; ++i)
        DialogControl(Text1(i), QString(), 240, kLineTop + (i - 1) * kLineStep, 8880, 315);
    DialogControl(Label4, QStringLiteral(" "), 240, 8760, 5400, 480);
    Label4.setWordWrap(true);
    Label4.setFontBold(true);
    DialogControl(Check1, QStringLiteral("Set as Comment Option choice"), 240, 9300, 3600, 300);
    // Nothing to put into force before a set is opened or saved.
    Check1.setEnabled(false);
    DialogControl(Command1, QStringLiteral("Return"), 7680, 9240, 1440, 420);
    // Escape returns as this button does: it asks before edits are lost.
    Command1.setCancel(true);
    setHelp([] { ShowHelpTopic(QStringLiteral("Keyword"), QStringLiteral("Customizing Comments")); });
}

void FrmCustom::Form_Load() {
    Label1.setCaption(GetMessageText(9, 11));
    Label4.setCaption(QStringLiteral(" "));
    Changed = false;
    // The player's one set is opened at once.
    const QString custom = eng.UserFolder + "Custom.cmt";
    QStringList lines;
    // The file is read only when it exists, exactly one comment file is counted and the read
    // succeeds. Otherwise the lines are left as they are and Check1 stays disabled.
    if (FileExists(custom) && recs.NumCommentFiles == 1 && ReadCommentFile(custom, lines)) {
        // This relies on ReadCommentFile filling at least kCommentFileLines entries.
        for (int i = 1; i <= kCommentFileLines; ++i) Text1(i).setText(lines[i - 1]);
        FileTxt.setText(QStringLiteral("Custom"));
        Check1.setEnabled(true);
    }
}

void FrmCustom::Click(vb::Control& c) {
    // Command3 and GetGoing are matched by name, so every element of either array routes by its
    // index.
    if (c.Name() == QLatin1String("Command3") || c.Name() == QLatin1String("GetGoing"))
        GetGoing_Click(c.Index());
    else if (&c == &Check1)
        Check1_Click();
    else if (&c == &Command1)
        Command1_Click();
    else if (&c == &ExitCus)
        ExitCus_Click();
    else if (&c == &HelpComments)
        HelpComments_Click();
}

void FrmCustom::Change(vb::Control& c) {
    if (c.Name() == QLatin1String("Text1")) Text1_Change(c.Index());
}

// Any edit clears the status line and marks the set as unsaved.
void FrmCustom::Text1_Change(int) {
    Label4.setCaption(QStringLiteral(" "));
    Changed = true;
}

void FrmCustom::Check1_Click() {
    // Unticking does nothing, so the current choice stays in force.
    if (Check1.Value() != 1) return;
    // The choice names a file of the user's folder: a set opened from
    // elsewhere is saved there first, or the choice is not made.
    if (!FileExists(eng.UserFolder + vb::Trim(FileTxt.Text()) + kExtension) && !saveSet()) {
        Check1.setValue(0);
        return;
    }
    // The trimmed name is stored without its extension.
    eng.Player2.CommentFile = vb::Trim(FileTxt.Text());
    UseCommentsNow();
}

void FrmCustom::GetGoing_Click(int Index) {
    // Check1 is disabled before every action, and only a successful open or save enables it again.
    // A new set, a cancelled dialog, a failed save or an export leaves it off.
    Check1.setEnabled(false);
    switch (Index) {
    case 0: newSet(); break;
    case 1: openSet(); break;
    case 2: saveSet(); break;
    case 3: exportSet(); break;
    default: break;
    }
}

void FrmCustom::newSet() {
    // Each line gets placeholder text built from its number.
    for (int i = 1; i <= kCommentFileLines; ++i) Text1(i).setText("custom" + vb::Str(i));
    FileTxt.setText(QStringLiteral("filename"));
    // Its text chosen, to be typed over.
    FileTxt.setSelLength(0);
    FileTxt.setSelStart(0);
    // Clearing the selection, moving to the start and then selecting the full length selects the
    // whole name.
    FileTxt.setSelLength(static_cast<int>(FileTxt.Text().size()));
    FileTxt.SetFocus();
    // Filling the lines is no edit.
    Label4.setCaption(QStringLiteral(" "));
    Changed = false;
}

void FrmCustom::openSet() {
    vb::CommonDialog dlgCommon;
    dlgCommon.InitDir = eng.UserFolder;
    dlgCommon.FileName.clear();
    dlgCommon.Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    dlgCommon.Filter = kFilter;
    QStringList lines;
    try {
        // Any vb::Error thrown by ShowOpen ends the open and leaves the form unchanged.
        dlgCommon.ShowOpen();
    } catch (const vb::Error&) {
        return;  // cancelled
    }
    // An empty file name or a failed read also leaves the form untouched.
    if (dlgCommon.FileName.isEmpty() || !ReadCommentFile(dlgCommon.FileName, lines)) return;
    // Example: the title "Mine.CMT" puts "Mine" in the name box.
    FileTxt.setText(setName(dlgCommon.FileTitle));
    for (int i = 1; i <= kCommentFileLines; ++i) Text1(i).setText(lines[i - 1]);
    Label4.setCaption(QStringLiteral(" "));
    // A set opened from elsewhere still has to be saved into the user's folder.
    Changed = vb::UCase(dlgCommon.FileName) != vb::UCase(eng.UserFolder + dlgCommon.FileTitle);
    Check1.setEnabled(true);
}

bool FrmCustom::saveSet() {
    Label4.setCaption(QStringLiteral(" "));
    // Every line is reset to white first, so only the overlong line found in this pass ends up
    // yellow.
    for (int i = 1; i <= kCommentFileLines; ++i) Text1(i).setBackColor(kWhite);
    for (int i = 1; i <= kCommentFileLines; ++i) {
        // Length is measured after trimming, and the first overlong line stops the save.
        if (vb::Trim(Text1(i).Text()).size() <= kTextLineRecordLength) continue;
        vb::Beep();
        Text1(i).setBackColor(kYellow);
        Text1(i).SetFocus();
        Label4.setCaption(QStringLiteral("Exceeds 100 characters. Edit and Save again."));
        vb::Beep();
        return false;
    }
    // Only the first line is checked for text. Later blank lines are saved as typed, untrimmed.
    if (vb::Trim(Text1(1).Text()).isEmpty()) {
        vb::MsgBox(QStringLiteral("No comments to save! You should write some comments before saving."),
                   vb::vbInformation);
        Text1(1).SetFocus();
        return false;
    }
    QString name = vb::Trim(FileTxt.Text());
    // One typed extension is dropped and written back: "Mine.cmt" becomes "Mine", so the file is
    // not written as Mine.cmt.cmt.
    if (name.endsWith(kExtension, Qt::CaseInsensitive)) {
        name.chop(kExtension.size());
        FileTxt.setText(name);
    }
    if (name.isEmpty()) {
        vb::MsgBox(QStringLiteral("Enter a name for this comment file!"), vb::vbInformation);
        FileTxt.SetFocus();
        return false;
    }
    // The name becomes the file's: no folder, no second extension.
    if (HasBadFileNameChar(name)) {
        FileTxt.SetFocus();
        return false;
    }
    QStringList lines;
    for (int i = 1; i <= kCommentFileLines; ++i) lines << Text1(i).Text();
    if (!WriteCommentFile(eng.UserFolder + name + kExtension, lines)) {
        vb::MsgBox("The comment file \"" + name + kExtension + "\" could not be saved.", vb::vbExclamation);
        return false;
    }
    // When the saved set is the player's current choice, its new lines take effect at once.
    if (name == eng.Player2.CommentFile) UseCommentsNow();
    ListCommentFiles();
    // The sound plays unless SoundLevel is 2. SoundResult records whether it started (1) or not
    // (0).
    if (recs.SoundLevel != 2) recs.SoundResult = sound::PlayAsync(eng.SoundFiles(12)) ? 1 : 0;
    // The leading newline moves the text to the label's second line.
    Label4.setCaption(QStringLiteral("\nCustom Comments Saved!"));
    Check1.setEnabled(true);
    Changed = false;
    return true;
}

void FrmCustom::exportSet() {
    const QString name = FileTxt.Text();
    const QString saved = eng.UserFolder + name + kExtension;
    // What is exported is the file as last saved.
    if (Text1(1).Text().isEmpty() || name.isEmpty() || !IsPlainFileName(name) || !FileExists(saved)) {
        vb::MsgBox(QStringLiteral("No comments to export! Open an exisiting comment file or Save the current "
                                  "comment file first."),
                   vb::vbInformation);
        // Focus goes to the Open button.
        Command3(1).SetFocus();
        return;
    }
    vb::CommonDialog dlgCommon;
    dlgCommon.InitDir = eng.DocumentsFolder;
    dlgCommon.DialogTitle = QStringLiteral("Export Custom Comment file");
    dlgCommon.FileName = name + kExtension;
    // The save dialog starts in the documents folder with the set's file name and asks before
    // overwriting.
    dlgCommon.Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNHideReadOnly;
    dlgCommon.Filter = kFilter;
    try {
        dlgCommon.ShowSave();
    } catch (const vb::Error&) {
        return;  // cancelled
    }
    // Exporting onto the saved file itself would be no copy at all.
    if (dlgCommon.FileName.isEmpty() ||
        QFileInfo(dlgCommon.FileName).absoluteFilePath() == QFileInfo(saved).absoluteFilePath())
        return;
    CopyFileWhole(saved, dlgCommon.FileName);
}

void FrmCustom::UseCommentsNow() {
    // Each trimmed line goes into both eng.Comments and the player's RecComments. A chat button
    // gets it as its tooltip only when there are peers and the chat form exists with that button
    // index.
    for (int i = 1; i <= kCommentFileLines; ++i) {
        const QString line = vb::Trim(Text1(i).Text());
        eng.Comments(i) = line;
        eng.Player2.RecComments(i) = line;
        if (inet.NetPeers != 0 && FrmChatExists() && frmChat().CmdChat.exists(i))
            frmChat().CmdChat(i).setToolTipText(line);
    }
    // The lines are spoken from now on, as when the choice is loaded.
    eng.NoComments = eng.Player2.CommentFile == QLatin1String(kNoComments);
    const QString choice = eng.Player2.CommentFile;
    // The first seat of the profile records the choice. A failed write is reported, but the
    // in-memory choice stands.
    if (!UpdateCurrentProfile([&choice] { recs.ProfileRec.Seats(1).Comments = choice; })) ReportProfileNotSaved();
}

void FrmCustom::Command1_Click() {
    // Answering No unloads without saving. Yes unloads only if saveSet succeeds, so a rejected
    // save keeps the window open for correction.
    if (Changed &&
        vb::MsgBox(QStringLiteral("Do you want to save your changes?"), vb::vbYesNo) == vb::vbYes && !saveSet())
        return;
    Unload();
}

// Exit unloads without asking about unsaved edits.
void FrmCustom::ExitCus_Click() { Unload(); }

void FrmCustom::HelpComments_Click() { ShowHelp(); }

FrmCustom& frmCustom() { return vb::DefaultInstance<FrmCustom>::get(); }
bool FrmCustomExists() { return vb::DefaultInstance<FrmCustom>::exists(); }
void ReleaseFrmCustom() { vb::DefaultInstance<FrmCustom>::release(); }

// LoadAsDesigned runs only when the editor is not yet loaded, so an editor that is already loaded
// is shown again with its lines and Changed flag kept.
void ShowCommentEditor() {
    FrmCustom& w = frmCustom();
    if (!w.isLoaded()) w.LoadAsDesigned();
    w.Show(false);
}

}  // namespace grisk
