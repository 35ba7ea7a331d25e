/*
 * Makes items follow others, by events for height and scroll position, by each `Update` for
 * sibling order, and on request for rows.
 */
#include "ui/legacy/LayoutFollowers.h"

#include "engine/scene/SceneObject.h"
#include "foundation/log/CLog.h"

#include <algorithm>

namespace {

// Content shorter than its view gives 0, not a negative range.
float ScrollRange(const engine::Item& flickable) {
    return std::max(flickable.Get("contentHeight").AsFloat() - flickable.Size().y, 0.0F);
}

} // namespace

void SyncRectHeight::Awake() {
    mainRect_.On("heightChanged", *this, [this] { UpdateRect(); });
    UpdateRect();
}

void SyncRectHeight::UpdateRect() {
    CLog::Log("TEST", "Updating rect");
    follower_.Set("height", mainRect_.Get("height"));
}

void SyncScrollRect::Awake() {
    mainScrollRect_.On("contentYChanged", *this, [this] { UpdateRect(); });
}

void SyncScrollRect::UpdateRect() {
    const float range = ScrollRange(mainScrollRect_);
    // Content of 1000 in a view of 400, scrolled to 300, gives 300 / 600 = 0.5; a follower with a
    // range of 100 then goes to 50.
    const float share = range > 0 ? mainScrollRect_.Get("contentY").AsFloat() / range : 0;
    follower_.Set("contentY", share * ScrollRange(follower_));
}

void SyncTransformChildIndex::Update() {
    if (const engine::SceneObject* parent = Object().Parent()) {
        const int last = parent->ChildCount() - 1;
        // With five siblings `last` is 4, so an index of 9 becomes 4 and -1 becomes 0.
        Object().SetSiblingIndex(setAsLastChildren_ ? last : std::clamp(newIndex_, 0, last));
    }
}

void CustomHorizontalLayout::UpdatePositions() const {
    engine::Vec2 position = startingPosition.Position();
    for (const engine::Item& element : elements) {
        // The first element lands on the starting position itself; with a spacing of 10 the third
        // is 20 to its right.
        element.SetPosition(position);
        position.x += spacing;
    }
}
