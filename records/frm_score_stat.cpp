/*
 * Shows the scores window: a four-tab strip with a scoreboard of the profile players plus a
 * computer row, one player's statistics and best runs, and the high-score table, with buttons that
 * delete or clear stored data. Player data comes from the profile file held in prefs_ from
 * Form_Load until QueryUnload. Record 1 is shared and records 2 onward hold players, tied to grid
 * rows through RowRecord and to the name list by entry i naming record i + 1. Whole-file changes
 * read every record through storedRecords, edit the list and rewrite the file, which reopens
 * prefs_, while clearing one player writes its record in place. After a change the name list,
 * CurrentProfile and ProfileRec are brought in line, and the scoreboard is drawn again.
 */
#include "records/frm_score_stat.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <initializer_list>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/profile.h"
#include "records/profile_record.h"
#include "records/record_checks.h"
#include "records/record_fields.h"
#include "records/record_rewrite.h"
#include "records/score_record.h"
#include "records/state.h"
#include "shell/state.h"
#include "table/form_scaling.h"

namespace grisk {

namespace {

constexpr int32_t kFormBack = 0xC8D0D4;
constexpr int32_t kMessageColour = 0x0000C0;
constexpr int32_t kDataTint = 0xFFFFC0;   // the high-score table's data columns
constexpr int32_t kOrderTint = 0xC0FFFF;  // the column the table is ordered by
// Scoreboard row 1 is the computer, and its RowRecord is the shared record 1.
constexpr int kComputerRow = 1;
constexpr int kFirstProfile = 2;
// There is one stat slot per name in kSlotNames, in the same order as the profile's GamesPlayed,
// GamesWon and Margin slots.
constexpr int kStatSlots = 7;
// The high-score file holds the overall table in records 1..10 and the side table from record 11
// (kSideTableFirst).
constexpr int kHighEntries = 10;
constexpr int kSideTableFirst = 11;
// These are records of scores.ran, cleared together with the high-score table.
constexpr int kOpponentsRunRecord = 10;
constexpr int kOpponentsSideRecord = 11;

// The design, in twips.
constexpr double kMargin = 120;
constexpr double kStripWidth = 9600;
constexpr double kStripHeight = 5400;
// Page content starts 500 twips below the strip's top, below the tabs.
constexpr double kPageTop = kMargin + 500;
constexpr double kButtonHeight = 420;

const QString kDeleteTitle = QStringLiteral("DELETE");

// Column widths (twips) of a grid, from its first column on, at the scale
// the window is shown at.
void setWidths(vb::Control& grid, std::initializer_list<double> widths, double scale = 1) {
    int col = 0;
    for (double w : widths)
        if (col < grid.Cols()) grid.setColWidth(col++, w * scale);
}

// Entry s labels stat slot s (0..6) of the profile record.
const char* const kSlotNames[kStatSlots] = {"All games", "Average", "Clever", "Ruthless",
                                            "2 players", "3 players", "4 players"};

QString dateText(double when) {
    if (when == 0) return QString();
    // The value counts whole days from the base day shown, and the cast drops any fraction. Zero
    // means no date and gives blank text.
    const QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(when));
    return QLocale().toString(day, QLocale::ShortFormat);
}

bool confirmed(const QString& prompt, const QString& title) {
    // Only Yes confirms, so closing the box counts as No.
    return vb::MsgBox(prompt, vb::vbYesNo | vb::vbQuestion, title) == vb::vbYes;
}

}  // namespace

