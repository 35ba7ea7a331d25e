#include "engine/qt/PictureItem.h"

#include "engine/core/Service.h"
#include "engine/qt/PictureData.h"
#include "engine/qt/Stage.h"

#include <QCache>
#include <QPainter>
#include <QSGImageNode>

namespace engine {
namespace {

/// Art is drawn at twice its size on the canvas.
constexpr qreal kArtScale = 2;

/// Pictures as they were last drawn, so that a view which comes back, or a card that turns, need not decode again.
struct DrawnPictures {
    QCache<QString, QImage> cache{14 << 20};
};

QImage Scaled(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage CroppedToShape(const QImage& image, QSize shape) {
    QRect part({}, shape.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    part.moveCenter(image.rect().center());
    return image.copy(part.intersected(image.rect()));
}

QImage StretchedBetweenCaps(const QImage& image, QSize size, qreal caps) {
    const QImage fitted = image.scaledToHeight(size.height(), Qt::SmoothTransformation);
    const int cap = std::min(qRound(fitted.width() * caps), size.width() / 2);
    const int height = size.height();
    QImage result = Blank(size);
    QPainter painter(&result);
    painter.drawImage(0, 0, fitted, 0, 0, cap, height);
    painter.drawImage(QRect(cap, 0, size.width() - 2 * cap, height), fitted,
                      QRect(cap, 0, fitted.width() - 2 * cap, height));
    painter.drawImage(size.width() - cap, 0, fitted, fitted.width() - cap, 0, cap, height);
    return result;
}

void Recolor(QImage& image, const QColor& tint, bool grey) {
    const int red = tint.red(), green = tint.green(), blue = tint.blue();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb own = grey ? qRgb(qGray(line[x]), qGray(line[x]), qGray(line[x])) : line[x];
            line[x] = qRgba(qRed(own) * red / 255, qGreen(own) * green / 255, qBlue(own) * blue / 255, qAlpha(line[x]));
        }
    }
}

QImage Rounded(const QImage& image, qreal radius) {
    QImage result = Blank(image.size());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

} // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void PictureItem::SetName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    picture_ = PictureData::Named(name.toStdString());
    setImplicitSize(picture_.Width() / kArtScale, picture_.Height() / kArtScale);
    update();
    emit nameChanged();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QRectF PictureItem::Frame() const {
    QRectF frame = boundingRect();
    if (fill_ == Fit) {
        frame.setSize(QSizeF(picture_.Data()->size).scaled(size(), Qt::KeepAspectRatio));
        frame.moveCenter(boundingRect().center());
    }
    return frame;
}

QSize PictureItem::PixelsFor(QSizeF frame) const {
    // Enlarging twice over would only cost memory; beyond that the renderer stretches.
    const QSizeF wanted = frame * Service<Stage>().PixelScale() * detail_;
    const QSizeF own = picture_.Data()->size;
    const qreal excess = std::min(wanted.width() / own.width(), wanted.height() / own.height()) / kArtScale;
    return (wanted / std::max(excess, 1.0)).toSize().expandedTo({1, 1});
}

QImage PictureItem::Render(QSize pixels, qreal pixelsPerUnit) const {
    QImage image = picture_.Data()->Pixels();
    if (image.isNull())
        return Blank(pixels);
    if (fill_ == Crop)
        image = CroppedToShape(image, pixels);
    image = fill_ == Stretch && caps_ > 0 ? StretchedBetweenCaps(image, pixels, caps_) : Scaled(image, pixels);
    if (grey_ || tint_ != Qt::white)
        Recolor(image, tint_, grey_);
    if (radius_ > 0)
        image = Rounded(image, radius_ * pixelsPerUnit);
    // A clear border gives a turned picture smooth edges.
    return image.hasAlphaChannel() ? image.copy(image.rect().adjusted(-1, -1, 1, 1)) : image;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!picture_ || !isVisible() || size().isEmpty()) {
        delete old;
        return nullptr;
    }

    const QRectF frame = Frame();
    const QSize pixels = PixelsFor(frame.size());
    const QString look = name_ + QString::asprintf(" %dx%d %d %x %d %.1f %.2f", pixels.width(), pixels.height(), fill_,
                                                   tint_.rgb(), grey_, radius_, caps_);
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node || look != drawnLook_) {
        auto& cache = Service<DrawnPictures>().cache;
        const QImage* cached = cache.object(look);
        const QImage image = cached ? *cached : Render(pixels, pixels.width() / frame.width());
        if (!cached)
            cache.insert(look, new QImage(image), image.sizeInBytes());

        delete node;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(image.rect());
        drawnLook_ = look;
    }

    const qreal border = (node->sourceRect().width() - pixels.width()) / 2 * frame.width() / pixels.width();
    node->setRect(frame.adjusted(-border, -border, border, border));
    return node;
}

} // namespace engine
