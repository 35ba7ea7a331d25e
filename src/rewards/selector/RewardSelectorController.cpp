/*
 * Builds a column of prize labels from weighted rows and scrolls it until a chosen row stands at
 * the stop. Awake reads the labels, the animator and the lengths from the QML item, so it has to
 * run before setSpinner fills the column and before StartSpin runs the spin as a coroutine.
 * Building and spinning both measure rows with SpaceByIndex, which is what makes the scroll end on
 * the right label. ResetSpinner brings everything back to an empty column at distance 0.
 */
#include "rewards/selector/RewardSelectorController.h"

#include "cardtable/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/io/Picture.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/log/CLog.h"
#include "rewards/selector/RewardSelectorLabel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kMillisecond = 0.001F;

// Rounds down, so a base of 50 with a multiplier of 1.25 gives 62.5 and shows as 60.
double RoundedDownToTens(double amount) {
    return std::floor(amount / 10) * 10;
}

} // namespace

RewardSelectorController::RewardSelectorController(engine::Item root, RewardSelectorValues values,
                                                   RewardSeletorSettings settings)
    : ItemComponent(std::move(root)), values_(std::move(values)), settings_(std::move(settings)) {
    // With no rows, setSpinner would take a remainder by 0; with 0 cycles, the stop for row 0
    // would lie above the column.
    if (RowCount() == 0 || settings_.cycles < 1)
        throw std::invalid_argument("The reward selector needs a row and a cycle");
}

void RewardSelectorController::Awake() {
    original_ = Object().Add<RewardSelectorLabel>(Find("original"));
    finalLabel_ = Object().Add<RewardSelectorLabel>(Find("finalLabel"));
    animator_ = Find<engine::Animator>("animator");
    rowDistance_ = Root().Get("rowDistance").AsFloat();
    // The QML item gives its durations in milliseconds, while the routines wait in seconds: 500
    // becomes 0.5.
    enterClipLength_ = Root().Get("enterDuration").AsFloat() * kMillisecond;
    selectedClipLength_ = Root().Get("resultDuration").AsFloat() * kMillisecond;
}

void RewardSelectorController::setSpinner(double baseAmount) {
    ResetSpinner();
    original_->SetLabelValue(baseAmount);
    // The template stands above the first row, and one more label shows below the last.
    for (int i = 0; i <= settings_.cycles * RowCount(); ++i) {
        // With 5 rows and 4 cycles, i runs from 0 to 20, and the extra label repeats row 0, since
        // 20 % 5 = 0.
        const RewardSelectorInfo& row = values_.rewardSelectorValueList[static_cast<std::size_t>(i % RowCount())];
        auto& label = Create<RewardSelectorLabel>(Object(), Find("column"));
        label.SetLabelValue(RoundedDownToTens(baseAmount * row.multiplier));
        label.SetColorContainer(row.color);
        label.Root().SetPosition({0, SpaceByIndex(i + 1)});
        labels_.emplace_back(label);
    }
}

void RewardSelectorController::DecodeArtAhead() {
    for (const char* name : {"selector/frame", "selector/drum", "selector/highlight"})
        engine::Picture::DecodeSoon(engine::Picture::Load(name));
}

void RewardSelectorController::StartSpin(int row, double prize) {
    // Ends an earlier spin, so that two coroutines don't scroll the same column.
    StopAllRoutines();
    spinResult_ = prize;
    // The rays that greet the prize come when the drums stop; their picture is decoded while they turn.
    engine::Picture::DecodeSoon(engine::Picture::Load("fx/rays"));
    animator_.Trigger("StartAnimation");
    StartRoutine(SpinCoroutine(row >= 0 && row < RowCount() ? row : 0));
}

engine::Routine RewardSelectorController::SpinCoroutine(int row) {
    co_await engine::Seconds(enterClipLength_);
    finalLabel_->SetLabelValue(spinResult_);
    finalLabel_->SetColorContainer(values_.rewardSelectorValueList[static_cast<std::size_t>(row)].color);

    // The stop lies in the last cycle. With 5 rows, 4 cycles and row 2 it is 5 * 3 + 2 + 1 = 18
    // row distances down, where setSpinner placed label 17, and 17 % 5 = 2.
    const float distance = SpaceByIndex(RowCount() * (settings_.cycles - 1) + row + 1);
    for (float elapsed = 0; elapsed < settings_.duration;) {
        elapsed += engine::Time::Delta();
        // The last frame usually overshoots the duration; the cap makes the scroll end exactly
        // where the curve does.
        const float progress = std::min(elapsed / settings_.duration, 1.F);
        Scroll(distance * std::clamp(settings_.scrollAnimationCurve(progress), 0.F, 1.F));
        co_await engine::NextFrame();
    }

    animator_.Trigger("RollingFinished");
    AudioManager::Play("LuckyWheelStop");
    Invoke(selectedClipLength_, OnSelectorCompleted);
    // Raised as the result clip starts, with the clip's length in seconds, so listeners that want
    // to follow the clip must wait that long themselves.
    EventSystem::Raise(&IClientDataCallbacks::OnRewardSelectorEnd, selectedClipLength_);
}

void RewardSelectorController::Scroll(float distance) {
    Root().Set("scrolled", distance);
    // Counts to the nearest row, so the tick sounds halfway between two rows, and once for a frame
    // that passes several. Scrolling back to 0 lowers the count without a sound.
    const long rowsPassed = std::lround(distance / rowDistance_);
    if (rowsPassed > std::exchange(rowsPassed_, rowsPassed))
        AudioManager::Play("LuckyWheelArrow_1");
}

void RewardSelectorController::ResetSpinner() {
    StopAllRoutines();
    CancelInvoke();
    for (const auto& label : std::exchange(labels_, {}))
        if (label)
            label->Object().Destroy();
    Scroll(0);
    animator_.StopAll();
    Root().Call("reset");
}

// Walks the running sum of the weights until it exceeds the draw. With weights 45, 25, 17, 9 and
// 4, a draw of 71 passes 45 and 70 and stops at row 2, where the sum is 87. If no sum exceeds the
// draw, as when all weights are 0, row 0 is the answer.
int RewardSelectorController::CalculateRandomIndex() const {
    float total = 0;
    for (const RewardSelectorInfo& row : values_.rewardSelectorValueList)
        total += row.probability;
    const float drawn = engine::Random::Range(0.F, total);
    float sum = 0;
    for (int index = 0; index < RowCount(); ++index) {
        sum += values_.rewardSelectorValueList[static_cast<std::size_t>(index)].probability;
        if (sum > drawn)
            return index;
    }
    return 0;
}

void RewardSelectorController::OnSelectorCompleted() {
    CLog::Log("COMPLETED");
}
