#include "records/stats.h"

#include <QDate>
#include <QList>
#include <algorithm>

#include "engine/display.h"
#include "engine/internet_link.h"
#include "engine/state.h"
#include "platform/recordfile.h"
#include "platform/vb.h"
#include "records/record_checks.h"
#include "records/record_rewrite.h"
#include "records/score_record.h"
#include "records/state.h"

namespace grisk {

namespace {
constexpr int kHumanRow = 1;
constexpr int kComputerBestRow = 5;
constexpr int kRunTableFirst = 1;
constexpr int kOpponentsRunRecord = 10;
constexpr int kOpponentsSideRecord = 11;


int sumOf(int row, int first) {
    return recs.BestRun(row, first) + recs.BestRun(row, first + 1) + recs.BestRun(row, first + 2);
}

void copyColumns(int from, int to, int first) {
    for (int k = first; k <= first + 2; ++k) recs.BestRun(to, k) = recs.BestRun(from, k);
}

// The player is told once a run that a new best could not be kept.
void reportNotKept(const QString& path, const QString& error) {
    ReportFileNotWritten(path, QStringLiteral("A new best run could not be kept"), error);
}
void reportNotKept(const vb::RecordFile& f) { reportNotKept(f.path(), f.errorText()); }

// The table of records first..last as it stands; a damaged entry counts as
// blank (and is written blank). False when the file cannot be read.
bool readTable(vb::RecordFile& high, int first, int last, QList<HighScoreRecord>& table) {
    table.clear();
    for (int n = first; n <= last; ++n) {
        HighScoreRecord e;
        if (ReadStored(high, n, e, IsSoundHighScore) == Stored::Unreadable) return false;
        table << e;
    }
    return true;
}

// The whole file written anew, beside it and then in its place, with the
// records from first on taken from table: the rest as they stand (a
// damaged entry blank).
bool writeTable(vb::RecordFile& high, int first, const QList<HighScoreRecord>& table) {
    QList<QByteArray> records;
    const int end = first + static_cast<int>(table.size());
    for (int n = 1, count = std::max(high.recordCount(), end - 1); n <= count; ++n) {
        HighScoreRecord e;
        if (n >= first && n < end)
            e = table[n - first];
        else if (ReadStored(high, n, e, IsSoundHighScore) == Stored::Unreadable)
            return false;
        records << e.encode();
    }
    QString error;
    if (RewriteRecordFile(high.path(), high.path() + ".new", kHighScoreRecordLength, records, error)) return true;
    reportNotKept(high.path(), error);
    return false;
}

// The computer opponents keep one entry a table: true when this run beats
// the one they have entered (best, record 10 or 11 of "scores.ran", which
// takes the new run), whose entry is then taken out of the table.
bool replacesOpponentsEntry(bool sideTable, int position, int value, int total, QList<HighScoreRecord>& table,
                            ScoreRecord& best) {
    if (sideTable ? value < best.Value1 : total < best.Value4) return false;
    best.Value1 = recs.BestRun(kComputerBestRow, position);
    best.Value2 = recs.BestRun(kComputerBestRow, position + 1);
    best.Value3 = recs.BestRun(kComputerBestRow, position + 2);
    best.Value4 = total;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (vb::Trim(table[i].PlayerName) != QLatin1String("Grisk")) continue;
        table.removeAt(i);
        table << HighScoreRecord{};
        break;
    }
    return true;
}
}  // namespace

QString RunText(int row) {
    QString text;
    for (int c = 0; c <= 2; ++c) text += vb::Str(recs.BestRun(row, c)) + "-";
    return text + " [" + vb::Str(sumOf(row, 0)) + " ]";
}

void StatsAdd(int category, int who) {
    const int column = category == 1 ? 0 : category <= 6 ? 1 : 2;
    recs.BestRun(who, column) += 1;
    recs.BestRun(who, column + 3) += 1;
    TheDisplay().ShowRunText(who == kHumanRow ? 2 : 6, who);
}

void StatsCk(int ckNew, int ckOld) {
    int runPanel = 0;
    if (eng.Pturn >= 2 || eng.OppSideCount == 0) runPanel = 6;
    if (eng.Pturn == 1 || eng.SideCount == 0) runPanel = 2;
    const bool gameOver = eng.Pturn == 0;
    const bool entersHighScores = gameOver && TheInternetLink().Peers() == 0;

    const int newSum = sumOf(ckNew, 0);
    const int oldSum = sumOf(ckOld, 0);
    if (newSum != 0 && newSum > oldSum) {
        copyColumns(ckNew, ckOld, 0);
        if (!gameOver && runPanel != 0) TheDisplay().ShowRunText(runPanel + 1, ckOld);
        if (entersHighScores) {
            StatsHigh(ckOld, 1, 10, 0, newSum);
            StatsNotify();
        }
    }

    const int newSide = recs.BestRun(ckNew, 3);
    const int oldSide = recs.BestRun(ckOld, 3);
    if ((newSide != 0 || oldSide != 0) && newSide >= oldSide) {
        // A record is a better run: an equal one is none.
        if (newSide > oldSide || sumOf(ckNew, 3) > sumOf(ckOld, 3)) {
            copyColumns(ckNew, ckOld, 3);
            if (entersHighScores) {
                StatsHigh(ckOld, 11, 20, 3, sumOf(ckOld, 3), recs.BestRun(ckOld, 3));
                StatsNotify();
            }
        }
    }

    if (!gameOver) {
        if (runPanel != 0) TheDisplay().ShowRunText(runPanel, ckNew);
        for (int c = 0; c <= 5; ++c) recs.BestRun(ckNew, c) = 0;
    }
}