FrmScoreStat::FrmScoreStat()
    : vb::Form(QStringLiteral("frmScoreStat")),
      SSTab1(addControl(vb::Kind::TabStrip, "SSTab1")),
      GridScores(addControl(vb::Kind::Grid, "GridScores")),
      fraMaintain(addControl(vb::Kind::Frame, "fraMaintain")),
      Maintance(addArray(vb::Kind::CommandButton, "Maintance", 0)),
      Combo1(addControl(vb::Kind::ComboBox, "Combo1")),
      GridStats(addControl(vb::Kind::Grid, "GridStats")),
      GridRun(addControl(vb::Kind::Grid, "GridRun")),
      cmdClearStats(addControl(vb::Kind::CommandButton, "cmdClearStats")),
      lblBest(addControl(vb::Kind::Label, "lblBest")),
      GridHigh(addControl(vb::Kind::Grid, "GridHigh")),
      cmdSwitch(addControl(vb::Kind::CommandButton, "cmdSwitch")),
      cmdClear(addControl(vb::Kind::CommandButton, "cmdClear")),
      Label1(addControl(vb::Kind::Label, "Label1")),
      cmdClose(addControl(vb::Kind::CommandButton, "cmdClose")) {
    setCaption(QStringLiteral("Scores and Stats"));
    setBackColor(kFormBack);
    SSTab1.setGeometryTw(kMargin, kMargin, kStripWidth, kStripHeight);
    SSTab1.setTabs(4);
    const char* const tabs[] = {"Scoreboard", "Statistics", "Runs", "High Scores"};
    for (int t = 0; t < 4; ++t) SSTab1.setTabCaption(t, QString::fromLatin1(tabs[t]));
    const double inner = kMargin + 150;
    // Page controls run from inner = 270 to bottom = 5370 twips.
    const double bottom = kMargin + kStripHeight - 150;

    // The scoreboard and its maintenance.
    GridScores.setContainer(&SSTab1, 0);
    GridScores.setGeometryTw(inner, kPageTop, 6000, bottom - kPageTop);
    GridScores.setFixedCols(0);
    // In these format strings, "<", ">" and "^" left-align, right-align and centre a column.
    GridScores.setFormatString(QStringLiteral("<Player|>Played|>Won|>Lost|>Margin"));
    setWidths(GridScores, {1900, 1000, 1000, 1000, 1000});
    fraMaintain.setContainer(&SSTab1, 0);
    fraMaintain.setCaption(QStringLiteral("Scoreboard Maintenance"));
    fraMaintain.setBackColor(SSTab1.BackColor());
    // The frame starts at 270 + 6000 + 150 = 6420 and is 9570 - 6420 = 3150 wide.
    const double frameLeft = inner + 6000 + 150;
    fraMaintain.setGeometryTw(frameLeft, kPageTop, kMargin + kStripWidth - 150 - frameLeft, 2700);
    // Maintance_Click reads these indexes: 0 deletes a player, 1 deletes all players, 2 clears one
    // player's scores and 3 clears all scores.
    const char* const actions[] = {"Delete Player", "Delete ALL Players", "Clear Player Scores", "Clear ALL scores"};
    for (int i = 0; i <= 3; ++i) {
        vb::Control& b = Maintance.ensure(i);
        b.setContainer(&fraMaintain);
        b.setCaption(QString::fromLatin1(actions[i]));
        // Button tops are 970, 1530, 2090 and 2650. The last ends at 3070, inside the frame's
        // bottom at 3320.
        b.setGeometryTw(frameLeft + 200, kPageTop + 350 + i * 560, fraMaintain.widthTw() - 400, kButtonHeight);
        b.setBackColor(kFormBack);
        b.setVisible(true);
    }

    // The statistics and runs of one player.
    Combo1.setContainer(&SSTab1);
    Combo1.setStyle(2);
    Combo1.setGeometryTw(inner, kPageTop, 3500, 315);
    Combo1.setVisible(false);
    GridStats.setContainer(&SSTab1, 1);
    GridStats.setGeometryTw(inner, kPageTop + 500, kStripWidth - 300, 2700);
    GridStats.setFormatString(QStringLiteral("<Games|>Played|>Won|>Lost|>Margin"));
    setWidths(GridStats, {2400, 1200, 1200, 1200, 1200});
    GridRun.setContainer(&SSTab1, 2);
    GridRun.setGeometryTw(inner, kPageTop + 500, kStripWidth - 300, 1800);
    GridRun.setFormatString(QStringLiteral("<Best run|>Side|>Hand|>Hold|>Total"));
    setWidths(GridRun, {3600, 1000, 1000, 1000, 1000});
    cmdClearStats.setContainer(&SSTab1, 2);
    cmdClearStats.setCaption(QStringLiteral("Clear Run Stats"));
    cmdClearStats.setGeometryTw(inner, kPageTop + 2500, 2200, kButtonHeight);
    cmdClearStats.setBackColor(kFormBack);

    // The high scores.
    lblBest.setContainer(&SSTab1, 3);
    lblBest.setCaption(QStringLiteral("Best Overall"));
    lblBest.setGeometryTw(inner, kPageTop + 30, 3000, 300);
    lblBest.setForeColor(0);
    lblBest.setFontBold(true);
    GridHigh.setContainer(&SSTab1, 3);
    // The grid height is 5370 - 620 - 400 - 420 - 120 = 3810, which leaves the buttons' row and a
    // 120-twip gap below it.
    GridHigh.setGeometryTw(inner, kPageTop + 400, kStripWidth - 300, bottom - kPageTop - 400 - kButtonHeight - 120);
    cmdSwitch.setContainer(&SSTab1, 3);
    cmdSwitch.setCaption(QStringLiteral("Show Best Side"));
    cmdSwitch.setGeometryTw(inner, bottom - kButtonHeight, 2000, kButtonHeight);
    cmdClear.setContainer(&SSTab1, 3);
    cmdClear.setCaption(QStringLiteral("Clear Best Run Stats"));
    cmdClear.setGeometryTw(inner + 2200, bottom - kButtonHeight, 2400, kButtonHeight);
    for (vb::Control* b : {&cmdSwitch, &cmdClear}) b->setBackColor(kFormBack);

    // The message line and Close sit at 120 + 5400 + 150 = 5670, below the strip.
    const double lineTop = kMargin + kStripHeight + 150;
    Label1.setGeometryTw(kMargin, lineTop + 60, 6500, 300);
    Label1.setBackStyle(0);
    Label1.setForeColor(kMessageColour);
    cmdClose.setCaption(QStringLiteral("Close"));
    cmdClose.setCancel(true);
    cmdClose.setGeometryTw(kMargin + kStripWidth - 1300, lineTop, 1300, kButtonHeight);
    cmdClose.setBackColor(kFormBack);
    // Close is both Cancel and Default, so both Esc and Enter close the window.
    cmdClose.setDefault(true);
    setWidth(kStripWidth + 2 * kMargin + vb::FrameWidthTw());
    setHeight(lineTop + kButtonHeight + kMargin + vb::FrameHeightTw());
}

