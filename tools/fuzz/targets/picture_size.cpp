// The size reader of pictures (the avatars, backgrounds and icons the user
// adds): the head of a PNG, GIF, BMP or JPEG file read for its size, depth
// and kind, and the check that refuses an avatar too large.
//
// Check: the head read from memory and the same bytes read from a file give
// the same size, depth and kind.
#include "records/cls_get_size.h"
#include "records/user_pictures.h"
#include "tools/fuzz/fuzz_target.h"

using namespace grisk;

GRISK_FUZZ_TARGET(picture_size) {
    clsGetSize size;
    size.ReadImageHead(input);
    const QString path = grisk_fuzz::ScratchFolder() + "picture.jpg";
    grisk_fuzz::WriteFile(path, input);
    clsGetSize fromFile;
    fromFile.ReadImageInfo(path);
    grisk_fuzz::Expect(fromFile.Width() == size.Width() && fromFile.Height() == size.Height() &&
                           fromFile.Depth() == size.Depth() && fromFile.ImageType() == size.ImageType(),
                       "a picture's head reads the same from its bytes and from its file");
    IsImageSizeOk(path, 350);
}
