/*
 * Gives the banner an animator over its whole root, and plays it on request.
 */
#include "ui/rewards/BannerScore.h"

#include "ui/animation/GroupAnimator.h"

void BannerScore::Awake() {
    groupAnimator_ = Object().Add<GroupAnimator>(Root());
}

void BannerScore::PlayAnimation() {
    if (groupAnimator_)
        groupAnimator_->Play();
}
