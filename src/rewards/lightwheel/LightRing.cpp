/*
 * Moves a light round the ring by frame time and gives the view only numbers: the kinds of the
 * lamps and the index of the lit one, -1 for none.
 */
#include "rewards/lightwheel/LightRing.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float kLightDelay = 0.04F;

} // namespace

void LightRing::Build(int step) {
    lights_ = LuckyWheelCombinations::ChooseList(step);
    Root().Set("kinds", std::vector<int>(lights_.begin(), lights_.end()));
    Root().Set("lit", -1);
}

void LightRing::Run() {
    running_ = true;
    Light(engine::Random::Range(0, LuckyWheelCombinations::kLamps));
}

int LightRing::Halt() {
    running_ = false;
    // The lamp's index becomes a kind: lamp 3 of a layout that begins 2, 1, 0, 3 gives 3.
    return lights_.at(static_cast<std::size_t>(currentLight_));
}

void LightRing::Update() {
    if (!running_)
        return;
    lightTimer_ += engine::Time::Delta();
    // The light moves one lamp per frame at most, so a slow frame delays it but skips none. Lamp
    // 17 is followed by 0.
    if (lightTimer_ >= kLightDelay)
        Light((currentLight_ + 1) % LuckyWheelCombinations::kLamps);
}

void LightRing::Light(int lamp) {
    lightTimer_ = 0;
    currentLight_ = lamp;
    Root().Set("lit", lamp);
}
