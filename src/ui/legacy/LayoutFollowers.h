#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Item.h"

/// Gives one item the height of another.
class SyncRectHeight : public engine::Component {
public:
    SyncRectHeight(engine::Item mainRect, engine::Item follower)
        : mainRect_(std::move(mainRect)), follower_(std::move(follower)) {}

    void UpdateRect();

protected:
    void Awake() override;

private:
    engine::Item mainRect_;
    engine::Item follower_;
};

/// Scrolls one flickable item as far through its content as another is.
class SyncScrollRect : public engine::Component {
public:
    SyncScrollRect(engine::Item mainScrollRect, engine::Item follower)
        : mainScrollRect_(std::move(mainScrollRect)), follower_(std::move(follower)) {}

    void UpdateRect();

protected:
    void Awake() override;

private:
    engine::Item mainScrollRect_;
    engine::Item follower_;
};

/// Holds its object at one place among its siblings.
class SyncTransformChildIndex : public engine::Component {
public:
    SyncTransformChildIndex(int newIndex, bool setAsLastChildren)
        : newIndex_(newIndex), setAsLastChildren_(setAsLastChildren) {}

protected:
    void Update() override;

private:
    int newIndex_;
    bool setAsLastChildren_;
};

/// Puts items in a row, each `spacing` further right than the one before.
struct CustomHorizontalLayout {
    void UpdatePositions() const;

    float spacing = 10;
    engine::Item startingPosition;
    std::vector<engine::Item> elements;
};
