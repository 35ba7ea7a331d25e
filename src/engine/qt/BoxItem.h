/*
 * Declares a box item for QML with a colour, a corner radius, a gradient and a border object that
 * lives inside the item. The overrides supply the base class with the covered area, a key and the
 * image, and a box that needs no image bypasses it with a node of its own.
 */
#pragma once

#include "engine/qt/DrawnItem.h"

#include <QBrush>
#include <QPointer>

namespace engine {

// QML writes go through the properties, which emit `changed` when the value differs. Assigning the
// fields from C++ emits nothing, so the box would not be drawn again.
class BoxBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal width MEMBER width NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    qreal width = 1;
    /// There is no border until it has a colour.
    QColor color = Qt::transparent;

signals:
    void changed();
};

/// Stands in for Qt's rectangle, whose corners the software renderer leaves jagged, and with seams, on a scaled canvas.
class BoxItem : public DrawnItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(engine::BoxBorder* border READ Border CONSTANT)
    Q_PROPERTY(QObject* gradient READ Gradient WRITE SetGradient RESET ResetGradient NOTIFY lookChanged)

public:
    explicit BoxItem(QQuickItem* parent = nullptr);

    BoxBorder* Border() { return &border_; }
    QObject* Gradient() const { return gradient_; }
    void SetGradient(QObject* gradient);
    // QML calls this when the property is set to undefined.
    void ResetGradient() { SetGradient(nullptr); }

signals:
    void colorChanged();
    void radiusChanged();

protected:
    QRectF Frame() const override;
    QString Look() const override;
    QImage Render(QSize pixels, qreal pixelsPerUnit) const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    // Use this rather than the raw width, which is 1 by default even while the transparent colour
    // means there is no border.
    qreal BorderWidth() const { return border_.color.alpha() > 0 ? border_.width : 0; }
    QGradientStops Stops() const;
    bool IsHorizontal() const;
    QBrush Fill(QSize pixels) const;

    QColor color_ = Qt::white;
    qreal radius_ = 0;
    BoxBorder border_;
    // Not owned; it turns null when the gradient is destroyed, and the box then falls back to its
    // colour.
    QPointer<QObject> gradient_;
};

} // namespace engine
