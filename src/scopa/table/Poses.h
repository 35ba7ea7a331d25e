#pragma once

#include "cardtable/cards/CCard.h"

namespace scopa {

inline engine::Quat FaceUp() {
    return {};
}

inline engine::Quat FaceDown() {
    return engine::Quat::Euler(0, 180, 0);
}

/// How the card that made a scopa lies under its pile.
inline engine::Quat Crosswise() {
    return engine::Quat::Euler(0, 0, 90);
}

inline TweenTransformParams PoseOf(const CCard& card) {
    return TweenTransformParams::ToTweenParams(card.Object());
}

/// At the full size of whatever holds the card.
inline TweenTransformParams PoseAt(engine::Vec3 position, engine::Quat rotation) {
    return {position, rotation, engine::Vec3::One()};
}

} // namespace scopa
