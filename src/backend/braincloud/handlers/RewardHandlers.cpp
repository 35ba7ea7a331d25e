/*
 * Fetches and redeems the daily rewards, the lucky wheel and the level-up bonus. Daily rewards
 * must be fetched before one is redeemed, since the prize is picked from the data that
 * GetDailyRewards remembered. The wheel keeps its configuration in memory, and each spin's outcome
 * updates the state that CUser and the globals share.
 */
#include "backend/braincloud/handlers/RewardHandlers.h"

#include "backend/braincloud/ScriptCalls.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"

namespace {

// Negative markers, not times: -10 follows a failed spin that was not premium, and -1 a good reply
// that names no countdown.
constexpr int kCountdownAfterFailure = -10;
constexpr int kNoCountdown = -1;

// CUser and the globals both hold the countdown; setting it only through here keeps them equal.
void SetWheelCountdown(int countdown) {
    CUser::COUNTDOWN_WHEEL = countdown;
    GlobalsManager::Globals().PushWinWheelCountdown = countdown;
}

void AdoptWheelState(const BCGSData& state) {
    // A reply without "utcNow" leaves the last known time in place, while a missing countdown or
    // spin count falls back to -1 or 0.
    if (const std::optional<int> now = state.GetInt("utcNow")) {
        CUser::UTC_NOW_REF = *now;
        GlobalsManager::Globals().PushWinWheelUtcNow = *now;
    }
    SetWheelCountdown(state.GetInt("countdown").value_or(kNoCountdown));
    GlobalsManager::Globals().PushWinGoldSpinsOwed = state.GetInt("goldSpinsOwed").value_or(0);
}

} // namespace

void BraincloudDailyRewardsHandler::GetDailyRewards(ResultCallback<DailyRewardsData> onResponse) {
    EventScript("GET_DAILY_REWARD_DATA_GLOBAL_ENTITY")
        .SetEventAttribute("game", GameSegment())
        .SetEventAttribute("entityIndexedId", GlobalsManager::Settings().dailyRewardIndexedId)
        .Send(AnswerWithRecord(Service(), Remembering(data_, onResponse), ResponseType::Fail));
}

void BraincloudDailyRewardsHandler::RedeemDailyReward(ResultCallback<CurrentRewardData> onResponse) {
    // The step is used as an index below, so it must lie within the list: with 7 rewards, steps 0
    // to 6 pass and 7 fails. std::ssize is signed, which suits the comparison with a signed step.
    if (!data_ || data_->isRedeemed || data_->step < 0 || data_->step >= std::ssize(data_->rewards))
        return CallIfSet(onResponse, ResponseType::Fail, nullptr);
    if (!Service().IsLoggedIn())
        return CallIfSet(onResponse, ResponseType::ServiceUnavailable, nullptr);

    // Picked before the request leaves, so the answer does not depend on data_, which another
    // fetch may have replaced by then.
    auto prize = std::make_shared<CurrentRewardData>();
    prize->data = data_->rewards[data_->step];
    const auto answer = [prize, onResponse](ResponseType result) {
        CallIfSet(onResponse, result, result == ResponseType::Success ? prize : nullptr);
    };
    EventScript("REDEEM_DAILY_REWARD")
        .SetEventAttribute("segment", GameSegment())
        .SetEventAttribute("entityIndexedId", GlobalsManager::Settings().dailyRewardIndexedId)
        .Send(AnswerWithStatus(Service(), answer, ResponseType::Fail));
}

void BraincloudLuckyWheelHandler::GetLuckyWheel(ResultCallback<LuckyWheelData> onResult) {
    if (luckyWheelDataLoaded_)
        return CallIfSet(onResult, ResponseType::Success, luckyWheelDataLoaded_);
    EventScript("GET_VIDEO_REWARD_CONF")
        .SetEventAttribute("shortCode", "luckyLights")
        .SetEventAttribute("game", GameSegment())
        .Send(AnswerWithRecord(Service(), Remembering(luckyWheelDataLoaded_, onResult), ResponseType::Fail));
}

void BraincloudLuckyWheelHandler::RedeemLuckyWheel(const LuckyWheelRewardData& spin, StatusCallback onResult) {
    // isPremium is copied because spin is a reference that may be gone when the reply comes. A
    // failed premium spin leaves the countdown alone.
    const auto fail = [isPremium = spin.isPremium, onResult](ResponseType result) {
        if (!isPremium)
            SetWheelCountdown(kCountdownAfterFailure);
        CallIfSet(onResult, result);
    };
    if (!Service().IsLoggedIn())
        return fail(ResponseType::NetworkError);

    EventScript("SET_LUCKY_LIGHTS_STEP")
        .SetEventAttribute("game", GameSegment())
        .SetEventAttribute("step", spin.step)
        .SetEventAttribute("premium", spin.isPremium ? "true" : "false")
        .SetEventAttribute("reward", spin.reward)
        .SetEventAttribute("rewardCurrency2", spin.rewardCurrency2)
        .Send(Guard([fail, onResult](const LogEventResponse& reply) {
            if (reply.HasErrors())
                return fail(ResponseType::Fail);
            // Adopted before the callback runs, so the caller already finds the new countdown. A
            // reply without script data counts as an empty state, which gives countdown -1 and no
            // gold spins owed.
            AdoptWheelState(reply.ScriptData().value_or(BCGSData()));
            CallIfSet(onResult, ResponseType::Success);
        }));
}

void BraincloudLevelUpBonusHandler::RedeemLevelUpBonuses(StatusCallback onResult) {
    if (!Service().IsLoggedIn())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable);
    EventScript("REDEEM_REWARD")
        .SetEventAttribute("segment", GameSegment())
        .SetEventAttribute("type", "LUCKY_WHEEL")
        .Send(AnswerWithStatus(Service(), std::move(onResult), ResponseType::NetworkError));
}
