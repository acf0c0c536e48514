// The start's reads of "scores.ran": the program started as far as its
// main window and closed again on a player's folders whose "scores.ran" is
// the input. The start reads the display mode and whether a placement is
// kept (record 14), the window's place and size (record 15) and every
// record through its check (the opponents' best runs 10 and 11, the
// settings records 12 to 18), telling a damaged file; the close writes the
// settings, the placement and the display mode back.
//
// The folders are those the set-up program makes, after a first start and
// close with the player Ann signed in (made once a process).
//
// Checks: a start refused writes nothing; the window opens where its title
// bar can be reached; the close leaves no temporary file, changes no record
// of the scores but its own (a damaged one takes its blank record) and
// writes sound ones; a placement taken as stored is stored again as it was;
// a damage told at one start is not told again at the next.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/startup.h"
#include "engine/state.h"
#include "platform/damaged_files.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "records/record_checks.h"
#include "records/score_record.h"
#include "support/test_support.h"
#include "table/frm_grisk.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

// Every file under root with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& root) {
    std::map<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(root).relativeFilePath(path)] = grisk_fuzz::ReadFile(path);
    }
    return out;
}

void copyTree(const QString& from, const QString& to) {
    for (const auto& [name, bytes] : filesUnder(from)) grisk_fuzz::WriteFile(to + "/" + name, bytes);
}

// The data home of the program's folders: XDG_DATA_HOME while it is set.
class DataHome {
public:
    explicit DataHome(const QString& path) : kept_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", path.toUtf8());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", kept_); }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    QByteArray kept_;
};

void useScreen() {
    screen::Metrics m;
    m.widthTw = 1280 * screen::kTwipsPerPixel;
    m.heightTw = 1024 * screen::kTwipsPerPixel;
    screen::Inject(m);
}

void close() {
    if (FrmGriskExists() && frmGrisk().isLoaded()) frmGrisk().windowClosed();
    ReleaseFrmGrisk();
    ReleaseSingleInstanceLock();
}

// The folders after the set-up program, a first start with Ann signed in
// and a close: a data home made once.
QString templateHome() {
    static QString home;
    if (!home.isEmpty()) return home;
    const QString made = QDir::homePath() + "/start_scores_home";
    QDir(made).removeRecursively();
    QDir().mkpath(made);
    {
        DataHome data(made);
        QProcess setup;
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QCoreApplication::applicationDirPath() + "/grisk-setup", {});
        if (!setup.waitForFinished(120000) || setup.exitCode() != 0) grisk_fuzz::Finding("the set-up program failed");
        useScreen();
        grisk_test::QueueSignIn(QStringLiteral("Ann"));
        frmGrisk().Show();
        if (!frmGrisk().isLoaded()) grisk_fuzz::Finding("the first start failed");
        close();
    }
    grisk_test::ResetAll();
    home = made;
    return home;
}

bool toldOf(const QString& name) {
    for (const vb::ShownBox& b : vb::msgbox_script::shown())
        if (b.prompt.contains("\"" + name + "\"")) return true;
    return false;
}

// Record n of a file's bytes, zeros past its end (as a read gives them).
QByteArray recordAt(const QByteArray& file, int n) {
    const QByteArray r = file.mid(static_cast<qsizetype>(n - 1) * kScoreRecordLength, kScoreRecordLength);
    return r + QByteArray(kScoreRecordLength - r.size(), '\0');
}

// One start and close; false when the start was refused.
bool startAndClose(const QString& share) {
    const QString data = share + "/Quenmoor/Grisk and Varnok/Data/";
    const QString scores = data + "scores.ran";
    const QByteArray before = grisk_fuzz::ReadFile(scores);
    const std::map<QString, QByteArray> files = filesUnder(share);
    useScreen();
    frmGrisk().Show();
    FrmGrisk& f = frmGrisk();
    if (!f.isLoaded()) {
        close();
        if (filesUnder(share) != files) grisk_fuzz::Finding("a refused start wrote to the folders");
        return false;
    }
    if (f.Left() < 0 || f.Top() < 0 || f.Left() >= eng.ScreenWidthTw || f.Top() >= eng.ScreenHeightTw ||
        f.Width() <= 0 || f.Height() <= 0)
        grisk_fuzz::Finding("the window opened where it cannot be reached");

    // The placement as stored, when the window took it.
    const ScoreRecord mode = ScoreRecord::decode(recordAt(before, 14));
    const ScoreRecord place = ScoreRecord::decode(recordAt(before, 15));
    const bool placedAsStored = mode.Value4 == 20 && f.WindowState() == 0 && place.Value1 > 2 &&
                                f.Left() == place.Value3 && f.Top() == place.Value4 &&
                                f.Width() == place.Value2 && f.Height() == place.Value1;
    close();

    if (!QDir(data).entryList({"*.tmp", "~tempmoves.sav"}, QDir::Files | QDir::Hidden).isEmpty())
        grisk_fuzz::Finding("the close left a temporary file");
    const QByteArray after = grisk_fuzz::ReadFile(scores);
    const QByteArray blank = ScoreRecord{}.encode();
    const int records = static_cast<int>(std::max(before.size(), after.size()) / kScoreRecordLength) + 1;
    for (int n = 1; n <= records; ++n) {
        const QByteArray now = recordAt(after, n);
        if (now == recordAt(before, n) || now == blank) continue;
        const bool closesRecord = n >= 12 && n <= 18;
        if (!closesRecord) grisk_fuzz::Finding("the close changed a record that is not its own");
        if (!IsSoundScoreName(ScoreRecord::decode(now))) grisk_fuzz::Finding("the close wrote a record that is not sound");
    }
    if (placedAsStored) {
        const ScoreRecord kept = ScoreRecord::decode(recordAt(after, 15));
        if (kept.Value1 != place.Value1 || kept.Value2 != place.Value2 || kept.Value3 != place.Value3 ||
            kept.Value4 != place.Value4)
            grisk_fuzz::Finding("the window's place taken at the start was not stored again as it was");
    }
    return true;
}

}  // namespace

GRISK_FUZZ_TARGET(start_scores) {
    const QString home = templateHome();
    const QString share = grisk_fuzz::ScratchFolder() + "share";
    copyTree(home, share);
    grisk_fuzz::WriteFile(share + "/Quenmoor/Grisk and Varnok/Data/scores.ran", input);
    DataHome data(share);
    vb::msgbox_script::clearShown();
    if (!startAndClose(share)) return;
    if (!toldOf(QStringLiteral("scores.ran"))) return;
    // A later start: a new run, which finds the file as the close left it.
    ReleaseFrmGrisk();
    grisk_test::ResetAll();
    vb::msgbox_script::clearShown();
    if (startAndClose(share) && toldOf(QStringLiteral("scores.ran")))
        grisk_fuzz::Finding("a damaged scores.ran was told again at the next start");
}
