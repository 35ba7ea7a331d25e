#pragma once

#include <QImage>
#include <QQuickItem>

namespace engine {

/// An item that is drawn once into an image of the pixels it will cover. It holds no pixels while it is hidden.
class DrawnItem : public QQuickItem {
    Q_OBJECT
    /// How much larger than its own size it is shown.
    Q_PROPERTY(qreal detail MEMBER detail_ NOTIFY lookChanged)
    /// Whether it lands on the window pixel for pixel, upright and at the size it was drawn: it is then copied without
    /// filtering, which without a graphics card costs a fraction of a filtered drawing.
    Q_PROPERTY(bool sharp MEMBER sharp_ NOTIFY sharpChanged)

public:
    explicit DrawnItem(QQuickItem* parent = nullptr);

    /// Lets go of the drawings kept for items that come back; those on show stay with their items.
    static void ForgetKeptDrawings();

signals:
    void lookChanged();
    void sharpChanged();

protected:
    /// The part of the item that it covers; empty when there is nothing to draw.
    virtual QRectF Frame() const = 0;
    /// Differs whenever `Render` would give another image of the same size.
    virtual QString Look() const = 0;
    virtual QImage Render(QSize pixels, qreal pixelsPerUnit) const = 0;
    /// Given the pixels that it covers, those worth drawing.
    virtual QSizeF Limit(QSizeF pixels) const { return pixels; }

    static QImage Blank(QSize pixels);

    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage Drawn(const QString& look, QSize pixels, qreal pixelsPerUnit) const;

    qreal detail_ = 1;
    bool sharp_ = false;
    QString drawnLook_;
};

} // namespace engine
