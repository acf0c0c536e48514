// Where the tutorial window stands: clear of the piles its step talks about.
#pragma once

#include <QRectF>
#include <vector>

namespace grisk {

// A place for a window of now's size inside area that covers none of the
// rectangles in keepClear, the nearest one to now (now itself when it
// covers none); where every place inside area covers some, the one that
// covers the least of them. A window larger than area stands at its top
// left corner. All in one unit (twips of the screen).
QRectF PlaceClearOf(const QRectF& now, const QRectF& area, const std::vector<QRectF>& keepClear);

}  // namespace grisk