void FrmScoreStat::Form_Load() {
    columnScale_ = 1;
    // No scaling happens while cmd.FormLoading is set, and the columns then keep their design
    // widths.
    if (!cmd.FormLoading) {
        ScaleFormToScreen(*this, kScaleToScreen, 0);
        // The grids' columns go with them, so that they fill their grids as
        // designed (on a small screen, no column lies beyond its grid).
        columnScale_ = FormScaleFactors(kScaleToScreen, 0).x;
        for (vb::Control* grid : {&GridScores, &GridStats, &GridRun, &GridHigh})
            for (int col = 0; col < grid->Cols(); ++col) grid->setColWidth(col, grid->ColWidth(col) * columnScale_);
    }
    FrmGrisk& main = frmGrisk();
    // Over the table, never above or left of the screen's edge.
    Move(std::max(0.0, main.Left() + (main.Width() - Width()) / 2),
         std::max(0.0, main.Top() + (main.Height() - Height()) / 3), Width(), Height());
    // The window is loaded afresh for each showing, so these start clean every time.
    SelectedRow = 0;
    StatsRecord = 0;
    HighFirst = 1;
    comboFilled_ = false;
    // A failed open is only warned about, and the window still opens.
    if (!prefs_.open(PrefsPath(), kPlayerProfileRecordLength))
        qWarning("%s", qUtf8Printable(prefs_.errorText()));
    PrintNames();
    if (recs.StatsTab != 0) {
        // A stored tab out of range is clamped, e.g. 7 becomes 3. Tab 0 needs no click, since it
        // shows by default.
        SSTab1.setTab(std::clamp(recs.StatsTab, 0, SSTab1.Tabs() - 1));
        SSTab1_Click();
    }
}

void FrmScoreStat::Form_QueryUnload(int&, int) { prefs_.close(); }

