#pragma once

#include "engine/core/Owner.h"
#include "engine/views/Item.h"

/// A card of the scripted hand and its three motions. Places are top left corners within the hand's panel.
class ScriptedCard : public engine::Owner {
public:
    /// `item` is a ScriptedCard.qml.
    ScriptedCard(engine::Item item, float animationTime) : item_(std::move(item)), animationTime_(animationTime) {}

    void SetVisuals(const engine::Picture& face, const engine::Picture& back) const;
    /// Deals it from `deck` to the place and size of `placeholder`.
    void SetUp(engine::Vec2 deck, const engine::Item& placeholder, float delay);
    /// Brings it, on top of the others, to a place where it has that size.
    void MoveTo(engine::Vec2 destination, engine::Vec2 size);
    /// Turns it over and sideways on its way to the place and size of `target`.
    void MoveOffTable(const engine::Item& target, engine::Action onEnded = {});
    /// Stops it, face up.
    void ResetStatus();

    const engine::Item& Item() const { return item_; }

private:
    void Glide(engine::Vec2 destination, engine::Vec2 size, float delay = 0, engine::Action onEnded = {});

    engine::Item item_;
    float animationTime_;
};
