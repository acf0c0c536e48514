/*
 * Shows the Internet score files of one player at a time in a grid, for a chosen table size and
 * score file. Picking a player runs showEntry, which resets the size list to two players. The size
 * handler rebuilds the score-file list, that list's handler builds ScoreFileName, and showFile
 * fills the grid from that file. Two-player files list one row per opponent, sorted by name;
 * larger tables list games as groups of ShownPlayers rows with a coloured separator after each.
 * PlayerBase, ShownPlayers, ScoreFileName, ShownRecords and GroupStart are shared by these steps,
 * and the two delete buttons act on whatever ScoreFileName and the grid's selection name at the
 * time.
 */
#include "net/frm_scores_net.h"

#include <QFile>
#include <algorithm>

#include "engine/state.h"
#include "net/internet_scores.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/dialog_look.h"
#include "records/state.h"
#include "records/user_files.h"

namespace grisk {

namespace {

// The back colour of separator rows; GridNET_Click also reads it to tell a separator from a
// record.
constexpr int32_t kSeparatorColour = 0xFFFFC0;
constexpr int kShownRows = 12;  // the rows of names the grid holds before it grows
const QString kDefaultFile = QStringLiteral("Default Score File");
const QString kDeleteFileTitle = QStringLiteral("DELETE Score File");

// Fills the five columns Opponent, Played, Won, Lost and Margin, with Lost computed as Value1 -
// Value2: 10 played and 6 won show 4 lost.
QString rowText(const ScoreRecord& r) {
    return vb::Trim(r.Name) + '\t' + QString::number(r.Value1) + '\t' + QString::number(r.Value2) + '\t' +
           QString::number(r.Value1 - r.Value2) + '\t' + QString::number(r.Value3);
}

}  // namespace

FrmScoresNet::FrmScoresNet()
    : vb::Form(QStringLiteral("frmScoresNet")),
      lblPlayer(addControl(vb::Kind::Label, "lblPlayer")),
      lblSize(addControl(vb::Kind::Label, "lblSize")),
      cboMulti(addControl(vb::Kind::ComboBox, "cboMulti")),
      lblCompete(addControl(vb::Kind::Label, "lblCompete")),
      Combo1(addControl(vb::Kind::ComboBox, "Combo1")),
      GridNET(addControl(vb::Kind::Grid, "GridNET")),
      CmdNext(addControl(vb::Kind::CommandButton, "CmdNext")),
      Command2(addControl(vb::Kind::CommandButton, "Command2")),
      Command4(addControl(vb::Kind::CommandButton, "Command4")),
      Command1(addControl(vb::Kind::CommandButton, "Command1")) {
    setCaption(QStringLiteral("Internet Game Scores"));
    setBackColor(kDialogBackColor);
    Move(2000, 1500, 7080 + vb::FrameWidthTw(), 5940 + vb::FrameHeightTw());
    DialogControl(lblPlayer, QString(), 240, 160, 6600, 300);
    lblPlayer.setFontBold(true);
    DialogControl(lblSize, QStringLiteral("Table size:"), 240, 600, 1200, 255);
    DialogControl(cboMulti, QString(), 1440, 540, 2040, 315);
    DialogControl(lblCompete, QStringLiteral("Score file:"), 3660, 600, 960, 255);
    DialogControl(Combo1, QString(), 4620, 540, 2220, 315);
    // Style 2 makes both combo boxes lists to pick from rather than type into.
    for (vb::Control* list : {&cboMulti, &Combo1}) list->setStyle(2);
    GridNET.setGeometryTw(240, 1020, 6600, 4020);
    GridNET.setFixedCols(0);
    // In the format string a leading < aligns a column left and > aligns it right.
    GridNET.setFormatString(QStringLiteral("<Opponent|>Played|>Won|>Lost|>Margin"));
    const double widths[] = {2280, 1020, 1020, 1020, 1020};
    for (int c = 0; c < 5; ++c) GridNET.setColWidth(c, widths[c]);
    const std::pair<vb::Control*, const char*> buttons[] = {{&CmdNext, "&Next Player"},
                                                            {&Command2, "Delete &File"},
                                                            {&Command4, "Delete &Opponent"},
                                                            {&Command1, "&Close"}};
    int column = 0;
    // The four buttons step 1680 twips from 240, so their left edges are 240, 1920, 3600 and 5280.
    for (const auto& [button, caption] : buttons)
        DialogControl(*button, QString::fromLatin1(caption), 240 + 1680 * column++, 5220, 1560, 420);
    Command1.setCancel(true);
}

void FrmScoresNet::Form_Load() {
    cboMulti.Clear();
    for (const char* size : {"2 Player Games", "3 Player Games", "4 Player Games"})
        cboMulti.AddItem(QString::fromLatin1(size));
    ClearGridNET();
    GroupStart = 0;
    // The smaller of the recorded count and the list's upper bound is used, so no lookup passes
    // the end of the list.
    const int count = std::min(recs.ScoreFileCount, recs.ScoreFileList.ubound(1));
    FileIndex = count >= 1 ? 1 : 0;
    // The player's own two-player entry, such as "PLAYER_2", is shown first. Without one the first
    // entry is shown, and with no entries FileIndex 0 falls back to eng.PlayerName.
    const QString own = vb::UCase(vb::Trim(eng.PlayerName) + "_2");
    for (int i = 1; i <= count; ++i)
        if (vb::UCase(recs.ScoreFileList(i)) == own) {
            FileIndex = i;
            break;
        }
    CmdNext.setEnabled(count > 1);
    showEntry(FileIndex);
}

// The entry's player with their two-player file, the competition list of
// two players.
void FrmScoresNet::showEntry(int index) {
    // An entry like "PLAYER_2" loses its last two characters to give "PLAYER"; an index outside
    // the list takes the trimmed eng.PlayerName instead.
    FileIndex = index;
    const int count = std::min(recs.ScoreFileCount, recs.ScoreFileList.ubound(1));
    if (index >= 1 && index <= count)
        PlayerBase = vb::Left(recs.ScoreFileList(index), std::max(0, static_cast<int>(recs.ScoreFileList(index).size()) - 2));
    else
        PlayerBase = vb::Trim(eng.PlayerName);
    lblPlayer.setCaption("Quenmoor Player: " + PlayerBase);
    // Every change of player returns to the two-player size.
    cboMulti.setListIndex(0);
    cboMulti_Click();
}

void FrmScoresNet::Click(vb::Control& c) {
    if (&c == &cboMulti) cboMulti_Click();
    else if (&c == &Combo1) Combo1_Click();
    else if (&c == &CmdNext) CmdNext_Click();
    else if (&c == &Command1) Command1_Click();
    else if (&c == &Command2) Command2_Click();
    else if (&c == &Command4) Command4_Click();
    else if (&c == &GridNET) GridNET_Click();
}

void FrmScoresNet::cboMulti_Click() {
    // No selection (ListIndex -1) counts as the first item, giving 2 players; item 1 gives 3
    // players.
    ShownPlayers = std::max(0, cboMulti.ListIndex()) + 2;
    CompetitionList();
    Combo1_Click();
}

void FrmScoresNet::CompetitionList() {
    Combo1.Clear();
    Combo1.AddItem(kDefaultFile);
    inet.NumCompetitionFiles = 0;
    ListCompetitionFiles(PlayerBase + "_" + QString::number(ShownPlayers));
    // Entry 0 is always the default file, so competition files sit at list index 1 and up.
    for (int i = 1; i <= inet.NumCompetitionFiles; ++i) Combo1.AddItem(inet.CompetitionFiles(i));
    Combo1.setListIndex(0);
}

void FrmScoresNet::Combo1_Click() {
    const QString base = eng.UserFolder + PlayerBase + "_" + QString::number(ShownPlayers);
    // For player PLAYER and three players, the default entry gives UserFolder + "PLAYER_3.ran",
    // and a competition file named Club gives UserFolder + "PLAYER_3_Club.rcm".
    ScoreFileName = Combo1.ListIndex() <= 0 ? base + ".ran" : base + "_" + Combo1.Text() + ".rcm";
    showFile();
}

void FrmScoresNet::showFile() {
    // A group chosen in the previous file is forgotten before another file is shown.
    GroupStart = 0;
    if (!QFile::exists(ScoreFileName)) {
        ClearGridNET();
        return;
    }
    if (ShownPlayers == 2)
        PrintUsers();
    else
        ShowCompetitionScores();
}

void FrmScoresNet::ClearGridNET() {
    // Shrinking the grid to its heading and growing it again drops every old row, and the loop
    // paints the twelve rows white so no separator colour remains.
    GridNET.setRows(1);
    GridNET.setRows(kShownRows + 1);
    for (int r = 1; r <= kShownRows; ++r)
        for (int c = 0; c < GridNET.Cols(); ++c) GridNET.setCellBackColor(r, c, 0xFFFFFF);
    // Row 0 is the heading, so nothing counts as chosen afterwards.
    GridNET.setRow(0);
    ShownRecords = 0;
}

void FrmScoresNet::PrintUsers() {
    ClearGridNET();
    lblPlayer.setCaption("Quenmoor Player: " + PlayerBase);
    std::vector<ScoreRecord> rows = ReadScoreRows(ScoreFileName, 2).rows;
    if (rows.size() >= 2)
        std::stable_sort(rows.begin(), rows.end(), [](const ScoreRecord& a, const ScoreRecord& b) {
            return vb::Trim(a.Name).compare(vb::Trim(b.Name), Qt::CaseInsensitive) < 0;
        });
    int r = 0;
    for (const ScoreRecord& rec : rows) {
        ++r;
        // The grid grows by one row for each record after the twelfth.
        if (r > kShownRows) GridNET.setRows(r + 1);
        const QStringList cells = rowText(rec).split('\t');
        for (int c = 0; c < cells.size(); ++c) GridNET.setTextMatrix(r, c, cells[c]);
    }
    // ShownRecords bounds which rows Delete Opponent accepts as chosen.
    ShownRecords = r;
}

void FrmScoresNet::ShowCompetitionScores() {
    ClearGridNET();
    lblPlayer.setCaption("Quenmoor Player: " + PlayerBase);
    const std::vector<ScoreRecord> rows = ReadScoreRows(ScoreFileName, ShownPlayers).rows;
    // AddItem appends after the last row, so the grid is cut to its heading first.
    GridNET.setRows(1);
    int k = 0;
    for (const ScoreRecord& rec : rows) {
        GridNET.AddItem(rowText(rec));
        // A separator row follows every ShownPlayers records: three players and six records fill
        // rows 1 to 3, a separator at 4, rows 5 to 7 and a separator at 8.
        if (++k % ShownPlayers == 0) {
            GridNET.AddItem(QStringLiteral(" \t \t \t \t "));
            for (int c = 0; c < GridNET.Cols(); ++c) GridNET.setCellBackColor(GridNET.Rows() - 1, c, kSeparatorColour);
        }
    }
    // Short lists are padded to the twelve rows that the empty grid shows.
    if (GridNET.Rows() < kShownRows + 1) GridNET.setRows(kShownRows + 1);
    ShownRecords = static_cast<int>(rows.size());
}

// A click on any cell of a row chooses what the grid then shows selected:
// that opponent (the grid selects the row), or the row's whole group. What
// Delete Opponent removes is always what is shown chosen.
void FrmScoresNet::GridNET_Click() {
    if (ShownPlayers == 2) return;  // the row is selected
    const int row = GridNET.Row();
    if (row < 1 || GridNET.CellBackColor(row, 0) == kSeparatorColour || vb::Trim(GridNET.TextMatrix(row, 0)).isEmpty()) {
        // The heading, a separator or an empty row chooses nothing.
        GroupStart = 0;
        GridNET.setRow(0);
        return;
    }
    // Each group takes ShownPlayers + 1 rows, counting its separator. With three players, a click
    // on row 6 gives group 1, selects rows 5 to 7 and sets GroupStart to 2 + 3 = 5; group 0 gives
    // 2.
    const int group = (row - 1) / (ShownPlayers + 1);
    const int first = 1 + group * (ShownPlayers + 1);
    GridNET.setRow(first);
    GridNET.setRowSel(first + ShownPlayers - 1);
    // GroupStart is the value DeleteScoreGroup takes; 2 or more marks a chosen group and 0 means
    // none.
    GroupStart = 2 + group * ShownPlayers;
}

void FrmScoresNet::CmdNext_Click() {
    const int count = std::min(recs.ScoreFileCount, recs.ScoreFileList.ubound(1));
    if (count < 1) return;
    auto base = [](int i) {
        const QString& entry = recs.ScoreFileList(i);
        return vb::Left(entry, std::max(0, static_cast<int>(entry.size()) - 2));
    };
    // The current player's base name; later entries with the same base are that player's other
    // files and are skipped.
    const QString current = FileIndex >= 1 && FileIndex <= count ? base(FileIndex) : PlayerBase;
    int next = 1;
    // The search starts after FileIndex and falls back to entry 1 when no later entry names
    // another player: with PLAYER_2, PLAYER_3 and OTHER_2, entry 1 leads to 3, and entry 3 leads
    // back to 1.
    for (int i = std::max(FileIndex, 0) + 1; i <= count; ++i)
        if (base(i) != current) {
            next = i;
            break;
        }
    showEntry(next);
}

void FrmScoresNet::Command2_Click() {
    // The grid shows an empty file for a player's file that is not there.
    if (!QFile::exists(ScoreFileName)) {
        vb::MsgBox(QStringLiteral("There is no score file to delete."), vb::vbExclamation, kDeleteFileTitle);
        return;
    }
    if (vb::MsgBox(QStringLiteral("Are you sure you want to delete this entire score file?"), vb::vbYesNo,
                   QStringLiteral("DELETE PLAYER")) != vb::vbYes)
        return;
    // The grid is cleared before the removal and redrawn if the removal fails.
    ClearGridNET();
    if (!QFile::remove(ScoreFileName)) {
        vb::MsgBox(QStringLiteral("The score file could not be deleted."), vb::vbExclamation, kDeleteFileTitle);
        showFile();
        return;
    }
    vb::MsgBox(QStringLiteral("Score file eliminated."), vb::vbExclamation, kDeleteFileTitle);
    // After a removal the file list is read again. With no entries left the window closes;
    // otherwise FileIndex is clamped into the shorter list.
    ListScoreFiles();
    const int count = std::min(recs.ScoreFileCount, recs.ScoreFileList.ubound(1));
    if (count < 1) {
        Unload();
        return;
    }
    CmdNext.setEnabled(count > 1);
    showEntry(std::clamp(FileIndex, 1, count));
}

void FrmScoresNet::Command4_Click() {
    const int row = GridNET.Row();
    const bool groups = ShownPlayers > 2;
    // A two-player grid needs a record row, 1..ShownRecords; a group grid needs a group chosen by
    // GridNET_Click.
    const bool chosen = groups ? GroupStart >= 2 : row >= 1 && row <= ShownRecords;
    if (!chosen) {
        // The prompt replaces the player caption until the grid is next drawn, which restores it.
        lblPlayer.setCaption(QStringLiteral("Select a player"));
        return;
    }
    if (vb::MsgBox(QStringLiteral("Are you sure you want to delete this opponent?"), vb::vbYesNo,
                   QStringLiteral("DELETE OPPONENT")) != vb::vbYes)
        return;
    const ScoreEdit done = groups ? DeleteScoreGroup(ScoreFileName, GroupStart, ShownPlayers)
                                  : DeleteScoreOpponent(ScoreFileName, GridNET.TextMatrix(row, 0));
    if (done == ScoreEdit::NotFound)
        vb::MsgBox(QStringLiteral("Opponent Not Found"), vb::vbOKOnly, QStringLiteral("DELETE OPPONENT"));
    else if (done == ScoreEdit::Failed)
        vb::MsgBox(QStringLiteral("The score file could not be changed."), vb::vbExclamation,
                   QStringLiteral("DELETE OPPONENT"));
    // The grid is redrawn in every case, which also clears GroupStart.
    showFile();
}

void FrmScoresNet::Command1_Click() { Unload(); }

// No group choice outlives the form.
void FrmScoresNet::Form_QueryUnload(int&, int) { GroupStart = 0; }

FrmScoresNet& frmScoresNet() { return vb::DefaultInstance<FrmScoresNet>::get(); }
bool FrmScoresNetExists() { return vb::DefaultInstance<FrmScoresNet>::exists(); }
void ReleaseFrmScoresNet() { vb::DefaultInstance<FrmScoresNet>::release(); }

}  // namespace grisk
