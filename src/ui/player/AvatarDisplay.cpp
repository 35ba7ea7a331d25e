/*
 * Copies the player's settings into whichever labels and bar the root holds. The settings hold
 * experience as running totals, so both the bar and its label first subtract the total at which
 * the current level began.
 */
#include "ui/player/AvatarDisplay.h"

#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "ui/currency/CurrencyCounters.h"
#include "ui/player/AvatarFrameUI.h"

#include <algorithm>

namespace {

// Widens before subtracting, so that the difference cannot overflow an int. A negative distance
// becomes 0.
long long Distance(int from, int to) {
    return std::max(0LL, static_cast<long long>(to) - from);
}

} // namespace

void AvatarDisplay::Awake() {
    // Without this item `avatarFrame_` stays empty, and `UpdateValues` skips the frame.
    if (const engine::Item frame = FindOptional("avatarFrame"))
        avatarFrame_ = Object().Add<AvatarFrameUI>(frame);
}

void AvatarDisplay::UpdateValues() {
    const UserSettings& player = GlobalsManager::Settings();
    if (avatarFrame_)
        avatarFrame_->UpdateUI();
    FindOptional<engine::Label>("userName").SetText(player.DisplayName);
    // Level 0 means that no account has been loaded yet.
    FindOptional<engine::Label>("userLevel")
        .SetText(player.UserLevel > 0 ? std::to_string(player.UserLevel)
                                      : std::string(CurrencyCounters::kUnknownValue));
    UpdateExperienceSlider(player.UserExperience, player.UserExperienceCurrentLevel, player.UserExperienceNextLevel);
    UpdateExperienceLabel();
}

void AvatarDisplay::UpdateExperienceSlider(int experience, int levelStart, int nextLevel) {
    const auto earned = static_cast<double>(Distance(levelStart, experience));
    const auto length = static_cast<double>(Distance(levelStart, nextLevel));
    // For a level from 1000 to 1500, a total of 1200 gives 200 / 500 = 0.4. More than a full level
    // stops at 1.
    FindOptional("userExperience").Set("value", length > 0 ? std::min(earned / length, 1.0) : 0.0);
}

void AvatarDisplay::UpdateExperienceLabel() {
    const UserSettings& player = GlobalsManager::Settings();
    const auto sinceLevelStart = [&](int total) {
        return Util::InserThousandInToString(Distance(player.UserExperienceCurrentLevel, total));
    };
    // The same player reads as 200 of 500 here. Unlike the bar, the first number is not capped at
    // the second.
    FindOptional<engine::Label>("userExperienceLabel")
        .SetText(sinceLevelStart(player.UserExperience) + "/" + sinceLevelStart(player.UserExperienceNextLevel));
}
