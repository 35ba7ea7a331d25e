/*
 * Turns an item's look into a texture and redraws only when that look or its pixel size changes.
 * updatePaintNode works out the size, builds a key from it and Look, and keeps the current node
 * while the key matches. Otherwise Drawn takes the image from a cache shared by all such items or
 * calls Render and stores the result.
 */
#include "engine/qt/DrawnItem.h"

#include "engine/core/Service.h"
#include "engine/qt/Stage.h"

#include <QCache>
#include <QSGImageNode>

namespace engine {
namespace {

/// Items as they were last drawn, so that a view which comes back, or a card that turns, need not be drawn again.
struct DrawnImages {
    // Costs are given in bytes, so this holds up to 14 MiB and drops the least recently used
    // images first.
    QCache<QString, QImage> cache{14 << 20};
};

} // namespace

DrawnItem::DrawnItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick would never call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &DrawnItem::lookChanged, this, &QQuickItem::update);
    connect(this, &DrawnItem::sharpChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void DrawnItem::ForgetKeptDrawings() {
    Service<DrawnImages>().cache.clear();
}

QImage DrawnItem::Blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void DrawnItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Moving alone keeps the drawing; only a new size may need other pixels.
    if (now.size() != before.size())
        update();
}

QImage DrawnItem::Drawn(const QString& look, QSize pixels, qreal pixelsPerUnit) const {
    auto& cache = Service<DrawnImages>().cache;
    if (const QImage* cached = cache.object(look))
        return *cached;

    QImage image = Render(pixels, pixelsPerUnit);
    // A clear border gives a turned image smooth edges.
    if (image.hasAlphaChannel())
        image = image.copy(image.rect().adjusted(-1, -1, 1, 1));
    // The cache owns its copy and may delete it at once if it exceeds the whole limit, so the
    // local image, which shares the pixels, is the one returned.
    cache.insert(look, new QImage(image), image.sizeInBytes());
    return image;
}

QSGNode* DrawnItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF frame = isVisible() ? Frame() : QRectF();
    if (frame.isEmpty()) {
        delete old;
        return nullptr;
    }

    // A frame of 100 by 40 at a pixel scale of 1.5 and a detail of 2 wants 300 by 120 pixels,
    // which makes 3 pixels per unit for Render.
    const QSizeF wanted = frame.size() * Service<Stage>().PixelScale() * detail_;
    const QSize pixels = Limit(wanted).toSize().expandedTo({1, 1});
    const QString look = Look() + QString::asprintf(" %dx%d", pixels.width(), pixels.height());
    auto* node = dynamic_cast<QSGImageNode*>(old);
    if (!node || look != drawnLook_) {
        const QImage image = Drawn(look, pixels, pixels.width() / frame.width());
        delete old;
        node = window()->createImageNode();
        // The texture goes with its node, so deleting the old node frees both.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(image.rect());
        drawnLook_ = look;
    }

    // A drawing held smaller than it is shown is stretched by the renderer, which only filtering keeps smooth.
    const bool copied = sharp_ && pixels == wanted.toSize();
    node->setFiltering(copied ? QSGTexture::Nearest : QSGTexture::Linear);
    // The clear border must fall outside the frame, or the drawing would shrink. An image 302 wide
    // for 300 pixels has a border of 1, which on a frame of 100 units widens the node by a third
    // of a unit on either side. An opaque image has no border and adds nothing.
    const qreal border = (node->sourceRect().width() - pixels.width()) / 2;
    const qreal across = border * frame.width() / pixels.width();
    const qreal down = border * frame.height() / pixels.height();
    node->setRect(frame.adjusted(-across, -down, across, down));
    return node;
}

} // namespace engine
