#pragma once

#include "engine/io/Picture.h"

#include <QColor>
#include <QQuickItem>

namespace engine {

/// Draws a `Picture`, scaled once to the pixels it will cover. It holds no pixels while it is hidden.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY lookChanged)
    /// Multiplies the colours.
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER grey_ NOTIFY lookChanged)
    /// Rounds the corners; half the width makes a circle.
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    /// With `Stretch`: the share of the picture's width at each end that keeps its proportions.
    Q_PROPERTY(qreal caps MEMBER caps_ NOTIFY lookChanged)
    /// How much larger than its own size it is shown.
    Q_PROPERTY(qreal detail MEMBER detail_ NOTIFY lookChanged)

public:
    enum Fill { Fit, Crop, Stretch };
    Q_ENUM(Fill)

    explicit PictureItem(QQuickItem* parent = nullptr);

    QString Name() const { return name_; }
    void SetName(const QString& name);

signals:
    void nameChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QRectF Frame() const;
    QSize PixelsFor(QSizeF frame) const;
    QImage Render(QSize pixels, qreal pixelsPerUnit) const;

    QString name_;
    Picture picture_;
    Fill fill_ = Fit;
    QColor tint_ = Qt::white;
    bool grey_ = false;
    qreal radius_ = 0;
    qreal caps_ = 0;
    qreal detail_ = 1;
    QString drawnLook_;
};

} // namespace engine
