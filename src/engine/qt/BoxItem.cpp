/*
 * Draws a box with rounded corners, a gradient and a border, either as an image or as a plain
 * scene graph rectangle. Changes to its properties, border or gradient request an update, upon
 * which updatePaintNode picks the way. For the image way, the base class asks Frame whether there
 * is anything to show, uses Look as the key of the drawing and calls Render when it has none to
 * reuse.
 */
#include "engine/qt/BoxItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGRectangleNode>

namespace engine {
namespace {

constexpr qreal kHairline = 2;

// The radius is held between 0 and half the shorter side: 8 on a 10 by 4 box becomes 2. A
// rectangle inset to nothing gives an empty path.
QPainterPath Outline(const QRectF& rect, qreal radius) {
    const qreal fitting = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    if (rect.isValid())
        path.addRoundedRect(rect, fitting, fitting);
    return path;
}

} // namespace

BoxItem::BoxItem(QQuickItem* parent) : DrawnItem(parent) {
    connect(this, &BoxItem::colorChanged, this, &QQuickItem::update);
    connect(this, &BoxItem::radiusChanged, this, &QQuickItem::update);
    connect(&border_, &BoxBorder::changed, this, &QQuickItem::update);
}

void BoxItem::SetGradient(QObject* gradient) {
    // Disconnecting the old gradient keeps it from updating this item, and setting the same one
    // again from connecting it twice.
    if (gradient_)
        gradient_->disconnect(this);
    gradient_ = gradient;
    if (gradient)
        connect(gradient, SIGNAL(updated()), this, SLOT(update()));
    emit lookChanged();
}

// Without a gradient the list reference is invalid and counts 0 stops, so Look may call this
// either way.
QGradientStops BoxItem::Stops() const {
    QGradientStops stops;
    const QQmlListReference list(gradient_, "stops");
    for (qsizetype index = 0; index < list.count(); ++index)
        stops.emplace_back(list.at(index)->property("position").toReal(),
                           list.at(index)->property("color").value<QColor>());
    return stops;
}

bool BoxItem::IsHorizontal() const {
    return gradient_ && gradient_->property("orientation").toInt() == Qt::Horizontal;
}

QBrush BoxItem::Fill(QSize pixels) const {
    if (!gradient_)
        return color_;
    // Runs in image pixels: on 200 by 50 a vertical gradient goes from (0, 0) to (0, 50).
    QLinearGradient gradient({}, IsHorizontal() ? QPointF(pixels.width(), 0) : QPointF(0, pixels.height()));
    gradient.setStops(Stops());
    return gradient;
}

QRectF BoxItem::Frame() const {
    return gradient_ || color_.alpha() > 0 || BorderWidth() > 0 ? boundingRect() : QRectF();
}

// The width belongs here although the base class adds the pixel size: 200 pixels for 100 units
// draw a radius of 8 as 16 pixels, but for 200 units as 8. Whatever else Render comes to depend on
// must be added too.
QString BoxItem::Look() const {
    QString look = QString::asprintf("box %.1f %x %.1f %.1f %x %d", width(), color_.rgba(), radius_, BorderWidth(),
                                     border_.color.rgba(), IsHorizontal());
    for (const QGradientStop& stop : Stops())
        look += QString::asprintf(" %.3f %x", stop.first, stop.second.rgba());
    return look;
}

QImage BoxItem::Render(QSize pixels, qreal pixelsPerUnit) const {
    const QRectF rect({}, pixels);
    const qreal radius = radius_ * pixelsPerUnit;
    // Whole pixels keep the border crisp, and at least one keeps it visible: 1 unit at a scale of
    // 0.4 still gives 1 pixel.
    const qreal border = BorderWidth() > 0 ? std::max(1.0, std::round(BorderWidth() * pixelsPerUnit)) : 0;
    // The radius shrinks with the inset, so the curves stay concentric: radius 8 with a border of
    // 2 has an inner radius of 6.
    const auto inset = [&](qreal by) { return Outline(rect.adjusted(by, by, -by, -by), radius - by); };

    QImage image = Blank(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill reaches under the border, or their soft edges would leave a gap between them.
    painter.fillPath(inset(border / 2), Fill(pixels));
    if (border > 0) {
        QPainterPath ring = inset(0);
        // The path's default odd-even rule leaves the inner outline unfilled, which makes a ring.
        // If the border swallows the box, the inner path is empty and the whole box takes the
        // border colour.
        ring.addPath(inset(border));
        painter.fillPath(ring, border_.color);
    }
    return image;
}

QSGNode* BoxItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // The software renderer paints nothing beneath an opaque rectangle, so old pixels would show through a hairline.
    const bool hairline = std::min(width(), height()) <= kHairline;
    const bool flat = radius_ <= 0 && BorderWidth() <= 0 && !gradient_ && rotation() == 0 && !hairline;
    if (!flat || Frame().isEmpty())
        return DrawnItem::updatePaintNode(old, data);

    // The old node may be an image from before the box became flat. The base class replaces a
    // rectangle node in the same way.
    auto* node = dynamic_cast<QSGRectangleNode*>(old);
    if (!node) {
        delete old;
        node = window()->createRectangleNode();
    }
    node->setRect(boundingRect());
    node->setColor(color_);
    return node;
}

} // namespace engine
