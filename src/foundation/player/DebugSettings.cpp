/*
 * Debug actions that reach the game by raising events, so the caller needs no reference to the
 * code that acts on them.
 */
#include "foundation/player/DebugSettings.h"

#include "foundation/events/AccountEvents.h"
#include "foundation/events/DebugEvents.h"
#include "foundation/events/EventSystem.h"

void DebugSettings::TriggerDailyRewards() {
    // Set before the request goes out, so that the override is already on when the request is
    // handled.
    forceDailyRewards = true;
    EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnDataRequest);
}

void DebugSettings::TriggerGameWin() {
    constexpr int kPlayerScore = 11;
    constexpr int kOpponentScore = 4;
    EventSystem::Raise(&IDebugGameOverRequest::ForceGameOver, kPlayerScore, kOpponentScore);
}

void DebugSettings::TriggerEnableShareButton() {
    EventSystem::Raise(&IDebugShareButtonRequest::ForceShareButton);
}
