/*
 * Attaches the experience row and the avatar display to items that the board already contains.
 */
#include "ui/rewards/RewardsContainer.h"

void RewardsContainer::Awake() {
    experience_ = Object().Add<RewardItem>(Find("experience"));
    avatarDisplay_ = Object().Add<::AvatarDisplay>(Find("avatarDisplay"));
}
