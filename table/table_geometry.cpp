/*
 * Lists the main window's shown pictures, buttons and labels with their pixel rectangles and
 * writes them, with the window's inner size, as indented JSON. VisibleTableControls keeps only
 * those three kinds whose shown() is true; TableInnerRect turns the form's twip size, less the
 * frame's, into pixels; TableGeometryJson rounds every number to a whole pixel before writing it.
 */
#include "table/table_geometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "table/frm_grisk.h"
#include "platform/controls.h"
#include "platform/twips.h"

namespace grisk {

namespace {

// Any other kind of control is left out of the list even when it shows.
bool shown(vb::Kind k) {
    return k == vb::Kind::PictureBox || k == vb::Kind::CommandButton || k == vb::Kind::Label;
}

// Rounds half away from zero, so 12.5 becomes 13 and -12.5 becomes -13.
int whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

std::vector<PlacedControl> VisibleTableControls() {
    std::vector<PlacedControl> out;
    for (const vb::Control* c : frmGrisk().controls())
        if (shown(c->kind()) && c->shown()) out.push_back({c->Name(), c->Index(), c->rectPx()});
    return out;
}

// The inner area starts at 0,0 and leaves out the frame, so its width is the form's width less the
// frame's, in pixels.
QRectF TableInnerRect() {
    const FrmGrisk& f = frmGrisk();
    return QRectF(0, 0, screen::TwipsToPixels(f.Width() - vb::FrameWidthTw()),
                  screen::TwipsToPixels(f.Height() - vb::FrameHeightTw()));
}

QByteArray TableGeometryJson() {
    QJsonArray controls;
    for (const PlacedControl& c : VisibleTableControls()) {
        QJsonObject o;
        o.insert(QStringLiteral("name"), c.name);
        o.insert(QStringLiteral("index"), c.index);
        o.insert(QStringLiteral("x"), whole(c.rect.x()));
        o.insert(QStringLiteral("y"), whole(c.rect.y()));
        o.insert(QStringLiteral("width"), whole(c.rect.width()));
        o.insert(QStringLiteral("height"), whole(c.rect.height()));
        controls.append(o);
    }
    const QRectF inner = TableInnerRect();
    QJsonObject window;
    window.insert(QStringLiteral("width"), whole(inner.width()));
    window.insert(QStringLiteral("height"), whole(inner.height()));
    QJsonObject root;
    root.insert(QStringLiteral("window"), window);
    root.insert(QStringLiteral("controls"), controls);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace grisk