void StatsSave(int ckNew, int whoSaved) {
    // The profile keeps a best-ever row as two triples: by total, then the
    // side run.
    const int first = whoSaved == 0 ? 0 : 2;
    auto& best = recs.ProfileRec.BestRuns;
    if (whoSaved == 0)
        for (int k = 0; k <= 2; ++k) {
            recs.BestRun(0, k) = best(0, k);
            recs.BestRun(0, 3 + k) = best(1, k);
        }
    StatsCk(ckNew, whoSaved);
    for (int k = 0; k <= 2; ++k) {
        best(first, k) = recs.BestRun(whoSaved, k);
        best(first + 1, k) = recs.BestRun(whoSaved, 3 + k);
    }
}

void StatsHigh(int player, int first, int last, int position, int total, int bestSide) {
    const bool sideTable = first != kRunTableFirst;
    const int value = sideTable ? bestSide : total;
    const bool computer = player == kComputerBestRow;
    // Both files are open before either changes.
    vb::RecordFile high;
    vb::RecordFile scores;
    // A table that is not there is made, as an empty one would take the entry.
    if (!high.open(eng.DataFolder + "highscore.ran", kHighScoreRecordLength, vb::RecordFile::Mode::OpenOrCreate))
        return reportNotKept(high);
    if (computer && !scores.open(eng.DataFolder + "scores.ran", kScoreRecordLength)) return reportNotKept(scores);
    QList<HighScoreRecord> table;
    if (!readTable(high, first, last, table)) return reportNotKept(high);
    const int bestRecord = sideTable ? kOpponentsSideRecord : kOpponentsRunRecord;
    ScoreRecord best;
    const Stored bestStored = computer ? ReadStored(scores, bestRecord, best, IsSoundRunScore) : Stored::Missing;
    if (bestStored == Stored::Unreadable) return reportNotKept(scores);
    const QByteArray before = best.encode();
    if (computer && !replacesOpponentsEntry(sideTable, position, value, total, table, best)) return;

    qsizetype place = -1;
    for (qsizetype i = 0; i < table.size() && place < 0; ++i) {
        const HighScoreRecord& entry = table[i];
        const bool below = sideTable ? entry.Side < value || (entry.Side == value && entry.Total <= total)
                                     : entry.Total <= value;
        if (below) place = i;
    }
    if (place >= 0) {
        HighScoreRecord entry;
        entry.When = TodayAsDayCount();
        entry.PlayerName = player != 0 ? QStringLiteral("Grisk") : eng.PlayerName;
        entry.Side = recs.BestRun(player, position);
        entry.Hand = recs.BestRun(player, position + 1);
        entry.Hold = recs.BestRun(player, position + 2);
        entry.Total = total;
        table.insert(place, entry);
        table.removeLast();  // the last entry falls off
    } else if (!computer) {
        return;
    }

    // The opponents' best first: when the table then cannot be written, it
    // gets back what it held (a damaged one is not written back).
    if (computer && !scores.write(bestRecord, best.encode())) return reportNotKept(scores);
    if (!writeTable(high, first, table) && bestStored == Stored::Sound && !scores.write(bestRecord, before))
        reportNotKept(scores);
}

void StatsNotify() { TheDisplay().ShowPeekLabel(QStringLiteral("New Stats Record!\n")); }

void CheckStoredScores() {
    vb::RecordFile high;
    if (high.open(eng.DataFolder + "highscore.ran", kHighScoreRecordLength)) {
        HighScoreRecord entry;
        for (int n = 1, count = high.recordCount(); n <= count; ++n) ReadStored(high, n, entry, IsSoundHighScore);
    }
    vb::RecordFile scores;
    if (scores.open(eng.DataFolder + "scores.ran", kScoreRecordLength)) {
        ScoreRecord r;
        for (int n = 1, count = scores.recordCount(); n <= count; ++n) {
            const bool run = n == kOpponentsRunRecord || n == kOpponentsSideRecord;
            ReadStored(scores, n, r, run ? IsSoundRunScore : IsSoundScoreName);
        }
    }
}

double TodayAsDayCount() { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate())); }

}  // namespace grisk
