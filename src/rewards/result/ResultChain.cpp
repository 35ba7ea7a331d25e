/*
 * Picks the view that follows each result view from what the match has earned, and lets a finished
 * share lead there too. The functions keep no state and read the model at the moment of the call,
 * so a changed model needs its route chosen again.
 */
#include "rewards/result/ResultChain.h"

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/views/Flow.h"
#include "services/sharing/SocialShareHandler.h"
#include "ui/views/ViewModels.h"

#include <algorithm>

namespace ResultChain {
namespace {

bool HasFrame(const WinLoseViewModel& model, const Simulation& simulation) {
    return simulation.simulateNewFrame || !engine::Text::Trim(model.NewFrame).empty();
}

} // namespace

// The size is tested first because the minimum of an empty list is undefined. Eight prizes of 0 or
// more pass with sector -1, which means none, but not with sector 8.
bool IsWheel(const std::vector<int>& prizes, int sector) {
    return std::ssize(prizes) == kWheelSectors && std::ranges::min(prizes) >= 0 && sector >= -1 &&
           sector < kWheelSectors;
}

bool HasWheel(const WinLoseViewModel& model) {
    return IsWheel(model.PrizeWheelData, model.WheelPrizeIndex);
}

// A level of 0 counts as new and a negative one means none. The wheel is not looked at here, only
// after a new level or frame.
engine::Route AfterResult(const WinLoseViewModel& model, const Simulation& simulation) {
    if (model.NewPlayerLevel >= 0 || simulation.simulateNewLevel)
        return kViewNewLevel;
    return HasFrame(model, simulation) ? kViewNewFrame : kClose;
}

engine::Route AfterNewLevel(const WinLoseViewModel& model, const Simulation& simulation) {
    return HasFrame(model, simulation) ? kViewNewFrame : AfterNewFrame(model);
}

engine::Route AfterNewFrame(const WinLoseViewModel& model) {
    return HasWheel(model) ? kViewLuckyWheel : kClose;
}

void ContinueAfterShare(const engine::Route& next) {
    auto* sharing = engine::Scene::Find<SocialShareHandler>();
    if (!sharing)
        return;
    // The action outlasts the view when nothing is shared from it.
    sharing->SetCompleteAction([next, node = engine::Flow::ActiveNode()] {
        // Once the player has moved to another view, a late share must not send them on again.
        if (engine::Flow::ActiveNode() == node)
            engine::Flow::Send(next);
    });
}

} // namespace ResultChain
