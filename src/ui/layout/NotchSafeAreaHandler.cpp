#include "ui/layout/NotchSafeAreaHandler.h"

#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/system/Screen.h"
#include "foundation/log/CLog.h"

namespace {

constexpr const char* kPreference = "SafeAreaHeight";
constexpr double kWatchedSeconds = 2;

float SafeTop() {
    const engine::Rect area = engine::Screen::SafeArea();
    return area.y + area.height;
}

bool HasCutOut() {
    return SafeTop() < static_cast<float>(engine::Screen::Height());
}

} // namespace

void SafeAreaInset::UpdateRect() {
    const float coveredShare = HasCutOut() ? 1 - SafeTop() / static_cast<float>(engine::Screen::Height()) : 0;
    item_.Set("anchors.topMargin", coveredShare * engine::Screen::CanvasSize().y);
}

engine::Routine NotchSafeAreaHandler::RecordSafeArea(engine::Action onRecorded) {
    if (HasCutOut() || engine::Preferences::Has(kPreference))
        co_return;
    // A display that has a cut-out reports it within moments of the window opening; one that has none never does,
    // and watching it every frame from then on would keep the app from ever resting.
    for (const double end = engine::Time::Unscaled() + kWatchedSeconds; !HasCutOut(); co_await engine::NextFrame())
        if (engine::Time::Unscaled() > end)
            co_return;

    engine::Preferences::SetFloat(kPreference, SafeTop());
    CLog::Log("The safe area's height has been stored");
    if (onRecorded)
        onRecorded();
}

void NotchSafeAreaHandler::UpdateAllSafePaddings() {
    for (SafeAreaInset* inset : engine::Scene::FindAll<SafeAreaInset>())
        inset->UpdateRect();
}

void NotchSafeAreaHandler::CheckSafeArea() {
    StartRoutine(RecordSafeArea(UpdateAllSafePaddings));
}