void FrmScoreStat::Click(vb::Control& c) {
    if (&c == &SSTab1)
        SSTab1_Click();
    else if (&c == &GridScores)
        SelectedRow = GridScores.Row() >= 1 ? GridScores.Row() : 0;
    else if (c.Name() == QLatin1String("Maintance"))
        Maintance_Click(c.Index());
    else if (&c == &Combo1)
        Combo1_Click();
    else if (&c == &cmdClearStats)
        cmdClearStats_Click();
    else if (&c == &cmdSwitch)
        cmdSwitch_Click();
    else if (&c == &cmdClear)
        cmdClear_Click();
    else if (&c == &cmdClose)
        Unload();
}

bool FrmScoreStat::ownRecord(int recNo) const { return recs.HasProfile && recNo == recs.CurrentProfile; }

void FrmScoreStat::PrintNames() {
    // Two rows keep the header and the computer row and drop every player row. RowRecord is
    // rebuilt in step with them.
    GridScores.setRows(2);
    GridScores.setTextMatrix(kComputerRow, 0,
                             recs.OppIndex < 1 ? QStringLiteral("Grisk") : QStringLiteral("Grisk (& friends)"));
    RowRecord.assign(2, 0);
    RowRecord[kComputerRow] = 1;
    long long played = 0, won = 0, margin = 0;
    for (int recNo = kFirstProfile, count = prefs_.recordCount(); recNo <= count; ++recNo) {
        PlayerProfileRecord p;
        // Skipping rows here still keeps RowRecord's row-to-record map exact, because each added
        // row pushes its own record number.
        if (ReadStored(prefs_, recNo, p, IsSoundProfile) != Stored::Sound) continue;  // a damaged record
        const QString name = vb::Trim(StoredText(p.Seats(0).Name));
        if (name.isEmpty()) continue;  // a removed player's place
        const int lost = p.GamesPlayed(0) - p.GamesWon(0);
        GridScores.AddItem(name + '\t' + QString::number(p.GamesPlayed(0)) + '\t' + QString::number(p.GamesWon(0)) +
                           '\t' + QString::number(lost) + '\t' + QString::number(p.Margin(0)));
        RowRecord.push_back(recNo);
        played += p.GamesPlayed(0);
        won += p.GamesWon(0);
        margin += p.Margin(0);
    }
    // The computer side's totals: the players' losses are its wins.
    GridScores.setTextMatrix(kComputerRow, 1, QString::number(played));
    GridScores.setTextMatrix(kComputerRow, 2, QString::number(played - won));
    GridScores.setTextMatrix(kComputerRow, 3, QString::number(won));
    GridScores.setTextMatrix(kComputerRow, 4, QString::number(-margin));
    // Row 0 shows no player as chosen, matching SelectedRow 0.
    GridScores.setRow(0);  // no player chosen
}

void FrmScoreStat::SSTab1_Click() {
    const int tab = SSTab1.Tab();
    Combo1.setVisible(tab == 1 || tab == 2);
    if (tab == 1 || tab == 2) {
        // The combo is filled once per load, and again after a delete clears comboFilled_.
        if (!comboFilled_) fillCombo();
        if (tab == 1 && StatsRecord != 0) GetStats(StatsRecord);
        if (tab == 2 && StatsRecord != 0) GetRun(StatsRecord);
    } else if (tab == 3) {
        SetUpGridHigh();
        HighStuff();
    }
}

void FrmScoreStat::fillCombo() {
    comboFilled_ = true;
    Combo1.Clear();
    const QString own = vb::UCase(vb::Trim(eng.PlayerName));
    // With a signed-in name, that name comes first and is selected, and StatsRecord points at its
    // record so that the tabs show it at once.
    if (recs.HasProfile && !own.isEmpty()) {
        Combo1.AddItem(vb::Trim(eng.PlayerName));
        Combo1.setListIndex(0);
        StatsRecord = recs.CurrentProfile;
    }
    for (int i = 1; i <= recs.NumPlayerNames; ++i) {
        const QString name = vb::Trim(recs.PlayerNames(i));
        // Blank names are skipped, and so is the signed-in name, compared case-insensitively.
        if (name.isEmpty() || (recs.HasProfile && vb::UCase(name) == own)) continue;
        Combo1.AddItem(name);
    }
}

