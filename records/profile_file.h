// The profile file ("Prefs.sav") as the profile's own procedures reach it
// (records/profile.cpp and records/profile_file.cpp).
#pragma once

#include "platform/recordfile.h"
#include "records/profile.h"
#include "records/profile_record.h"

namespace grisk {

// The profile file for the length of one procedure: the caller's open
// file, or one opened here and closed again.
class PrefsAccess {
public:
    PrefsAccess() : ownsIt_(!PrefsFile().isOpen()) {
        // A file that does not open reads as no record at all.
        if (ownsIt_ && !PrefsFile().open(PrefsPath(), kPlayerProfileRecordLength))
            qWarning("%s", qUtf8Printable(PrefsFile().errorText()));
    }
    ~PrefsAccess() {
        if (ownsIt_) PrefsFile().close();
    }
    PrefsAccess(const PrefsAccess&) = delete;
    PrefsAccess& operator=(const PrefsAccess&) = delete;
    vb::RecordFile& file() { return PrefsFile(); }

private:
    bool ownsIt_;
};

// Writes rec as record recNo; false when it could not be written.
bool writeProfile(vb::RecordFile& f, int recNo, const PlayerProfileRecord& rec);

}  // namespace grisk
