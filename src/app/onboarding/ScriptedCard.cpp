/*
 * Moves one card of the scripted hand by tweening its position, size and turn. The motions share
 * Glide, which stops whatever is running and starts from where the card is now, so a new motion
 * can interrupt an old one without a jump.
 */
#include "app/onboarding/ScriptedCard.h"

void ScriptedCard::SetVisuals(const engine::Picture& face, const engine::Picture& back) const {
    item_.Set("face", face);
    item_.Set("back", back);
}

void ScriptedCard::SetUp(engine::Vec2 deck, const engine::Item& placeholder, float delay) {
    ResetStatus();
    // Glide reads its start from the item, so the card has to be at the deck first.
    item_.SetPosition(deck);
    item_.SetSize(placeholder.Size());
    Glide(placeholder.Position(), placeholder.Size(), delay);
}

void ScriptedCard::MoveTo(engine::Vec2 destination, engine::Vec2 size) {
    item_.Raise();
    Glide(destination, size);
}

void ScriptedCard::MoveOffTable(const engine::Item& target, engine::Action onEnded) {
    Glide(target.Position(), target.Size(), 0, std::move(onEnded));
    // Started after Glide, which would stop it along with the other tweens.
    Tween({.duration = animationTime_}, [this](float progress) { item_.Set("turn", progress); });
}

void ScriptedCard::ResetStatus() {
    StopAllTweens();
    // A stopped tween leaves the card partly turned.
    item_.Set("turn", 0);
}

void ScriptedCard::Glide(engine::Vec2 destination, engine::Vec2 size, float delay, engine::Action onEnded) {
    StopAllTweens();
    const auto step = [this, destination, size, start = item_.Position(), startSize = item_.Size()](float progress) {
        item_.SetPosition(engine::Lerp(start, destination, progress));
        item_.SetSize(engine::Lerp(startSize, size, progress));
    };
    Tween({.duration = animationTime_, .delay = delay, .ease = engine::Ease::OutCubic}, step, std::move(onEnded));
}
