// The size reader of pictures (the avatars, backgrounds and icons the user
// adds): the head of a PNG, GIF, BMP or JPEG file read for its size, depth
// and kind, and the check that refuses an avatar too large.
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
    IsImageSizeOk(path, 350);
}
