/*
 * Turns the wheel's angle into ticks and a deflection of the pointer: Follow pushes the pointer
 * out as pins pass, and Update lets it swing back frame by frame.
 */
#include "rewards/bonuswheel/WheelArrow.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// All in degrees.
constexpr float kMaxRotation = 26;
constexpr float kReturnPerSecond = 160;
/// A pin pushes the pointer from this far before the top until as far after it.
constexpr float kReach = 4;

} // namespace

void WheelArrow::Follow(float wheelAngle) {
    const float spacing = 360.0F / static_cast<float>(pins_);
    // Pins stand half a sector off the centre. With eight pins the first is at 22.5 degrees and
    // pushes from 18.5 to 26.5, so at 22.5 the push is 4 / 8 = 0.5, or 13 degrees.
    const float travelled = wheelAngle - spacing / 2 + kReach;
    const float pinsMet = std::floor(travelled / spacing);
    const float push = (travelled - pinsMet * spacing) / (2 * kReach);

    const int pin = static_cast<int>(pinsMet);
    const bool isNewPin = lastPin_ && pin > *lastPin_;
    lastPin_ = pin;
    if (isNewPin)
        AudioManager::Play(AudioManagerHelper::LuckyWheelArrow());
    // A fast wheel can carry a pin past its whole reach between two frames. The new pin then still
    // gives a full push.
    if (isNewPin || push < 1)
        deflection_ = std::max(deflection_, kMaxRotation * std::min(push, 1.0F));
}

void WheelArrow::Update() {
    if (deflection_ <= 0)
        return;
    deflection_ = std::max(0.0F, deflection_ - kReturnPerSecond * engine::Time::Delta());
    Root().SetRotation(-deflection_);
}
