/*
 * Copies the running game from the engine state and the other seats' records into recs.SaveRecord,
 * then writes that buffer to the backup file's auto-save slots or to the move log, and reads
 * records back. AutoSaveGame builds the record itself, but WriteMoveLogRecord writes whatever
 * SaveRecord holds at that moment, so a build must come first. The human's runs of the turn travel
 * inside move-log titles: TitleWithRuns appends them and TitleRuns reads them back as the second
 * to seventh words. TellGameNotRestored rereads a backup record and sets it aside when it holds a
 * game PlayableSavedGame refuses.
 */
#include "records/saved_games.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "engine/open_files.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "platform/damaged_files.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/vberror.h"
#include "records/record_checks.h"
#include "records/record_fields.h"
#include "records/record_rewrite.h"
#include "records/state.h"

namespace grisk {

namespace {

// Other seats share the two SeatHold planes: card numbers go to plane j and ranks to plane j+3, so
// seat 2 uses planes 0 and 3 and seat 4 uses planes 2 and 5. Field f is 0 for the card number and
// 1 for the rank.
void putSeat(SavedGameRecord& r, int seat, const PlayerRecord& rec) {
    const int j = seat - 2;
    for (int f = 0; f <= 1; ++f) {
        for (int i = 1; i <= 26; ++i) r.Side(f, i, seat) = rec.Side(f, i);
        for (int s = 1; s <= 10; ++s) r.Slots(f, s, seat) = rec.Slots(f, s);
        for (int p = 1; p <= 4; ++p)
            for (int d = 1; d <= 30; ++d) r.SeatHold(j + 3 * f, p, d) = rec.Hold(f, p, d);
    }
    r.SeatSideCount(seat) = rec.RecSideCount;
    r.SeatSideShape(seat) = rec.RecSideShape;
    r.WildCounter(seat, 0) = rec.WildSide;
    r.WildCounter(seat, 1) = rec.WildHand;
    for (int p = 1; p <= 4; ++p) {
        // Column 1 of the seat's HoldTable becomes the pile count that PlayableSavedGame limits to
        // 0..30; column 2 is kept as SeatHoldRun.
        r.SeatHoldCount(j, p) = rec.HoldTable(p, 1);
        r.SeatHoldRun(j, p) = rec.HoldTable(p, 2);
    }
}

// The first word of a title, "AutoSave" for a blank one.
QString titleName(const QString& title) {
    // SkipEmptyParts stops repeated spaces from making empty words; a blank or all-space title
    // gives no words at all.
    const QStringList words = vb::Trim(title).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? QStringLiteral("AutoSave") : words.first();
}

}  // namespace

void BuildSaveRecord() {
    // This must run before the copying below, so that SeatRecord(seat) already holds that seat's
    // current piles.
    if (recs.EndedNetGameSave && eng.Pturn != 1) GoUpdateOpponents();
    SavedGameRecord& r = recs.SaveRecord;
    const std::pair<int*, int> counts[] = {
        {&r.NoWildAce, FlagWord(eng.NoWildAce)}, {&r.Pturn, eng.Pturn},
        {&r.OppSideCount, eng.OppSideCount},     {&r.SideCount, eng.SideCount},
        {&r.OppSideShape, eng.OppSideShape},     {&r.SideShape, eng.SideShape},
        {&r.StockCount, eng.StockCount},         {&r.UsedCount, eng.UsedCount},
        {&r.HandCount, eng.HandCount},           {&r.SideOption, eng.SideOption},
        {&r.ForcedCards, eng.ForcedCards},       {&r.NumCenters, eng.NumCenters},
        {&r.NumPlayers, eng.NumPlayers}};
    for (const auto& [field, value] : counts) *field = value;
    for (int f = 0; f <= 1; ++f) {
        // Only entries up to TotalCards are written; later entries keep what the buffer held
        // before.
        for (int i = 1; i <= eng.TotalCards; ++i) {
            r.Deck(f, i) = eng.Deck(f, i);
            r.Used(f, i) = eng.Used(f, i);
        }
        for (int i = 1; i <= 26; ++i) r.Side(f, i, 1) = eng.PlayerSide(f, i);
        for (int s = 1; s <= 10; ++s) r.Slots(f, s, 1) = eng.PlayerSlots(f, s);
        for (int c = 1; c <= eng.NumCenters; ++c)
            for (int k = 1; k <= 12; ++k) r.CenterPile(f, c, k) = eng.CenterPile(f, c, k);
        for (int p = 1; p <= 4; ++p)
            for (int d = 1; d <= 30; ++d) r.PlayerHold(f, p, d) = eng.PlayerHold(f, p, d);
    }
    for (int c = 1; c <= eng.NumCenters; ++c) r.CenterCount(c) = eng.CenterCount(c);
    r.WildCounter(1, 0) = eng.PlayerWildSide;
    r.WildCounter(1, 1) = eng.PlayerWildHand;
    for (int p = 1; p <= 4; ++p) r.PlayerHoldCount(p) = eng.PlayerHoldCount(p);
    // Seats beyond NumPlayers are not written and keep their earlier contents.
    for (int seat = 2; seat <= eng.NumPlayers; ++seat) putSeat(r, seat, SeatRecord(seat));
}

void AutoSaveGame() {
    BuildSaveRecord();
    // Consecutive turns alternate between the two slots, so the other slot keeps the previous
    // turn: turn 3 goes to 12 and turn 4 to 11.
    recs.CurrentSlot = (recs.TurnCount == 0 || recs.TurnCount % 2 == 1) ? 12 : 11;
    recs.SaveRecord.Title = QStringLiteral("AutoSave");
    const QByteArray bytes = recs.SaveRecord.encode();
    vb::RecordFile& backup = BackupFile();
    // With no open backup file, nothing is written and no box is shown.
    if (!backup.isOpen()) return;
    bool written = backup.write(recs.CurrentSlot, bytes);
    // The write comes before the && so that every slot is tried even after a failure; written ends
    // true only if all of them succeeded.
    written = backup.write(14, bytes) && written;
    if (recs.TurnCount == 0) {
        written = backup.write(11, bytes) && written;
        written = backup.write(13, bytes) && written;
    }
    // Previous Turn and Restart would bring back an older position: the
    // player is told.
    if (!written)
        ReportFileNotWritten(backup.path(),
                             QStringLiteral("This turn could not be auto-saved, so Previous Turn and Restart Current "
                                            "Game may go back further"),
                             backup.errorText());
}

void WriteMoveLogRecord(int recordNo) {
    vb::RecordFile& log = MoveLogFile();
    if (!log.isOpen()) return;
    // The first record is the turn's start, which has no runs yet: its title
    // carries none, whatever the game was saved under (a player's title may
    // hold any words).
    SavedGameRecord r = recs.SaveRecord;
    // This is a copy, so the title in recs.SaveRecord is left unchanged.
    if (recordNo == 1) r.Title = titleName(r.Title);
    if (!log.write(recordNo, r.encode()))
        ReportFileNotWritten(log.path(), QStringLiteral("A move could not be kept for the undo"), log.errorText());
}

bool ReadSavedGame(vb::RecordFile& file, int recordNo, SavedGameRecord& out) {
    QByteArray bytes;
    // Any status except Failed is decoded, including the status of a record past the end.
    if (!file.isOpen() || file.read(recordNo, bytes) == vb::ReadStatus::Failed) return false;
    out = SavedGameRecord::decode(bytes);
    return true;
}

QString TitleWithRuns(const QString& title) {
    QString numbers;
    // Nothing is added between the numbers here; TitleRuns later reads them back as the words
    // after the first.
    for (int c = 0; c <= 5; ++c) numbers += vb::Str(recs.BestRun(1, c));
    const QString first = titleName(title);
    // The numbers always fit: the word gives way.
    return first.left(std::max<int>(0, kSavedGameTitleLength - static_cast<int>(numbers.size()))) + numbers;
}

bool TitleRuns(const QString& title, std::array<int, 6>& runs) {
    const QStringList words = vb::Trim(title).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int c = 0; c <= 5; ++c) {
        // A missing word is read as an empty string.
        const QString word = c + 1 < words.size() ? words[c + 1] : QString();
        double value = 0;
        try {
            // Fix drops the fraction toward zero, so "3.7" counts as 3.
            value = vb::Fix(vb::Val(word));
        } catch (const vb::Error&) {
            return false;  // beyond any number
        }
        // Written as a negated range, the test also refuses a NaN.
        if (!(value >= 0 && value <= kMostRunCards)) return false;
        runs[static_cast<std::size_t>(c)] = static_cast<int>(value);
    }
    return true;
}