void FrmScoreStat::Combo1_Click() {
    const QString chosen = vb::UCase(Combo1.Text());
    // The first case-insensitive match wins, and entry i is record i + 1. With no match,
    // StatsRecord stays as it was.
    for (int i = 1; i <= recs.NumPlayerNames; ++i)
        if (vb::UCase(vb::Trim(recs.PlayerNames(i))) == chosen) {
            StatsRecord = i + 1;
            break;
        }
    if (SSTab1.Tab() == 2)
        GetRun(StatsRecord);
    else
        GetStats(StatsRecord);
}

void FrmScoreStat::GetStats(int recNo) {
    PlayerProfileRecord p;
    // One row keeps only the header, so an unreadable record leaves the grid empty.
    GridStats.setRows(1);
    if (ReadStored(prefs_, recNo, p, IsSoundProfile) != Stored::Sound) return;
    for (int slot = 0; slot < kStatSlots; ++slot)
        GridStats.AddItem(QString::fromLatin1(kSlotNames[slot]) + '\t' + QString::number(p.GamesPlayed(slot)) + '\t' +
                          QString::number(p.GamesWon(slot)) + '\t' +
                          QString::number(p.GamesPlayed(slot) - p.GamesWon(slot)) + '\t' +
                          QString::number(p.Margin(slot)));
    // The runs grid is refreshed together with the stats.
    GetRun(recNo);
}

void FrmScoreStat::GetRun(int recNo) {
    PlayerProfileRecord p;
    GridRun.setRows(1);
    if (ReadStored(prefs_, recNo, p, IsSoundProfile) != Stored::Sound) return;
    const QString name = vb::Trim(StoredText(p.Seats(0).Name));
    const QString rows[4] = {name + "'s best run", name + "'s best side run", QStringLiteral("Grisk's best run"),
                             QStringLiteral("Grisk's best side run")};
    for (int r = 0; r < 4; ++r) {
        // Total is the sum of the three parts, e.g. 3 + 5 + 2 gives 10.
        const int side = p.BestRuns(r, 0), hand = p.BestRuns(r, 1), hold = p.BestRuns(r, 2);
        GridRun.AddItem(rows[r] + '\t' + QString::number(side) + '\t' + QString::number(hand) + '\t' +
                        QString::number(hold) + '\t' + QString::number(side + hand + hold));
    }
}

void FrmScoreStat::Maintance_Click(int index) {
    Label1.setCaption(QString());
    // Delete Player (0) and Clear Player Scores (2) need a row picked. The two "ALL" actions do
    // not.
    if ((index == 0 || index == 2) && SelectedRow == 0) {
        Label1.setCaption(QStringLiteral("Select a player"));
        vb::Beep();
        return;
    }
    if (!confirmed("Are you sure you want to " + Maintance(index).Caption() + "?", kDeleteTitle)) return;
    // With no row picked, recNo is 0 and no per-player case acts.
    const int recNo = SelectedRow > 0 && SelectedRow < static_cast<int>(RowRecord.size()) ? RowRecord[SelectedRow] : 0;
    // A change that could not be written says so instead of its success.
    const auto done = [this](bool written, const char* success) {
        Label1.setCaption(written ? QString::fromLatin1(success)
                                  : QStringLiteral("Nothing was changed: \"Prefs.sav\" could not be written."));
        if (!written) ReportProfileNotSaved(error_);
        return written;
    };
    switch (index) {
    case 0:
        if (SelectedRow == kComputerRow) {
            Label1.setCaption(QStringLiteral("Sorry, Grisk stays."));
        } else if (ownRecord(recNo)) {
            done(ClearPlayerValues(recNo, false), "Scores removed!");
        } else if (recNo >= kFirstProfile) {
            if (done(deletePlayer(recNo), "Player removed!")) vb::Beep();
        }
        break;
    case 1: done(deleteAllPlayers(), "All is forgotten."); break;
    case 2:
        // The computer row maps to record 1, which is below kFirstProfile, so clearing it does
        // nothing.
        if (recNo >= kFirstProfile) done(ClearPlayerValues(recNo, false), "Scores removed!");
        break;
    case 3: done(clearAllScores(), ""); break;
    default: break;
    }
    // Every action ends with the selection cleared and the scoreboard read again from the file.
    SelectedRow = 0;
    PrintNames();
}

