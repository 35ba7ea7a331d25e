#include "cardtable/layout/CardTapInput.h"

#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "engine/system/Input.h"

#include <utility>

bool CardTapInput::AcceptsThrow() const {
    return IsActiveAndEnabled() && IsListening() && !lockInput;
}

bool CardTapInput::IsListening() const {
    return ENABLE_INPUT_GENERAL && engine::Time::Now() >= counterTimeInput;
}

bool CardTapInput::IsInUserHand(const CCard& card) {
    return card.SlotName().find("user") != std::string::npos;
}

void CardTapInput::Update() {
    const std::optional<engine::Touch> touch = engine::Input::CurrentTouch();
    if (!touch)
        return;
    if (!IsListening() || touch->phase == engine::Touch::Phase::Cancelled)
        pressed_ = nullptr;
    else if (touch->phase == engine::Touch::Phase::Began)
        OnBeganPhase(touch->world);
    else if (touch->phase == engine::Touch::Phase::Ended)
        OnEndedPhase(touch->world);
}

void CardTapInput::OnEndedPhase(engine::Vec2 point) {
    CCard* card = std::exchange(pressed_, nullptr).Get();
    if (!card || card != CCard::Pick(point))
        return;
    if (HandleNetwork::SINGLE_PLAYER)
        SelectCardSingle(*card);
    else
        SelectCard(*card);
}
