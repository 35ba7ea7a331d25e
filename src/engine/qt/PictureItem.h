#pragma once

#include "engine/io/Picture.h"
#include "engine/qt/DrawnItem.h"

#include <QColor>

namespace engine {

/// Draws a `Picture`.
class PictureItem : public DrawnItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY styleChanged)
    /// Multiplies the colours.
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY styleChanged)
    Q_PROPERTY(bool grey MEMBER grey_ NOTIFY styleChanged)
    /// Rounds the corners; half the width makes a circle.
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY styleChanged)
    /// With `Stretch`: the share of the picture's width at each end that keeps its proportions.
    Q_PROPERTY(qreal caps MEMBER caps_ NOTIFY styleChanged)

public:
    enum Fill { Fit, Crop, Stretch };
    Q_ENUM(Fill)

    explicit PictureItem(QQuickItem* parent = nullptr);

    QString Name() const { return name_; }
    void SetName(const QString& name);

signals:
    void nameChanged();
    void styleChanged();

protected:
    QRectF Frame() const override;
    QString Look() const override;
    QSizeF Limit(QSizeF pixels) const override;
    QImage Render(QSize pixels, qreal pixelsPerUnit) const override;

private:
    QImage StretchedBetweenCaps(const QImage& image, QSize size) const;
    static QImage Rounded(const QImage& image, qreal radius);

    QString name_;
    Picture picture_;
    Fill fill_ = Fit;
    QColor tint_ = Qt::white;
    bool grey_ = false;
    qreal radius_ = 0;
    qreal caps_ = 0;
};

} // namespace engine
