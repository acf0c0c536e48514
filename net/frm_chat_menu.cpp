// The chat window's menu: the chat log, the import and export of icons and
// sounds, and the help.
#include <QFileInfo>

#include "engine/general.h"
#include "engine/paths.h"
#include "engine/state.h"
#include "net/chat_lines.h"
#include "net/chat_log.h"
#include "net/frm_chat.h"
#include "net/state.h"
#include "platform/common_dialog.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/vberror.h"
#include "records/state.h"
#include "table/frm_pic.h"

namespace grisk {

namespace {

// Every logging notice shares one information box and title; the text is read as Latin-1, so only
// characters of that range show as written.
void loggingBox(const char* text) {
    vb::MsgBox(QString::fromLatin1(text), vb::vbInformation, QStringLiteral("Chat Logging"));
}

// What a file of the chat's folders is: its dialog's names and filter, and
// the extensions the chat takes.
struct ChatFileKind {
    // The folder imports are copied into and the export picker opens in; the import appends the
    // file name straight onto it, so it must end in a separator, as "Icons/" does.
    QString folder;
    // Extensions without the dot, passed to IsChatFileName and joined into the refusal text, e.g.
    // "jpg", "gif", "bmp" read ".jpg, .gif, .bmp" after the leading dot.
    QStringList extensions;
    // Filters are description|pattern pairs for the common dialog; the export title names the
    // first step of an export, picking the file to send.
    QString importTitle, importFilter, exportTitle, exportFilter;
};

// Only the exact title "Icon" selects pictures; every other title, "Sound" included, gets the WAV
// kind in the sounds folder.
ChatFileKind fileKind(const QString& title) {
    if (title == QLatin1String("Icon"))
        return {eng.UserFolder + "Icons/",
                {QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("bmp")},
                QStringLiteral("Import Icon"),
                QStringLiteral("Pictures (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"),
                QStringLiteral("Export Icon: Select Icon"),
                QStringLiteral("Picon Files (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp")};
    return {UserSoundsFolder(),
            {QStringLiteral("wav")},
            QStringLiteral("Import Sound"),
            QStringLiteral("Wav Sounds (*.wav)|*.wav"),
            QStringLiteral("Export Sound: Select WAV"),
            QStringLiteral("Wav Sounds (*.wav)|*.wav")};
}

// Shows a file dialog; false when it was cancelled or failed.
bool chooseFile(vb::CommonDialog& dlg, bool save) {
    try {
        // The callers set CancelError, so a cancel arrives as vb::Error and ends up as false here
        // too; an empty FileName after the dialog also counts as no choice.
        save ? dlg.ShowSave() : dlg.ShowOpen();
        return !dlg.FileName.isEmpty();
    } catch (const vb::Error&) {
        return false;
    }
}

// The folder of a chosen file is where the next import or export starts.
void keepLastFolder(const QString& chosen, const QString& start) {
    // Trailing slashes are stripped on both sides, so "C:/Pics/" and "C:/Pics" count as one folder
    // and no setting is written.
    const QString folder = QFileInfo(chosen).absolutePath();
    if (StripTrailingSlash(folder) != StripTrailingSlash(start)) SaveLastFolder(folder);
}

}  // namespace

// The window is still there and the opponent still connected: what a
// modal menu or dialog chose may still be done.
bool FrmChat::stillTalking() const { return isLoaded() && inet.NetPeers != 0; }

// PopupChat returns once the menu is closed, leaving the action in ChatAction and the chosen entry
// in LogItem, SoundItem or IconItem on the picture form.
void FrmChat::lblOptions_Click() {
    hideLists();
    FrmPic& pic = frmPic();
    pic.PopupChat();
    if (!stillTalking()) return;  // the connection ended while the menu was open
    const QString action = pic.ChatAction;
    if (action == QLatin1String("Log")) {
        // Entry 0 starts logging and any other entry stops it; for Sound and Icon, entry 0 imports
        // and any other exports. An unknown action does nothing.
        pic.LogItem == 0 ? startLogging() : stopLogging();
    } else if (action == QLatin1String("Sound") || action == QLatin1String("Icon")) {
        const int item = action == QLatin1String("Sound") ? pic.SoundItem : pic.IconItem;
        item == 0 ? ImportThis(action) : ExportThis(action);
    } else if (action == QLatin1String("Help")) {
        ShowHelp();
    }
}

void FrmChat::startLogging() {
    // NetPeers is checked before the log state, so with NetPeers at 99 the player is told to wait
    // even if a log is already open.
    if (inet.NetPeers == 99) {
        loggingBox("Please wait until you are connected to your opponent, then start the chat logging.");
        return;
    }
    if (inet.ChatLogOn) {
        loggingBox("You've already started logging this conversation, remember?");
        return;
    }
    // The folder last logged to is kept under Quenmoor/Options10/Log; an empty or no longer
    // existing folder falls back to the Documents folder.
    QString folder = vb::GetSetting(QStringLiteral("Quenmoor"), QStringLiteral("Options10"), QStringLiteral("Log"));
    if (folder.isEmpty() || !FolderExists(folder)) folder = eng.DocumentsFolder;
    vb::CommonDialog dlg;
    dlg.DialogTitle = QStringLiteral("Save Log to:");
    dlg.Filter = QStringLiteral("Text Files (*.txt)|*.txt");
    dlg.FileName = SafeLogFileName(recs.OppName) + ".txt";
    dlg.InitDir = folder;
    dlg.Flags = vb::cdlOFNHideReadOnly;
    // With CancelError set, a cancel throws with number cdlCancel, which the catch tells apart
    // from a real failure.
    dlg.CancelError = true;
    try {
        dlg.ShowSave();
    } catch (const vb::Error& e) {
        if (e.number() == vb::cdlCancel)
            vb::MsgBox(QStringLiteral("Logging Cancelled"), vb::vbInformation, QStringLiteral("Log cancelled"));
        else
            vb::MsgBox(QStringLiteral("Unable to start logging"), vb::vbCritical, QStringLiteral("Log failed"));
        return;
    }
    if (!stillTalking()) return;  // the connection ended while the dialog was open
    // Only the folder is remembered, and only when it differs from the one the dialog opened in,
    // so keeping the suggested folder writes no setting.
    const QString chosen = QFileInfo(dlg.FileName).absolutePath();
    if (StripTrailingSlash(chosen) != StripTrailingSlash(folder))
        vb::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Options10"), QStringLiteral("Log"), chosen);
    // The path is rebuilt from that folder and the bare file name; a false return is reported as a
    // failure and no success box is shown.
    if (!ChatLogOpen(chosen + "/" + QFileInfo(dlg.FileName).fileName(), recs.OppName)) {
        vb::MsgBox(QStringLiteral("Unable to start logging"), vb::vbCritical, QStringLiteral("Log failed"));
        return;
    }
    loggingBox("Logging Started");
}

void FrmChat::stopLogging() {
    // Only ChatLogOn is checked, so ChatLogClose runs only while a log is marked open.
    if (!inet.ChatLogOn) {
        loggingBox("Logging wasn't on.");
        return;
    }
    ChatLogClose();
    loggingBox("Logging Stopped");
}

void FrmChat::ImportThis(const QString& title) {
    const ChatFileKind kind = fileKind(title);
    const QString start = GetLastFolder();
    vb::CommonDialog dlg;
    dlg.DialogTitle = kind.importTitle;
    dlg.Filter = kind.importFilter;
    dlg.InitDir = start;
    // FileMustExist keeps the open dialog from returning a name typed for a file that is not
    // there.
    dlg.Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    dlg.CancelError = true;
    if (!chooseFile(dlg, false)) return;
    keepLastFolder(dlg.FileName, start);
    const QString name = QFileInfo(dlg.FileName).fileName();
    // The last folder is already saved at this point, so a refused file still moves where the next
    // dialog opens.
    if (!IsChatFileName(name, kind.extensions)) {
        vb::MsgBox("\"" + name + "\" cannot be imported: the chat takes only a plain file name ending in ." +
                       kind.extensions.join(QStringLiteral(", .")) + ".",
                   vb::vbExclamation, kind.importTitle);
        return;
    }
    const QString target = kind.folder + name;
    // Comparing absolute paths skips the copy when the chosen file already sits in the chat's
    // folder, instead of copying a file onto itself.
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(dlg.FileName).absoluteFilePath())
        CopyFileWhole(dlg.FileName, target);
    if (!isLoaded()) return;  // the lists are filled again when the window opens
    if (title == QLatin1String("Icon"))
        GetIconList();
    else
        GetSoundList();
}

