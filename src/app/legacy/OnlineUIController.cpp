/*
 * Enables or disables a screen's buttons, either on a status event or after a combined check of
 * network and backend.
 */
#include "app/legacy/OnlineUIController.h"

#include "app/connection/ConnectionStatusChecker.h"
#include "backend/contract/BackendManager.h"
#include "engine/scene/Scene.h"
#include "foundation/log/CLog.h"

bool OnlineUIController::IsOnline() {
    const auto* checker = engine::Scene::Find<ConnectionStatusChecker>();
    const BackendManager* backend = BackendManager::Current();
    // A missing checker counts as connected, but a missing backend counts as offline, so without a
    // backend the buttons stay off.
    return (!checker || checker->IsConnected()) && backend && backend->IsOnline();
}

void OnlineUIController::EnableOnlineButtons(bool enabled) {
    for (const engine::Button& button : buttons_)
        button.SetInteractable(enabled);
}

void OnlineUIController::OnStatus(bool isOnline) {
    CLog::Log("TEST", fmt::format("Homepage visual change in mode: {}", isOnline ? "Online" : "Offline"));
    EnableOnlineButtons(isOnline);
}