// On success records holds every record in file order, index n - 1 for record n. A missing or
// unreadable record stops the read with error_ set, and nothing is written.
bool FrmScoreStat::storedRecords(QList<QByteArray>& records) {
    records.clear();
    const QByteArray blank = PlayerProfileRecord{}.encode();
    for (int n = 1, count = prefs_.recordCount(); n <= count; ++n) {
        QByteArray bytes;
        switch (ReadStoredRecord(
            prefs_, n, bytes, [](const QByteArray& b) { return IsSoundProfile(PlayerProfileRecord::decode(b)); },
            blank)) {
        case Stored::Sound: records << bytes; break;
        case Stored::Damaged: {
            // A damaged player's place is written blank; a damaged shared
            // record afresh, naming the last player.
            PlayerProfileRecord shared = recs.ProfileRec;
            shared.Seats(0).Name = recs.LastPlayer;
            records << (n == 1 ? shared.encode() : blank);
            break;
        }
        case Stored::Missing:
        case Stored::Unreadable: error_ = prefs_.errorText(); return false;
        }
    }
    return true;
}

bool FrmScoreStat::rewrite(const QList<QByteArray>& records) {
    const QString path = PrefsPath();
    const bool ok = RewriteRecordFile(path, path + ".new", kPlayerProfileRecordLength, records, error_);
    // The window's handle follows the file that now has the name.
    prefs_.close();
    if (!prefs_.open(path, kPlayerProfileRecordLength)) qWarning("%s", qUtf8Printable(prefs_.errorText()));
    return ok;
}

bool FrmScoreStat::deletePlayer(int recNo) {
    QList<QByteArray> records;
    if (!storedRecords(records) || recNo > records.size()) return false;
    // The records after it move up one; the last place stays, blank.
    records.removeAt(recNo - 1);
    records << PlayerProfileRecord{}.encode();
    if (!rewrite(records)) return false;
    // The list follows the records: entry i names record i + 1.
    const int entry = recNo - 1;
    // For recNo 3, entry 2 takes name 3, and so on up to the last name.
    for (int i = entry; i < recs.NumPlayerNames; ++i) recs.PlayerNames(i) = recs.PlayerNames(i + 1);
    if (entry >= 1 && entry <= recs.NumPlayerNames) {
        recs.NumPlayerNames -= 1;
        recs.PlayerNames.redimPreserve({{0, recs.NumPlayerNames}});
    }
    // Records after the deleted one moved up, so a later signed-in record follows them. The
    // signed-in record itself never reaches here, because Delete Player routes it to a score
    // clear.
    if (recs.CurrentProfile > recNo) recs.CurrentProfile -= 1;
    comboFilled_ = false;
    return true;
}

bool FrmScoreStat::deleteAllPlayers() {
    QList<QByteArray> records;
    if (!storedRecords(records)) return false;
    const int own = recs.HasProfile ? recs.CurrentProfile : 0;
    const bool keepOwn = own >= kFirstProfile && own <= records.size();
    PlayerProfileRecord kept;
    // The kept record is decoded before the loop blanks its old place.
    if (keepOwn) kept = withoutScores(PlayerProfileRecord::decode(records[own - 1]), false);
    // Every other player's place stays, blank; the signed-in player's
    // record, its scores cleared, is the first.
    for (qsizetype i = kFirstProfile - 1; i < records.size(); ++i) records[i] = PlayerProfileRecord{}.encode();
    // The signed-in player ends up in record 2, and the in-memory profile follows below.
    if (keepOwn) records[kFirstProfile - 1] = kept.encode();
    if (!rewrite(records)) return false;
    if (keepOwn) {
        recs.ProfileRec = withoutScores(recs.ProfileRec, false);
        ChangeBestRun();
        recs.CurrentProfile = kFirstProfile;
        recs.NumPlayerNames = 1;
        recs.PlayerNames.redim({{0, 1}});
        recs.PlayerNames(1) = eng.PlayerName;
    } else {
        recs.NumPlayerNames = 0;
        recs.PlayerNames.redim({{0, 0}});
    }
    GridScores.setRows(2);
    StatsRecord = 0;
    comboFilled_ = false;
    return true;
}