// The title is parsed into a local array first, so a refused word leaves BestRun untouched.
bool RunsFromTitle(const QString& title) {
    std::array<int, 6> runs{};
    if (!TitleRuns(title, runs)) return false;
    for (int c = 0; c <= 5; ++c) recs.BestRun(1, c) = runs[static_cast<std::size_t>(c)];
    return true;
}

void TellGameNotRestored(const QString& title, int recordNo) {
    QString text = QStringLiteral("This saved game is empty or damaged and cannot be restored.");
    vb::RecordFile& backup = BackupFile();
    SavedGameRecord r;
    // A record is copied aside only when it was read, holds a game and is refused; an empty or
    // unreadable slot gets only the general message.
    if (recordNo > 0 && ReadSavedGame(backup, recordNo, r) && HoldsGame(r) && !PlayableSavedGame(r)) {
        const QString name = QFileInfo(backup.path()).fileName();
        // The cast to qint64 comes before the multiply so a large record number cannot overflow
        // int. Record 3 starts two record lengths in; the encoded empty record is what will
        // replace it.
        const QString copy = damaged_files::KeepDamaged(
            backup.path(), static_cast<qint64>(recordNo - 1) * kSavedGameRecordLength, SavedGameRecord{}.encode());
        text = QStringLiteral("This saved game is damaged and cannot be restored.\n\n");
        // An empty path from KeepDamaged means the copy failed.
        if (copy.isEmpty())
            text += "\"" + name + "\" could not be copied aside, so nothing will be written to it.";
        else
            text += "A copy of \"" + name + "\" as it was is kept as \"" + QFileInfo(copy).fileName() +
                    "\", and the game's place is emptied the next time the file is written.";
    }
    vb::MsgBox(text, vb::vbOKOnly + vb::vbExclamation, title);
}

}  // namespace grisk
