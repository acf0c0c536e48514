// The avatar assignment file: the pictures the player gave remote players,
// one seat entry per remote player's name, appended in the order they were
// first saved and never deleted.
#include <QFile>

#include "engine/paths.h"
#include "engine/state.h"
#include "net/internet_setup.h"
#include "platform/recordfile.h"
#include "platform/vb.h"
#include "records/personality.h"
#include "records/profile_record.h"
#include "records/record_checks.h"

namespace grisk {

namespace {

constexpr int kKeyLength = 20;    // the name as an entry stores it
constexpr int kAvatarLength = 30;

QString key(const QString& name) { return vb::UCase(vb::Trim(vb::Left(name, kKeyLength))); }

// Only the name and the picture of an entry are used.
bool isSoundEntry(const OpponentSeatRecord& entry) {
    return IsStoredText(entry.Name, TextKind::Text) && IsStoredText(entry.Avatar, TextKind::FileName);
}

}  // namespace

bool AvatarFileLookup(PlayerRecord& rec, bool Save) {
    const QString path = eng.UserFolder + eng.PlayerName + ".avt";
    vb::RecordFile file;
    int index = 1;
    if (QFile::exists(path)) {
        if (!file.open(path, kOpponentSeatRecordLength)) return !Save;
        const int count = file.recordCount();
        for (; index <= count; ++index) {
            // A damaged entry (told once) is passed over and kept as it is.
            OpponentSeatRecord entry;
            if (ReadStored(file, index, entry, isSoundEntry) != Stored::Sound) continue;
            if (key(entry.Name) != key(rec.Name)) continue;
            if (Save) {
                entry.Avatar = vb::Left(rec.Avatar, kAvatarLength);
                return file.write(index, entry.encode());
            }
            const QString picture = vb::Trim(entry.Avatar);
            if (IsPlainFileName(picture) && FileExists(eng.UserFolder + "Avatars/" + picture)) rec.Avatar = picture;
            return true;
        }
    } else if (Save) {
        if (!file.open(path, kOpponentSeatRecordLength, vb::RecordFile::Mode::OpenOrCreate)) return false;
    }
    if (!Save) return true;
    // A torn last entry is no player's: the new one is written whole where
    // it starts (its bytes are in the copy aside). Written past it, it would
    // fill the torn entry up with zeros into one that reads as sound.
    if (file.isOpen() && file.hasPartialRecord()) index = file.recordCount();
    OpponentSeatRecord entry;
    entry.Name = vb::Left(rec.Name, kKeyLength);
    entry.Avatar = vb::Left(rec.Avatar, kAvatarLength);
    return file.write(index, entry.encode());
}

}  // namespace grisk
