/*
 * Changes screens in two steps: the current screen is told to leave, and `Enter` runs when it
 * fires `OnScreenChange`. With no current screen, the next one enters at once.
 */
#include "ui/legacy/ScreenSystem.h"

#include "engine/scene/Scene.h"
#include "foundation/log/CLog.h"

void ScreenSystem::Start() {
    instance_ = this;
    engine::Scene::KeepAcrossLoads(Object());
    ChangeScreen(startScreen_);
}

void ScreenSystem::ChangeScreen(const std::string& nextScreenType) {
    if (!gameScreens_.contains(nextScreenType))
        return CLog::Log("Game", nextScreenType + " is not a screen of the screen system");
    if (!currentScreen_)
        return Enter(nextScreenType);

    previousScreen_ = currentScreen_->ScreenType;
    // Set before `LeaveScreen`, so that the callback is in place whenever the leaving ends.
    currentScreen_->OnScreenChange = Guard([this, nextScreenType] { Enter(nextScreenType); });
    currentScreen_->LeaveScreen(nextScreenType);
}

void ScreenSystem::Enter(const std::string& type) {
    const std::string objectName = type + "(Clone)";
    // A kept object is reused unless it is doomed, has no screen or holds the current one.
    engine::SceneObject* kept = engine::Scene::FindObject(objectName);
    auto* screen = kept && !kept->IsDoomed() ? kept->Get<GameScreenBase>() : nullptr;
    if (screen && currentScreen_ != screen)
        kept->SetParent(&Object(), false);
    else
        screen = &gameScreens_.at(type)(Object().CreateChild(objectName));
    currentScreen_ = screen;
    screen->EnterScreen(type);
}
