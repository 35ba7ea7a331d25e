/*
 * Carries reward requests from the bus to the backend handlers and raises the outcomes as bus
 * events. State is updated before the event goes out: a daily prize is credited and the wheel
 * state stored first, so listeners read the new values. Failures are announced too, through a
 * false flag or an empty record. RedeemReward is the exception, since it answers through the
 * callback it was given.
 */
#include "backend/braincloud/manager/RewardResponders.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/components/BackendHandlers.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

#include <fmt/format.h>

namespace {

void CreditDailyPrize(const CurrencyAmount& prize) {
    const auto& [currency, amount] = prize;
    CLog::Log("Daily Rewards", fmt::format("Reward redeemed!{} {}", currency, amount));

    UserSettings& player = GlobalsManager::Settings();
    // At most one of the two amounts is filled: "currency1" with 50 gives 50 coins and 0 gems. An
    // unknown currency credits nothing, yet is still reported to analytics by name with two zeros.
    const int coins = currency == "currency1" ? amount : 0;
    const int gems = currency == "currency2" ? amount : 0;
    if (coins != 0)
        player.SetCurrency1(player.Currency1() + coins);
    if (gems != 0)
        player.SetCurrency2(player.Currency2() + gems);
    // The balances are read after the credit: 100 coins and a prize of 50 report 50 and 150.
    EventSystem::Raise(&IAnalyticsCallbacks::OnDailyRewardCollected, coins, player.Currency1(), currency, gems,
                       player.Currency2());
}

// The four values are taken over together from one reply, so the step, the countdown and the time
// they are measured by belong to each other.
void StoreWheelState(const PushWinData& state) {
    UserGlobals& globals = GlobalsManager::Globals();
    globals.PushWinWheelStep = state.PushWinWheelStep;
    globals.PushWinWheelCountdown = state.PushWinWheelCountdown;
    globals.PushWinWheelUtcNow = state.PushWinWheelUtcNow;
    globals.PushWinGoldSpinsOwed = state.goldSpinsOwed;
}

} // namespace

void DailyRewardResponder::OnDataRequest() {
    Use<BackendDailyRewardsHandler>().GetDailyRewards(
        [](ResponseType, const std::shared_ptr<DailyRewardsData>& calendar) {
            // Success is judged by whether a calendar came, not by the result code, so the log and
            // the event cannot disagree.
            CLog::Log("Daily Rewards", calendar ? "Daily Rewards data loaded!" : "Failed to load Daily Rewards!");
            EventSystem::Raise(&IDailyRewardsResponseCallbacks::OnDataResponse, calendar != nullptr, calendar);
        });
}

void DailyRewardResponder::OnRedeemRequest() {
    Use<BackendDailyRewardsHandler>().RedeemDailyReward(
        [](ResponseType, const std::shared_ptr<CurrentRewardData>& prize) {
            // Nothing is credited without a prize, but the response below is raised either way, so
            // the requester hears of the failure.
            if (prize)
                CreditDailyPrize(prize->data);
            else
                CLog::Log("Daily Rewards", "Failed to redeem reward!");
            EventSystem::Raise(&IDailyRewardsResponseCallbacks::OnRedeemResponse, prize != nullptr, prize);
        });
}

void LightWheelResponder::OnDataRequest() {
    Use<BackendLuckyWheelHandler>().GetLuckyWheel([](ResponseType, const std::shared_ptr<LuckyWheelData>& wheels) {
        CLog::Log("Lucky Wheel", wheels ? "Lucky Wheel data loaded!" : "Failed to load Lucky Wheel data!");
        EventSystem::Raise(&ILuckyWheelResponseCallbacks::OnDataResponse, wheels != nullptr, wheels);
    });
}

void LightWheelResponder::OnRedeemRequest(const LuckyWheelRewardData& spin) {
    // The spin is copied into the callback because the reply may outlast the caller's reference.
    // It goes back with the event on failure as well, which tells listeners which spin was
    // answered.
    Use<BackendLuckyWheelHandler>().RedeemLuckyWheel(spin, [spin](ResponseType result) {
        const bool redeemed = result == ResponseType::Success;
        CLog::Log("Lucky Wheel", "Lucky Wheel reward redeemed: " + FlagText(redeemed));
        EventSystem::Raise(&ILuckyWheelResponseCallbacks::OnRedeemResponse, redeemed, spin);
    });
}

void LightWheelResponder::RequestPushWinData() {
    Use<BackendDataManipulator>().GetPushWinData([](ResponseType, const std::shared_ptr<PushWinData>& state) {
        CLog::Log("Backend", state ? "PushWin Data received!" : "PushWin Data not received, an error occurred!");
        // A failed request leaves the stored wheel state untouched; listeners recognise the
        // failure by the null pointer in the event.
        if (state)
            StoreWheelState(*state);
        EventSystem::Raise(&IBackendResponsePushWin::ProcessResponse, state);
    });
}

void GiftResponder::OnDataRequest() {
    Use<BackendDataManipulator>().GetFreeItemData(
        [](ResponseType result, const std::shared_ptr<EventResponseData>& product) {
            const bool loaded = result == ResponseType::Success;
            // The result code decides here, so a product that came with a failed result is dropped
            // and not passed on.
            EventSystem::Raise(&IFreeProductResponse::OnDataResponse, loaded, loaded ? product : nullptr);
        });
}

void GiftResponder::OnRedeemRequest() {
    // The request names no particular bonus, and the event reports only whether the redemption
    // succeeded, not what was granted.
    Use<BackendLevelUpBonusHandler>().RedeemLevelUpBonuses([](ResponseType result) {
        const bool redeemed = result == ResponseType::Success;
        CLog::Log("Level Up Bonus", "Level Up Bonus reward redeemed : " + FlagText(redeemed));
        EventSystem::Raise(&ILevelUpBonusResponseCallbacks::OnRedeemResponse, redeemed);
    });
}

void GiftResponder::RedeemReward(const std::string& entityIndexedId, RecordCallback<EventResponseData> onResponse) {
    Use<BackendDataManipulator>().RedeemOneTimeReward(
        entityIndexedId, [onResponse](ResponseType result, const std::shared_ptr<EventResponseData>& reward) {
            // A failed result is turned into a null reward, so the caller needs only the one
            // check.
            CallIfSet(onResponse, result == ResponseType::Success ? reward : nullptr);
        });
}