// Two dialogs in a row: the first, opened in the chat's own folder, picks the file; the second, a
// save dialog seeded with that name and opened in the last folder, picks where it goes.
void FrmChat::ExportThis(const QString& title) {
    const ChatFileKind kind = fileKind(title);
    vb::CommonDialog pick;
    pick.DialogTitle = kind.exportTitle;
    pick.Filter = kind.exportFilter;
    pick.InitDir = kind.folder;
    pick.Flags = vb::cdlOFNHideReadOnly | vb::cdlOFNOverwritePrompt;
    pick.CancelError = true;
    if (!chooseFile(pick, false)) return;
    const QString name = QFileInfo(pick.FileName).fileName();
    vb::CommonDialog place;
    place.DialogTitle = QStringLiteral("Export - choose folder to Export to");
    place.Filter = kind.exportFilter;
    place.FileName = name;
    const QString start = GetLastFolder();
    place.InitDir = start;
    place.Flags = vb::cdlOFNHideReadOnly | vb::cdlOFNOverwritePrompt;
    place.CancelError = true;
    if (!chooseFile(place, true)) return;
    // Only the destination updates the last folder; the pick in the chat's folder never does.
    keepLastFolder(place.FileName, start);
    // A destination equal to the source path is skipped rather than copied onto itself.
    if (QFileInfo(place.FileName).absoluteFilePath() != QFileInfo(pick.FileName).absoluteFilePath())
        CopyFileWhole(pick.FileName, place.FileName);
}

}  // namespace grisk
