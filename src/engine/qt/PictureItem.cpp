/*
 * Draws a named picture by turning it into an image of the requested pixel size. Setting the name
 * looks the picture up, starts decoding it ahead and sets the implicit size; Frame, Limit and
 * Render then work from that picture and the style fields. Render crops first, then scales,
 * recolours and finally rounds the corners.
 */
#include "engine/qt/PictureItem.h"

#include "engine/qt/PictureData.h"

#include <QPainter>

namespace engine {
namespace {

/// Art is drawn at twice its size on the canvas.
constexpr qreal kArtScale = 2;

QImage Scaled(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage CroppedToShape(const QImage& image, QSize shape) {
    // For a 200x100 image and a 50x50 shape, the part is the central 100x100. The minimum of 1x1
    // keeps a very thin shape from giving an empty part.
    QRect part({}, shape.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    part.moveCenter(image.rect().center());
    part = part.intersected(image.rect());
    return part == image.rect() ? image : image.copy(part);
}

void Recolor(QImage& image, const QColor& tint, bool grey) {
    const int red = tint.red(), green = tint.green(), blue = tint.blue();
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the image, so pixels it shares with the picture stay as they were.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb own = grey ? qRgb(qGray(line[x]), qGray(line[x]), qGray(line[x])) : line[x];
            // A channel of 200 under a tint of 128 becomes 100; the pixel's own alpha is kept.
            line[x] = qRgba(qRed(own) * red / 255, qGreen(own) * green / 255, qBlue(own) * blue / 255, qAlpha(line[x]));
        }
    }
}

} // namespace

PictureItem::PictureItem(QQuickItem* parent) : DrawnItem(parent) {
    connect(this, &PictureItem::styleChanged, this, &QQuickItem::update);
}

void PictureItem::SetName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    picture_ = PictureData::Named(name.toStdString());
    PictureData::DecodeAhead(picture_);
    setImplicitSize(picture_.Width() / kArtScale, picture_.Height() / kArtScale);
    update();
    emit nameChanged();
}

QRectF PictureItem::Frame() const {
    if (!picture_ || size().isEmpty())
        return {};
    QRectF frame = boundingRect();
    if (fill_ == Fit) {
        // Fit shapes the frame itself, so scaling to it later does not distort the picture.
        frame.setSize(QSizeF(picture_.Data()->size).scaled(size(), Qt::KeepAspectRatio));
        frame.moveCenter(boundingRect().center());
    }
    return frame;
}

QString PictureItem::Look() const {
    // Holds each style value that Render reads, with radius and caps rounded.
    return name_ + QString::asprintf(" %d %x %d %.1f %.2f", fill_, tint_.rgb(), grey_, radius_, caps_);
}

QSizeF PictureItem::Limit(QSizeF pixels) const {
    // Enlarging more than twice over would only cost memory; beyond that the renderer stretches.
    const QSizeF own = picture_.Data()->size;
    // A 100x100 picture asked for at 400x400 is limited to 200x200; smaller requests pass
    // unchanged because the divisor never drops below 1.
    return pixels / std::max(std::min(pixels.width() / own.width(), pixels.height() / own.height()) / kArtScale, 1.0);
}

QImage PictureItem::StretchedBetweenCaps(const QImage& image, QSize size) const {
    const QImage fitted = image.scaledToHeight(size.height(), Qt::SmoothTransformation);
    // Half the target width is the most a cap may take, so the two ends never overlap in a narrow
    // item.
    const int cap = std::min(qRound(fitted.width() * caps_), size.width() / 2);
    const int height = size.height();
    QImage result = Blank(size);
    QPainter painter(&result);
    painter.drawImage(0, 0, fitted, 0, 0, cap, height);
    painter.drawImage(QRect(cap, 0, size.width() - 2 * cap, height), fitted,
                      QRect(cap, 0, fitted.width() - 2 * cap, height));
    painter.drawImage(size.width() - cap, 0, fitted, fitted.width() - cap, 0, cap, height);
    return result;
}

QImage PictureItem::Rounded(const QImage& image, qreal radius) {
    QImage result = Blank(image.size());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The image serves as the brush, so the antialiased outline cuts the corners smoothly.
    painter.setBrush(image);
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

QImage PictureItem::Render(QSize pixels, qreal pixelsPerUnit) const {
    QImage image = picture_.Data()->Pixels();
    if (image.isNull())
        return Blank(pixels);
    if (fill_ == Crop)
        image = CroppedToShape(image, pixels);
    image = fill_ == Stretch && caps_ > 0 ? StretchedBetweenCaps(image, pixels) : Scaled(image, pixels);
    if (grey_ || tint_ != Qt::white)
        Recolor(image, tint_, grey_);
    // The radius is in item units, so it is converted to pixels only once the image has its final
    // size.
    return radius_ > 0 ? Rounded(image, radius_ * pixelsPerUnit) : image;
}

} // namespace engine
