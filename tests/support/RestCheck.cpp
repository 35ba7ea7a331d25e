#include "support/RestCheck.h"

#include "engine/io/Picture.h"
#include "engine/qt/PictureData.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

constexpr double kSample = 0.1;
/// How soon a fresh or stirred effect shows that it moves.
constexpr double kMovesWithin = 1;
/// How long a resting effect must stay still.
constexpr double kStillFor = 2;

/// The part of the window that the item and all within it cover: an effect often reaches beyond its item's own box.
QRectF Covered(const QQuickItem& item) {
    QRectF covered = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* child : item.childItems())
        if (child->isVisible())
            covered |= Covered(*child);
    return covered;
}

QImage Pixels(Tester& tester, const engine::Item& item) {
    const QImage window = tester.Screen().Data()->Pixels();
    const QRect region = Covered(*item.Native()).toAlignedRect() & window.rect();
    return window.copy(region);
}

/// Whether what the item covers changes within that time.
bool Moves(Tester& tester, const engine::Item& item, double seconds) {
    const QImage before = Pixels(tester, item);
    for (double run = 0; run < seconds; run += kSample) {
        tester.Run(kSample);
        if (Pixels(tester, item) != before)
            return true;
    }
    return false;
}

} // namespace

void ExpectRestsUntilStirred(Tester& tester, const engine::Item& item, double untilStill) {
    ASSERT_TRUE(item);
    const std::string name = item.Name();
    EXPECT_TRUE(Moves(tester, item, kMovesWithin)) << name << " does not move while fresh";
    tester.Run(untilStill - kMovesWithin);
    EXPECT_FALSE(Moves(tester, item, kStillFor)) << name << " still moves at rest";
    tester.Key("Left");
    tester.Frame();
    EXPECT_TRUE(Moves(tester, item, kMovesWithin)) << name << " does not move again when the player stirs";
}