bool FrmScoreStat::clearAllScores() {
    QList<QByteArray> records;
    if (!storedRecords(records)) return false;
    // Record 1, the shared record, keeps its scores.
    for (qsizetype i = kFirstProfile - 1; i < records.size(); ++i)
        records[i] = withoutScores(PlayerProfileRecord::decode(records[i]), false).encode();
    if (!rewrite(records)) return false;
    // The signed-in player's in-memory profile and run table are cleared to match.
    forgetOwnScores(recs.HasProfile ? recs.CurrentProfile : 0, false);
    return true;
}

PlayerProfileRecord FrmScoreStat::withoutScores(PlayerProfileRecord p, bool runsOnly) {
    // With runsOnly, games, wins and margins stay, and only the best runs go.
    if (!runsOnly) {
        p.GamesPlayed.clear();
        p.GamesWon.clear();
        p.Margin.clear();
    }
    p.BestRuns.clear();
    return p;
}

// The run table keeps the signed-in player's bests ever: they go too, or
// the next game's end would write them back.
void FrmScoreStat::forgetOwnScores(int recNo, bool runsOnly) {
    if (!ownRecord(recNo)) return;
    recs.ProfileRec = withoutScores(recs.ProfileRec, runsOnly);
    ChangeBestRun();
}

bool FrmScoreStat::ClearPlayerValues(int recNo, bool runsOnly) {
    PlayerProfileRecord p;
    // A damaged record is never written back.
    if (ReadStored(prefs_, recNo, p, IsSoundProfile) != Stored::Sound) {
        error_ = prefs_.errorText();
        return false;
    }
    // The record is written in place, without rewriting the file.
    if (!prefs_.write(recNo, withoutScores(p, runsOnly).encode())) {
        error_ = prefs_.errorText();
        return false;
    }
    forgetOwnScores(recNo, runsOnly);
    return true;
}

void FrmScoreStat::cmdClearStats_Click() {
    if (StatsRecord == 0) return;
    if (!confirmed("Are you sure you want to " + cmdClearStats.Caption() + "\nfor this player and Grisk?",
                   kDeleteTitle))
        return;
    // Only the runs are cleared (runsOnly), and the game counts stay.
    if (!ClearPlayerValues(StatsRecord, true)) {
        Label1.setCaption(QStringLiteral("Nothing was changed: \"Prefs.sav\" could not be written."));
        ReportProfileNotSaved(error_);
        return;
    }
    // The signed-in player's run table starts again with them; another
    // player's cleared runs leave it as it is.
    if (ownRecord(StatsRecord)) recs.BestRun.clear();
    GetRun(StatsRecord);
}

void FrmScoreStat::cmdSwitch_Click() {
    // The button's caption records which table is showing. HighFirst becomes 11 for the side table
    // and 1 for the overall one.
    if (cmdSwitch.Caption() == QLatin1String("Show Best Side")) {
        HighFirst = kSideTableFirst;
        lblBest.setCaption(QStringLiteral("Best Side Run"));
        cmdSwitch.setCaption(QStringLiteral("Show Overall"));
    } else {
        HighFirst = 1;
        lblBest.setCaption(QStringLiteral("Best Overall"));
        cmdSwitch.setCaption(QStringLiteral("Show Best Side"));
    }
    HighStuff();
}

void FrmScoreStat::SetUpGridHigh() {
    GridHigh.setRows(1);
    GridHigh.setFormatString(QStringLiteral(
        "    |Date                |< Player Name        |^Side     |^Hand    |^Hold    |^Total    "));
    setWidths(GridHigh, {500, 1900, 2600, 900, 900, 900, 900}, columnScale_);
    GridHigh.setRows(kHighEntries + 1);
    // Data cells are tinted, and column 0, the rank, is not.
    for (int row = 1; row <= kHighEntries; ++row)
        for (int col = 1; col < GridHigh.Cols(); ++col) GridHigh.setCellBackColor(row, col, kDataTint);
}

