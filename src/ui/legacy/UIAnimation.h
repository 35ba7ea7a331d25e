#pragma once

#include "engine/views/Item.h"

/// Slides a panel by its own width, or fades it. The motion ends with `owner`; else it ends by calling `done`.
namespace UIAnimation {

inline constexpr float DefaultAnimTime = 0.2F;
inline constexpr engine::Ease DefaultEaseType = engine::Ease::InOutQuad;

void RightToCenter(engine::Owner& owner, const engine::Item& panel, engine::Action done);
void CenterToRight(engine::Owner& owner, const engine::Item& panel, engine::Action done);
void LeftToCenter(engine::Owner& owner, const engine::Item& panel, engine::Action done);
void CenterToLeft(engine::Owner& owner, const engine::Item& panel, engine::Action done);
void FadeOut(engine::Owner& owner, const engine::Item& group, engine::Action done);

} // namespace UIAnimation
