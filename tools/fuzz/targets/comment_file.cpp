// Text-line files: a comment file (".cmt" in the user's folder) read by
// the comment editor and taken as the first opponent's remarks, and the
// program's message texts ("Data/snackade.ran") read as the program shows
// them.
//
// Input: a byte choosing the file, then its bytes.
//
// Check: the lines read from a comment file, written by the comment
// editor's writer and read again, are the same lines.
#include "engine/general.h"
#include "engine/state.h"
#include "records/comment_file.h"
#include "records/personality.h"
#include "tools/fuzz/fuzz_files.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(comment_file) {
    grisk_fuzz::Input in(input);
    const int choice = in.byte();
    grisk_fuzz::UseScratchFolders();
    if (choice & 1) {
        eng.AppFolder = grisk_fuzz::ScratchFolder() + "App";
        grisk_fuzz::WriteFile(eng.AppFolder + "/Data/snackade.ran", in.rest());
        for (int first = 1; first <= 60; first += 7) GetMessageText(first, first + (choice >> 1) % 9);
        return;
    }
    grisk_fuzz::WriteFile(eng.UserFolder + "Mine.cmt", in.rest());
    QStringList lines;
    if (ReadCommentFile(eng.UserFolder + "Mine.cmt", lines)) {
        grisk_fuzz::Expect(WriteCommentFile(eng.UserFolder + "Copy.cmt", lines), "the comment lines read can be written");
        QStringList again;
        grisk_fuzz::Expect(ReadCommentFile(eng.UserFolder + "Copy.cmt", again) && again == lines,
                           "comment lines written and read again are the lines read");
    }
    LoadCommentFile(QStringLiteral("Mine"));
}
