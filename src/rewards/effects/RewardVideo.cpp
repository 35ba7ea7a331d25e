/*
 * Plays a rewarded video behind a loader and passes the reward on only if one was earned.
 */
#include "rewards/effects/RewardVideo.h"

#include "foundation/log/CLog.h"
#include "rewards/effects/RewardPopups.h"
#include "services/ads/AdsManager.h"
#include "ui/topbar/TopBar.h"

void WatchRewardVideo(const engine::Owner& owner, const std::string& placement, std::string logTag,
                      engine::Action onRewarded) {
    // Without an ads manager the player gets a popup, and `onRewarded` is not called.
    if (!AdsManager::Instance)
        return ReportUnavailable("Unavailable_Video");

    const auto onRewardVideo = [logTag = std::move(logTag), onRewarded = std::move(onRewarded)](const std::string& name,
                                                                                                int amount) {
        CLog::Log(logTag, fmt::format("Video reward: {}, {}", name, amount));
        TopBar::Instance()->ShowLoader(false);
        // An amount of zero or an empty name means no reward: the loader goes away and nothing
        // else happens.
        if (amount > 0 && !name.empty())
            onRewarded();
    };
    TopBar::Instance()->ShowLoader(true, "Unavailable_Video");
    AdsManager::Instance->showVideoReward(placement, owner.Guard(onRewardVideo));
}
