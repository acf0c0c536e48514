// The avatar assignment file ("<player>.avt" in the user's folder): the
// picture given to a remote player looked up by name, and saved into its
// entry or a new one.
//
// Input: a byte choosing the remote player's name, then the file's bytes.
//
// Check: once a picture is saved for a player with a name (the save says it
// was written), looking the player up finds that picture. (A peer without a
// name is refused before its picture is looked up, and the blank entry that
// takes a damaged entry's place has no name.)
#include "engine/player_record.h"
#include "engine/state.h"
#include "net/internet_setup.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(avatar_file) {
    grisk_fuzz::Input in(input);
    static const char* names[] = {"Hal", "Bob", "ann", "A very long name of a player", ""};
    const QString name = QString::fromLatin1(names[in.choose(5)]);
    grisk_fuzz::UseScratchFolders();
    grisk_fuzz::WriteFile(eng.UserFolder + "Avatars/Grisk.jpg", QByteArray("\xFF\xD8\xFF\xD9", 4));
    grisk_fuzz::WriteFile(eng.UserFolder + "Ann.avt", in.rest());
    eng.Player3.Name = name;
    AvatarFileLookup(eng.Player3);
    eng.Player3.Avatar = QStringLiteral("Grisk.jpg");
    if (AvatarFileLookup(eng.Player3, true) && !name.isEmpty()) {
        eng.Player3.Avatar.clear();
        AvatarFileLookup(eng.Player3);
        grisk_fuzz::Expect(eng.Player3.Avatar == QLatin1String("Grisk.jpg"),
                           "the picture saved for a player is the one looked up");
    }
}
