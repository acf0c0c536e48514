#include "shell/tutorial_place.h"

#include <algorithm>
#include <limits>

namespace grisk {

namespace {

double coveredArea(const QRectF& place, const std::vector<QRectF>& rects) {
    double area = 0;
    for (const QRectF& r : rects) {
        const QRectF common = place.intersected(r);
        if (!common.isEmpty()) area += common.width() * common.height();
    }
    return area;
}

// The lefts (or tops) worth trying for a window of the given extent: where
// it stands, against either edge of the area, and touching either side of
// each rectangle. The nearest clear place always lies on one of them.
std::vector<double> edges(double now, double extent, double low, double high, const std::vector<QRectF>& rects,
                          bool horizontal) {
    std::vector<double> out{now, low, high - extent};
    for (const QRectF& r : rects) {
        out.push_back(horizontal ? r.right() : r.bottom());
        out.push_back((horizontal ? r.left() : r.top()) - extent);
    }
    for (double& v : out) v = std::clamp(v, low, std::max(low, high - extent));
    return out;
}

}  // namespace

QRectF PlaceClearOf(const QRectF& now, const QRectF& area, const std::vector<QRectF>& keepClear) {
    const std::vector<double> lefts =
        edges(now.left(), now.width(), area.left(), area.right(), keepClear, true);
    const std::vector<double> tops = edges(now.top(), now.height(), area.top(), area.bottom(), keepClear, false);
    QRectF best = now;
    double bestCovered = std::numeric_limits<double>::max();
    double bestDistance = std::numeric_limits<double>::max();
    for (double left : lefts) {
        for (double top : tops) {
            const QRectF place(left, top, now.width(), now.height());
            const double covered = coveredArea(place, keepClear);
            const double dx = left - now.left();
            const double dy = top - now.top();
            const double distance = dx * dx + dy * dy;
            if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                best = place;
                bestCovered = covered;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace grisk
