#include "app/connection/GameReloader.h"

#include "app/startup/SceneLoaderAdditive.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/BackendService.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/views/Flow.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/scene/ServiceLocator.h"

namespace {

/// Long enough for the splash screen to fade in underneath.
constexpr float kCoverLingers = 0.3F;

void ForgetBackendAndBus() {
    if (BackendService* backend = CurrentBackend())
        backend->Reset();
    if (engine::SceneObject* requestLayer = engine::Scene::FindObject("BCGSInstance"))
        requestLayer->Destroy();
    EventSystem::Reset();
    BraincloudManager::ResetRTTCallback();
}

} // namespace

void GameReloader::ResetGame() {
    if (auto* reloader = ServiceLocator().Get<SceneReloader>())
        reloader->LoadIntro();
    else
        CLog::Log("Cannot Find SceneReloader!");
}

SceneReloader::SceneReloader() : Widget("app/connection/ReloadCover.qml", engine::Layer::System) {
    SetShown(false);
}

void SceneReloader::LoadIntro() {
    if (IsShown() && !IsInvoking("Uncover"))
        return;
    CancelInvoke("Uncover");
    SetShown(true);
    StartRoutine(Swap());
}

engine::Routine SceneReloader::Swap() {
    co_await engine::EndOfFrame();
    ForgetBackendAndBus();
    CLog::Log("Reload", "RELOADING GAME");
    // A paused match goes with the scene, and must not leave the clock stopped.
    engine::Time::SetScale(1);
    // Until the new scene brings its own, there are no views to go back to.
    engine::Flow::Define({}, {});
    engine::Scene::Unload(kIntroScene,
                          Guard([this] { engine::Scene::Load(kIntroScene, Guard([this] { OnIntroLoaded(); })); }));
}

void SceneReloader::OnIntroLoaded() {
    engine::Scene::SetActive(kIntroScene);
    InvokeUnscaled("Uncover", kCoverLingers, [this] { SetShown(false); });
}
