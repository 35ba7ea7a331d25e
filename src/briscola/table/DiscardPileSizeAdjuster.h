#pragma once

#include "engine/scene/SceneObject.h"

namespace briscola {

/// Keeps the cards of a pile at the pile's own size, whatever size they arrived with.
class DiscardPileSizeAdjuster : public engine::Component {
protected:
    void LateUpdate() override {
        for (engine::SceneObject* card : Object().Children())
            card->SetLocalScale(engine::Vec3::One());
    }
};

} // namespace briscola
