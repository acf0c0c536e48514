// The score files "scores.ran" (the computer opponents' best runs) and
// "highscore.ran" (the ten best runs and side runs): the scoreboard's
// high-score tables shown from the file as given, then a new best run of
// the player and of the computer entered, and the tables shown again.
//
// Input: a byte choosing which file the rest is, and the run entered.
//
// Checks: entering a run into one table of "highscore.ran" writes the file
// anew, and every sound entry outside that table comes back byte for byte;
// in "scores.ran" it writes at most the opponents' best of that table
// (record 10 or 11), and every other sound record keeps its bytes; a sound
// best record encodes again byte for byte (it is written back as read when
// the table cannot be written).
#include <QList>

#include "engine/state.h"
#include "records/frm_score_stat.h"
#include "records/record_checks.h"
#include "records/score_record.h"
#include "records/state.h"
#include "records/stats.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

constexpr int kOpponentsRunRecord = 10;
constexpr int kOpponentsSideRecord = 11;

// Every record of a file with whether the reader takes it as sound.
struct FileRecords {
    QString path;
    int length;
    bool (*sound)(int n, const QByteArray& bytes);
    QList<QByteArray> records;
    QList<bool> isSound;

    void take() {
        records.clear();
        isSound.clear();
        for (int n = 1;; ++n) {
            const QByteArray bytes = grisk_fuzz::StoredBytes(path, length, n);
            if (bytes.isEmpty()) return;
            records << bytes;
            isSound << (bytes.size() == length && sound(n, bytes));
        }
    }
    // Every record taken as sound before, except records first..last, is
    // in the file byte for byte.
    void expectKept(int first, int last, const char* what) const {
        for (qsizetype i = 0; i < records.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            if (isSound[i] && (n < first || n > last))
                grisk_fuzz::Expect(grisk_fuzz::StoredBytes(path, length, n) == records[i], what);
        }
    }
};

bool soundHighScore(int, const QByteArray& bytes) { return IsSoundHighScore(HighScoreRecord::decode(bytes)); }

bool soundScore(int n, const QByteArray& bytes) {
    const ScoreRecord r = ScoreRecord::decode(bytes);
    return n == kOpponentsRunRecord || n == kOpponentsSideRecord ? IsSoundRunScore(r) : IsSoundScoreName(r);
}

void showTables() {
    FrmScoreStat& board = frmScoreStat();
    board.Load();
    board.HighStuff();
    board.cmdSwitch_Click();
    board.HighStuff();
    board.Unload();
}

}  // namespace

GRISK_FUZZ_TARGET(score_files) {
    grisk_fuzz::Input in(input);
    const int choice = in.byte();
    grisk_fuzz::UseScratchFolders();
    grisk_fuzz::WriteFile(eng.DataFolder + ((choice & 1) ? "highscore.ran" : "scores.ran"), in.rest());
    // The scoreboard reads the file as the player left it.
    showTables();

    FileRecords high{eng.DataFolder + "highscore.ran", kHighScoreRecordLength, soundHighScore, {}, {}};
    FileRecords scores{eng.DataFolder + "scores.ran", kScoreRecordLength, soundScore, {}, {}};
    scores.take();
    for (int n : {kOpponentsRunRecord, kOpponentsSideRecord})
        if (n <= scores.records.size() && scores.isSound[n - 1])
            grisk_fuzz::Expect(ScoreRecord::decode(scores.records[n - 1]).encode() == scores.records[n - 1],
                               "a sound best run of the opponents encodes again byte for byte");

    for (int row : {0, 5})
        for (int c = 0; c <= 5; ++c) recs.BestRun(row, c) = 1 + (choice >> 1) % 12 + c;
    // The runs table and the side runs table, for the player and the computer.
    for (int row : {0, 5}) {
        high.take();
        scores.take();
        StatsHigh(row, 1, 10, 0, recs.BestRun(row, 0) + recs.BestRun(row, 1) + recs.BestRun(row, 2));
        high.expectKept(1, 10, "a best run entered keeps every sound entry of the side runs byte for byte");
        scores.expectKept(kOpponentsRunRecord, kOpponentsRunRecord,
                          "a best run entered keeps the other records of scores.ran byte for byte");
        high.take();
        scores.take();
        StatsHigh(row, 11, 20, 3, 5, recs.BestRun(row, 3));
        high.expectKept(11, 20, "a best side run entered keeps every sound entry of the runs byte for byte");
        scores.expectKept(kOpponentsSideRecord, kOpponentsSideRecord,
                          "a best side run entered keeps the other records of scores.ran byte for byte");
    }
    showTables();
}