void FrmScoreStat::HighStuff() {
    // The grid is rebuilt if it lacks its ten data rows.
    if (GridHigh.Rows() != kHighEntries + 1) SetUpGridHigh();
    const bool sideTable = HighFirst == kSideTableFirst;
    // The side table is ordered by Side (column 3) and the overall table by Total (column 6).
    const int orderedCol = sideTable ? 3 : 6;
    vb::RecordFile high;
    const bool open = high.open(eng.DataFolder + "highscore.ran", kHighScoreRecordLength);
    for (int row = 1; row <= kHighEntries; ++row) {
        // A damaged entry shows as a blank one.
        HighScoreRecord e;
        // Row r reads record HighFirst + r - 1, e.g. side row 1 is record 11. If the file did not
        // open, every row shows a default entry.
        if (open) ReadStored(high, HighFirst + row - 1, e, IsSoundHighScore);
        // A blank entry shows no counts either.
        const bool blank = e.When == 0 && vb::Trim(e.PlayerName).isEmpty();
        const auto count = [blank](int n) { return blank ? QString() : QString::number(n); };
        const QString texts[7] = {QString::number(row), dateText(e.When), vb::Trim(e.PlayerName), count(e.Side),
                                  count(e.Hand),        count(e.Hold),    count(e.Total)};
        for (int col = 0; col < 7; ++col) GridHigh.setTextMatrix(row, col, texts[col]);
        for (int col : {3, 6}) GridHigh.setCellBackColor(row, col, col == orderedCol ? kOrderTint : kDataTint);
    }
}

void FrmScoreStat::cmdClear_Click() {
    if (vb::MsgBox(QStringLiteral("Clear all the high statistics in this table?"), vb::vbYesNo | vb::vbQuestion,
                   QStringLiteral("Delete Statistics")) == vb::vbNo)
        return;
    // Both files are open before either changes; the table is written whole.
    const QString highPath = eng.DataFolder + "highscore.ran";
    const QString scoresPath = eng.DataFolder + "scores.ran";
    vb::RecordFile high;
    vb::RecordFile scores;
    QString failed;  // the file that could not be written, and why
    QString error;
    if (!high.open(highPath, kHighScoreRecordLength)) {
        failed = highPath;
        error = high.errorText();
    } else if (!scores.open(scoresPath, kScoreRecordLength)) {
        failed = scoresPath;
        error = scores.errorText();
    } else {
        QList<QByteArray> records;
        // At least 20 records are written, covering both tables.
        for (int n = 1, count = std::max(high.recordCount(), 2 * kHighEntries); n <= count; ++n) {
            HighScoreRecord e;
            // Records 1..20, both tables, are written blank, while any later records are read back
            // and kept.
            if (n > 2 * kHighEntries) ReadStored(high, n, e, IsSoundHighScore);
            records << e.encode();
        }
        if (!RewriteRecordFile(highPath, highPath + ".new", kHighScoreRecordLength, records, error)) failed = highPath;
        // The opponents' bests entered go with the table (a damaged record
        // is written afresh).
        for (int n : {kOpponentsRunRecord, kOpponentsSideRecord}) {
            ScoreRecord r;
            ReadStored(scores, n, r, IsSoundRunScore);
            r.Value1 = r.Value2 = r.Value3 = r.Value4 = 0;
            // scores.ran is written only while nothing has failed, so a failed table rewrite
            // leaves the opponents' bests untouched.
            if (failed.isEmpty() && !scores.write(n, r.encode())) {
                failed = scoresPath;
                error = scores.errorText();
            }
        }
    }
    if (!failed.isEmpty()) ReportFileNotWritten(failed, QStringLiteral("The high statistics were not cleared"), error);
    // The table is redrawn from the file whether or not the clear succeeded.
    SetUpGridHigh();
    HighStuff();
}

void FrmScoreStat::ShowModal() {
    // Made afresh for each showing.
    LoadAsDesigned();
    Show(true);
}

FrmScoreStat& frmScoreStat() { return vb::DefaultInstance<FrmScoreStat>::get(); }
void ReleaseFrmScoreStat() { vb::DefaultInstance<FrmScoreStat>::release(); }

void ShowScoreStat(int tab) {
    // Form_Load reads this tab and opens on it.
    recs.StatsTab = tab;
    frmScoreStat().ShowModal();
}

}  // namespace grisk
