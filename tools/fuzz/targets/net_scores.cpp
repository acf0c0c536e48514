// An Internet score file ("<player>_<players>.ran", or a competition's
// ".rcm"): read as the scores window shows it, a finished game counted into
// it, and an opponent or a group of opponents deleted from it.
//
// Input: a byte choosing the table size, the winner and the edit, then the
// file's bytes.
#include "engine/player_record.h"
#include "engine/state.h"
#include "net/internet_scores.h"
#include "net/state.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(net_scores) {
    grisk_fuzz::Input in(input);
    const int choice = in.byte();
    const int players = 2 + choice % 3;
    grisk_fuzz::UseScratchFolders();
    eng.NumPlayers = players;
    eng.Player2.Name = QStringLiteral("Hal");
    eng.Player3.Name = QStringLiteral("Bob");
    eng.Player4.Name = QStringLiteral("Cy");
    const bool competition = (choice & 0x08) != 0;
    if (competition) inet.RuleSetName = QStringLiteral("Cup");
    const QString path = CountedScoreFile();
    grisk_fuzz::WriteFile(path, in.rest());
    ReadScoreRows(path, players);
    inet.NetPeers = players - 1;
    Scores_Net((choice & 0x10) != 0 ? QStringLiteral("Hal") : QString());
    inet.NetPeers = 0;
    const ScoreFileRows rows = ReadScoreRows(path, players);
    if (players == 2)
        DeleteScoreOpponent(path, QStringLiteral("Hal"));
    else
        DeleteScoreGroup(path, 2 + (choice >> 5), players);
    ListCompetitionFiles(eng.PlayerName + "_" + QString::number(players));
}
