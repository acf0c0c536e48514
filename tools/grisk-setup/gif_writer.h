// A GIF89a file of one picture with up to 256 colours, LZW-compressed.
#pragma once

#include <QByteArray>
#include <QImage>

namespace grisk_setup {

// The picture must be 8-bit indexed with 1..256 colours; an empty array
// otherwise. A colour index 0..255 given as transparent is the picture's
// see-through colour (a viewer shows what lies under it); -1 is none. The
// same picture always gives the same bytes.
QByteArray EncodeGif(const QImage& picture, int transparentIndex = -1);

}  // namespace grisk_setup
