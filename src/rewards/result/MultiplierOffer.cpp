/*
 * Each offer sets the countdown to 2, so the next two results return false, even when forced,
 * before drawing resumes.
 */
#include "rewards/result/MultiplierOffer.h"

#include "engine/core/Random.h"

bool MultiplierOffer::Decide(bool playerWon, bool forced) {
    if (step_ > 0) {
        --step_;
        return false;
    }
    const bool lucky = engine::Random::Range(0, kOneIn) == 0 || forced;
    if (step_ < 0 || !lucky || !playerWon)
        return false;
    step_ = kRewardStep;
    return true;
}
