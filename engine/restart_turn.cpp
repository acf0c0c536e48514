#include "engine/restart_turn.h"

#include "engine/internet_link.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/state.h"

namespace grisk {

namespace {

void refuse(const QString& text) {
    vb::MsgBox(text, vb::vbInformation, QStringLiteral("Restart Turn"));
    // A refused request is over: a flag left standing would make the next
    // deal keep this game's wild counters and runs.
    eng.UndoRequested = false;
    eng.KeyRestartTurn = false;
}

}  // namespace

void RestartTurn() {
    if (TheInternetLink().Online()) {
        refuse(QStringLiteral("Restart turn cannot be used during an Internet game"));
        return;
    }
    if (!recs.AutoSaveOn) {
        refuse(QStringLiteral("The AutoSave box from the Game Menu, Restore Game option,\n"
                              "must be checked to use this option."));
        return;
    }
    if (!eng.GameRestored) {
        refuse(QStringLiteral("Huh? No turn to restart! (?)"));
        return;
    }
    const QString title = QStringLiteral("Restart Turn");
    if (eng.KeyRestartTurn) {
        recs.CurrentSlot = recs.TurnCount % 2 == 1 ? 12 : 11;
        const bool restored = RestoreSavedGame(kSavedGamesFile);
        eng.KeyRestartTurn = false;
        // A turn that could not be brought back keeps its log as it is.
        if (!restored) {
            TellGameNotRestored(title, recs.CurrentSlot);
            return;
        }
        eng.TurnRestored = true;
        eng.MoveLogPos = 1;
        BuildSaveRecord();
        WriteMoveLogRecord(1);
    } else if (eng.UndoRequested) {
        if (eng.MoveLogPos >= 2) {
            recs.CurrentSlot = eng.MoveLogPos - 1;
            const bool restored = RestoreSavedGame(kMoveLogFile);
            eng.UndoRequested = false;
            // The move log lives for the run alone: a move that cannot be
            // taken back is told, and the log is left as it is.
            if (!restored) {
                TellGameNotRestored(title);
                return;
            }
            eng.TurnRestored = true;
            eng.MoveLogPos -= 1;
        } else {
            eng.UndoRequested = false;
        }
    } else {
        eng.UndoRequested = false;
    }
}

}  // namespace grisk
