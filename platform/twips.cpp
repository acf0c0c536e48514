/*
 * Gives the screen's metrics and work area, read from the primary screen through Qt or taken from
 * metrics a test injected, which win until cleared. Current turns the screen's pixels into twips,
 * and WorkAreaPx turns injected twips back into pixels. Without a screen, both fall back to the
 * defaults of Metrics.
 */
#include "platform/twips.h"

#include <optional>
#include <QGuiApplication>
#include <QScreen>

namespace screen {
namespace {
std::optional<Metrics>& injected() {
    static std::optional<Metrics> m;
    return m;
}
}  // namespace

Metrics Current() {
    if (injected()) return *injected();
    Metrics m;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QSize px = s->size();
        m.widthTw = PixelsToTwips(px.width());
        m.heightTw = PixelsToTwips(px.height());
        m.workHeightTw = PixelsToTwips(s->availableGeometry().height());
        // Adding 0.5 before truncating rounds a positive DPI to the nearest whole number: 119.6
        // gives 120.
        m.logicalDpiX = static_cast<int>(s->logicalDotsPerInchX() + 0.5);
        m.colorDepth = s->depth();
    }
    return m;
}

AreaPx WorkAreaPx() {
    if (const std::optional<Metrics>& m = injected()) {
        // A work height of 0 means the whole screen: widthTw 9600 and heightTw 7200 give 640 by
        // 480 pixels.
        const double height = m->workHeightTw > 0 ? m->workHeightTw : m->heightTw;
        return AreaPx{0, 0, static_cast<int>(TwipsToPixels(m->widthTw)), static_cast<int>(TwipsToPixels(height))};
    }
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        return AreaPx{r.left(), r.top(), r.width(), r.height()};
    }
    const Metrics m;
    return AreaPx{0, 0, static_cast<int>(TwipsToPixels(m.widthTw)), static_cast<int>(TwipsToPixels(m.heightTw))};
}

void Inject(const Metrics& m) { injected() = m; }
void ClearInjection() { injected().reset(); }

}  // namespace screen
