/*
 * Four of the motions are one `Slide` with other end points, where 0 is the resting place, 1 is
 * one width to the right and -1 one to the left.
 */
#include "ui/legacy/UIAnimation.h"

namespace UIAnimation {
namespace {

/// `from` and `to` are in widths of the panel.
void Slide(engine::Owner& owner, const engine::Item& panel, float from, float to, engine::Action done) {
    // The width is read once, at the start. From 1 to 0, a panel 400 wide starts at x 400 and ends
    // at 0.
    const auto place = [panel, from, to, width = panel.Size().x](float progress) {
        panel.SetPosition({engine::Lerp(from, to, progress) * width, 0});
    };
    // Puts the panel at its start now, without waiting for the first step of the tween.
    place(0);
    owner.Tween({.duration = DefaultAnimTime, .ease = DefaultEaseType}, place, std::move(done));
}

} // namespace

void RightToCenter(engine::Owner& owner, const engine::Item& panel, engine::Action done) {
    Slide(owner, panel, 1, 0, std::move(done));
}

void CenterToRight(engine::Owner& owner, const engine::Item& panel, engine::Action done) {
    Slide(owner, panel, 0, 1, std::move(done));
}

void LeftToCenter(engine::Owner& owner, const engine::Item& panel, engine::Action done) {
    Slide(owner, panel, -1, 0, std::move(done));
}

void CenterToLeft(engine::Owner& owner, const engine::Item& panel, engine::Action done) {
    Slide(owner, panel, 0, -1, std::move(done));
}

void FadeOut(engine::Owner& owner, const engine::Item& group, engine::Action done) {
    // Fades from the present opacity, so a group at 0.6 does not jump to 1 first.
    owner.Tween(
        {.duration = DefaultAnimTime, .ease = engine::Ease::OutQuad},
        [group, start = group.Opacity()](float progress) { group.SetOpacity(start * (1 - progress)); },
        std::move(done));
}

} // namespace UIAnimation
