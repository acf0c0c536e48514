// The chat log's setting: the folder kept as "Log" in the settings store
// ("Quenmoor.ini", a file hand edits and other programs may change), which
// Start Logging in the chat window's menu reads to propose where the log
// goes, the log's name proposed from the opponent's name (a peer's), and
// the folder the player chooses kept again for the next time.
//
// Input: the opponent's name (up to a line feed), the name of the folder
// the player picks for the log when the one proposed lies outside this
// input's folder (up to a line feed), then the settings store's bytes.
//
// Checks: the folder proposed is one that is there; the log is opened at
// the file chosen and takes the lines said; a folder chosen is kept and
// read back as it was, and is the one proposed the next time; no file
// outside the input's folder is written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "engine/state.h"
#include "net/chat_log.h"
#include "net/frm_chat.h"
#include "net/state.h"
#include "platform/common_dialog.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/popup_menu.h"
#include "platform/settings.h"
#include "records/state.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

QString logSetting() {
    return vb::GetSetting(QStringLiteral("Quenmoor"), QStringLiteral("Options10"), QStringLiteral("Log"));
}

// The chat menu's entry (0 Start Logging, 1 Stop Logging), as the player
// picks it.
void menu(FrmChat& chat, int entry) {
    vb::popup_script::pushChoice(entry);
    vb::UserClicks(chat.lblOptions);
}

// Start Logging cancelled in its dialog: the folder the dialog proposed.
QString proposedFolder(FrmChat& chat) {
    vb::dialog_script::pushCancel();
    menu(chat, 0);
    const auto& shown = vb::dialog_script::shown();
    if (shown.empty()) grisk_fuzz::Finding("Start Logging showed no dialog");
    if (inet.ChatLogOn) grisk_fuzz::Finding("a cancelled dialog started the log");
    return shown.back().initDir;
}

bool inside(const QString& path, const QString& folder) {
    return QFileInfo(path).absoluteFilePath().startsWith(QFileInfo(folder).absoluteFilePath() + "/");
}

// A folder name the file system takes, from the input's bytes. A stored
// folder is read without the blanks at its ends and one backslash at its
// end (as on the systems whose folder names cannot end in either): a name
// the player picks ends in neither.
QString folderName(const QByteArray& bytes) {
    QString name = QString::fromUtf8(bytes).left(80);
    name.remove(QLatin1Char('/'));
    name.remove(QChar(0));
    while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('\\'))) name.chop(1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("logs");
    return name;
}

}  // namespace

GRISK_FUZZ_TARGET(chat_log) {
    grisk_fuzz::Input in(input);
    const QString opponent = QString::fromUtf8(in.takeLine());
    const QString picked = folderName(in.takeLine());
    grisk_fuzz::WriteFile(vb::SettingsFilePath(QStringLiteral("Quenmoor")), in.rest());

    grisk_fuzz::UseScratchFolders(true);
    const QString scratch = grisk_fuzz::ScratchFolder();
    eng.DocumentsFolder = scratch + "Documents";
    QDir().mkpath(eng.DocumentsFolder);
    grisk_fuzz::JoinHost(QStringLiteral("96"));
    recs.OppName = opponent;
    FrmChat& chat = frmChat();
    chat.LoadAsDesigned();
    chat.Show();

    const QString before = logSetting();
    const QString proposed = proposedFolder(chat);
    if (!QFileInfo(proposed).isDir()) grisk_fuzz::Finding("the log's folder proposed is not there: " + proposed);
    if (logSetting() != before) grisk_fuzz::Finding("a cancelled dialog changed the setting");

    // The player takes the name proposed, in the folder proposed when it is
    // this input's, else in a folder of their own.
    const QString name = SafeLogFileName(recs.OppName) + ".txt";
    if (name.contains(QLatin1Char('/'))) grisk_fuzz::Finding("the log's name proposed is a path: " + name);
    QString folder = proposed;
    if (!inside(proposed + "/x", scratch)) {
        folder = scratch + "chosen/" + picked;
        if (!QDir().mkpath(folder)) return;
    }
    const QString chosen = folder + "/" + name;
    vb::dialog_script::pushFile(chosen);
    menu(chat, 0);
    if (!inet.ChatLogOn) return;  // the file could not be opened: told
    if (QFileInfo(ChatLogPath()).absoluteFilePath() != QFileInfo(chosen).absoluteFilePath())
        grisk_fuzz::Finding("the log is not the file chosen: " + ChatLogPath());
    vb::UserTypes(chat.Text2, QStringLiteral("kept in the log"));
    vb::UserClicks(chat.Command1);
    menu(chat, 1);
    if (inet.ChatLogOn) grisk_fuzz::Finding("Stop Logging left the log open");
    QFile log(chosen);
    if (!log.open(QIODevice::ReadOnly) || !log.readAll().contains("kept in the log"))
        grisk_fuzz::Finding("the line said is not in the log");

    // The folder chosen is kept when it is not the one proposed, and is
    // proposed the next time.
    const QString kept = logSetting();
    if (folder != proposed && kept != QFileInfo(chosen).absolutePath())
        grisk_fuzz::Finding("the folder chosen is kept as \"" + kept + "\"");
    if (QFileInfo(proposedFolder(chat)).absoluteFilePath() != QFileInfo(chosen).absolutePath())
        grisk_fuzz::Finding("the folder chosen is not proposed the next time");
    chat.Unload();
}
