// The opponent set-up's reading of "Prefs.sav": the player signed in, the
// set-up window opened (F10), which reads the player's profile record
// again and shows its seats (personality, level, avatar, comments, sounds),
// the player working its panels, and Done or Cancel, after which the
// profile is written back and a new game may be dealt.
//
// Input: the mode byte (bit 0 the mode, bit 1 Cancel for Done), the number of the player's actions in the window
// and the actions (two bytes each), then in mode 0 the whole file, read at
// the sign-in too; in mode 1 the player's own record (756 bytes), put in
// place of a sound one between the sign-in and the set-up.
//
// Checks: a sound record decoded and encoded again gives its bytes; the
// set-up writes nothing but sound records and the record of the player;
// a record found damaged is kept aside as the file was; every card of the
// decks once in the game the set-up deals.
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/state.h"
#include "platform/controls.h"
#include "platform/damaged_files.h"
#include "records/frm_multi.h"
#include "records/opponent_setup.h"
#include "records/personality.h"
#include "records/profile.h"
#include "records/profile_record.h"
#include "records/record_checks.h"
#include "records/shipped_data.h"
#include "records/state.h"
#include "records/user_files.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

namespace {

QByteArray recordAt(const QByteArray& file, int n) {
    return file.mid(static_cast<qsizetype>(n - 1) * kPlayerProfileRecordLength, kPlayerProfileRecordLength);
}

// The shipped personalities in a program folder of the input's own (the
// set-up's sound panel writes into it).
bool usePersonalities() {
    const QString shipped = QCoreApplication::applicationDirPath() + "/Data/";
    eng.AppFolder = grisk_fuzz::ScratchFolder() + "App";
    const QString pms = eng.AppFolder + "/Data/PMS/";
    QDir().mkpath(pms);
    QFile::copy(shipped + "empty.wav", eng.AppFolder + "/Data/empty.wav");
    for (const QString& file : QDir(shipped + "PMS").entryList({"*.pms", "*.pmp"}, QDir::Files))
        QFile::copy(shipped + "PMS/" + file, pms + file);
    return ListPersonalityFiles();
}

// A sound "Prefs.sav" as a first start and a sign-in leave it: the shipped
// profile, and Ann's, Ann the last player.
QByteArray soundPrefs() {
    PlayerProfileRecord shipped;
    if (!ShippedProfile(shipped, nullptr)) return {};
    shipped.Seats(0).Name = QStringLiteral("Ann");
    return shipped.encode() + shipped.encode();
}

// The player in the window: panels, counts, list entries, Apply; then
// Done or Cancel.
void actIn(FrmMulti& w, const QByteArray& acts, bool cancel) {
    for (qsizetype i = 0; i + 1 < acts.size() && w.isLoaded(); i += 2) {
        const int what = static_cast<uint8_t>(acts[i]);
        const int which = static_cast<uint8_t>(acts[i + 1]);
        vb::Control* list = nullptr;
        switch (what % 7) {
            case 0: if (w.CmdSetup.exists(which % 4)) vb::UserClicks(w.CmdSetup(which % 4)); break;
            case 1: if (w.Option1.exists(which % 3)) vb::UserClicks(w.Option1(which % 3)); break;
            case 2: list = &w.CboOpponent; break;
            case 3: list = &w.CboComment; break;
            case 4: list = &w.CboOppLevel; break;
            case 5: vb::UserClicks(w.CmdApply); break;
            default: if (w.optCenters.exists(3 + which % 2)) vb::UserClicks(w.optCenters(3 + which % 2)); break;
        }
        if (list && list->ListCount() > 0) vb::UserPicks(*list, which % list->ListCount());
    }
    if (w.isLoaded()) vb::UserClicks(cancel ? w.CmdCancel : w.cmdDone);
}

}  // namespace

GRISK_FUZZ_TARGET(opponent_setup) {
    grisk_fuzz::Input in(input);
    const int choice = in.byte();
    const int mode = choice & 1;
    const bool cancel = (choice & 2) != 0;
    grisk_fuzz::UseScratchFolders(true);
    eng.LevelNames(0) = QStringLiteral("Level: Average");
    eng.LevelNames(1) = QStringLiteral("Level: Clever");
    eng.LevelNames(2) = QStringLiteral("Level: Ruthless");
    if (!usePersonalities()) return;
    ListCommentFiles();
    const QString prefs = PrefsPath();
    QByteArray acts;
    for (int n = 2 * in.choose(16); n > 0; --n) acts += static_cast<char>(in.byte());
    const QByteArray given = in.rest();
    grisk_fuzz::WriteFile(prefs, mode == 0 ? given : soundPrefs());
    if (!Get_Players()) return;
    eng.PlayerName = recs.LastPlayer;
    if (mode == 1) {
        // The player's record changes on the disk while the program runs.
        QByteArray file = grisk_fuzz::ReadFile(prefs);
        const qsizetype at = static_cast<qsizetype>(recs.CurrentProfile - 1) * kPlayerProfileRecordLength;
        if (at > file.size()) return;
        file.replace(at, kPlayerProfileRecordLength, given.left(kPlayerProfileRecordLength));
        grisk_fuzz::WriteFile(prefs, file);
    }
    const QByteArray before = grisk_fuzz::ReadFile(prefs);
    const bool damagedBefore = damaged_files::IsDamaged(prefs);

    // A sound record read and encoded again is the same bytes.
    const QByteArray mine = recordAt(before, recs.CurrentProfile);
    const PlayerProfileRecord stored = PlayerProfileRecord::decode(mine);
    if (mine.size() == kPlayerProfileRecordLength && IsSoundProfile(stored) && stored.encode() != mine)
        grisk_fuzz::Finding("a sound profile record does not encode to its own bytes");

    vb::forms::queueModalAction("frmMulti", [acts, cancel](vb::Form& f) {
        actIn(static_cast<FrmMulti&>(f), acts, cancel);
    });
    SetupOpponents(false);
    vb::forms::clearModalActions();
    if (eng.Pturn != 0) grisk_fuzz::CountCards("after the set-up's deal");

    const QByteArray after = grisk_fuzz::ReadFile(prefs);
    const qsizetype records = std::max(before.size(), after.size()) / kPlayerProfileRecordLength + 1;
    for (int n = 1; n <= records; ++n) {
        const QByteArray now = recordAt(after, n);
        if (now == recordAt(before, n) || now.isEmpty()) continue;
        if (n != recs.CurrentProfile && !damaged_files::IsDamaged(prefs)) grisk_fuzz::Finding("the set-up wrote another player's record");
        if (!IsSoundProfile(PlayerProfileRecord::decode(now)) && now != PlayerProfileRecord{}.encode())
            grisk_fuzz::Finding("the set-up wrote a record that is not sound");
    }
    // A file found damaged by the set-up is kept aside as it was.
    if (!damagedBefore && damaged_files::IsDamaged(prefs) && !damaged_files::CopyAside(prefs).isEmpty() &&
        grisk_fuzz::ReadFile(damaged_files::CopyAside(prefs)) != before)
        grisk_fuzz::Finding("the damaged file's copy is not the file as it was");
}
