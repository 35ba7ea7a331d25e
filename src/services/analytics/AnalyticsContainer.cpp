/*
 * Maps each reported happening to one `AnalyticsHandler::Flag` call with an event name and an
 * ordered list of parameters. Most methods only pair their arguments with keys; events that carry
 * money build their list from pieces, with `Currencies` supplying the same four keys everywhere
 * and `operator+` joining the parts. `FlagMatchEvent` is the open route, where the name and the
 * parameters both come from the caller as JSON. Nothing is kept between calls, so the methods need
 * no particular order.
 */
#include "services/analytics/AnalyticsContainer.h"

#include "foundation/player/GlobalsManager.h"
#include "services/analytics/AnalyticsHandler.h"

#include <nlohmann/json.hpp>

namespace {

// Takes the left list by value and appends to that copy, so neither operand changes and sums can
// be chained. The order is kept and equal keys are not merged: joining lists that both hold
// "table" would give two entries.
AnalyticsData operator+(AnalyticsData first, const AnalyticsData& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Takes each change before its balance, coins before gems. All four are plain ints, so the
// compiler does not notice a swapped pair. `Currencies(100, 500, 0, 12)` reports 100 coins gained
// to make 500, and 12 gems unchanged.
AnalyticsData Currencies(int coinChange, int coins, int gemChange, int gems) {
    return {{"soft_currency_change", coinChange},
            {"soft_currency_balance", coins},
            {"hard_currency_change", gemChange},
            {"hard_currency_balance", gems}};
}

// Keeps the JSON type where `AnalyticsValue` has a match: "a" stays text, 3 becomes a `long long`
// and 2.5 a `double`. Null, arrays and objects become the absent value, so nested content is lost
// but its key remains.
AnalyticsValue ToValue(const nlohmann::ordered_json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    // Has to come before the `is_number` test, which is true for whole numbers as well and would
    // turn 3 into 3.0.
    if (value.is_number_integer())
        return value.get<long long>();
    // Both branches are spelled as `AnalyticsValue` because a `double` and an absent value have no
    // common type of their own.
    return value.is_number() ? AnalyticsValue(value.get<double>()) : AnalyticsValue();
}

} // namespace

// The price is passed on with the sign that the caller gave it, as the coin change; the table
// level is accepted but not sent.
void AnalyticsContainer::OnPlayStart(const std::string& table, const std::string& gameId, int tablePrice,
                                     int totalCurrency, int /*tableLevel*/, int tablePricePremium,
                                     int totalCurrencyPremium) {
    AnalyticsHandler::Flag("play_start",
                           AnalyticsData{{"table", table}, {"game_id", gameId}} +
                               Currencies(tablePrice, totalCurrency, tablePricePremium, totalCurrencyPremium));
}

// Sends ten parameters: the same first six keys as "play_start", so that both ends of a game can
// be matched by "game_id", then the result under "status", the experience and the table level.
void AnalyticsContainer::OnPlayEnd(const std::string& table, const std::string& gameId, int tableCurrencyPrize,
                                   int totalCurrency, const std::string& gameResult, int experienceGained,
                                   int totalExperience, int tableLevel, int tableCurrencyPrizePremium,
                                   int totalCurrencyPremium) {
    AnalyticsHandler::Flag(
        "play_end", AnalyticsData{{"table", table}, {"game_id", gameId}} +
                        Currencies(tableCurrencyPrize, totalCurrency, tableCurrencyPrizePremium, totalCurrencyPremium) +
                        AnalyticsData{{"status", gameResult},
                                      {"xp_change", experienceGained},
                                      {"xp_balance", totalExperience},
                                      {"table_level", tableLevel}});
}

void AnalyticsContainer::OnLevelUp(int userLevel, int totalExperience) {
    AnalyticsHandler::Flag("new_level", {{"level_no", userLevel}, {"xp_balance", totalExperience}});
}

// Carries no details. The item, amounts and transaction go out separately through
// `OnStorePurchaseDetailed`.
void AnalyticsContainer::OnStorePurchase() {
    AnalyticsHandler::Flag("in_app_purchase");
}

void AnalyticsContainer::OnVideoRewardWatched(int rewardValue, int totalCurrency, const std::string& videoId,
                                              const std::string& videoPlacement, int rewardValuePremium,
                                              int totalCurrencyPremium) {
    // With no premium reward, the gem balance is read from the player's settings and the argument
    // is ignored. A reward of 0 with a passed total of 0 and 12 gems in the settings reports 12; a
    // reward of 5 with a passed total of 17 reports 17.
    const int gems = rewardValuePremium == 0 ? GlobalsManager::Settings().Currency2() : totalCurrencyPremium;
    AnalyticsHandler::Flag("rewarded_video",
                           Currencies(rewardValue, totalCurrency, rewardValuePremium, gems) +
                               AnalyticsData{{"video_id", videoId}, {"video_placement", videoPlacement}});
}

// Both balances are sent as passed, with no look at the settings, so the caller must supply the
// gem balance even when no gems were won.
void AnalyticsContainer::OnDailyRewardCollected(int rewardValue, int totalCurrency, const std::string& rewardId,
                                                int rewardValuePremium, int totalCurrencyPremium) {
    AnalyticsHandler::Flag("daily_prize",
                           Currencies(rewardValue, totalCurrency, rewardValuePremium, totalCurrencyPremium) +
                               AnalyticsData{{"prize_id", rewardId}});
}

void AnalyticsContainer::OnFortuneWheelCollected(int rewardValue, int totalCurrency, const std::string& wheelId,
                                                 int rewardValuePremium, int totalCurrencyPremium) {
    AnalyticsHandler::Flag("fortune_wheel",
                           Currencies(rewardValue, totalCurrency, rewardValuePremium, totalCurrencyPremium) +
                               AnalyticsData{{"fortune_wheel_id", wheelId}});
}

// `AnalyticsSender` raises this with the amount already split between coins and gems, and with
// balances that include it.
void AnalyticsContainer::OnStorePurchaseDetailed(const std::string& itemName, int currencyReward, int totalCurrency,
                                                 int transactionId, int rewardValuePremium, int totalCurrencyPremium) {
    AnalyticsHandler::Flag("buy_transaction",
                           AnalyticsData{{"item", itemName}} +
                               Currencies(currencyReward, totalCurrency, rewardValuePremium, totalCurrencyPremium) +
                               AnalyticsData{{"transaction_id", transactionId}});
}

void AnalyticsContainer::OnConsent(const std::string& message) {
    AnalyticsHandler::Flag("ConsentManager", {{"action", message}});
}

// Shares its version, variant, "start_timestamp" and "step_page_id" keys with the step event, so a
// renamed key has to change in both.
void AnalyticsContainer::OnStartOnboarding(int timestamp, const std::string& onboardingVersion,
                                           const std::string& onboardingVariant, const std::string& stepPageId) {
    AnalyticsHandler::Flag("onboarding_process_start", {{"start_timestamp", timestamp},
                                                        {"onboarding_version", onboardingVersion},
                                                        {"onboarding_variant", onboardingVariant},
                                                        {"step_page_id", stepPageId}});
}

// The step number is text and is sent as text. Several neighbouring arguments have the same type,
// so their order has to be checked by eye when a call changes.
void AnalyticsContainer::OnStepOnboarding(const std::string& step, const std::string& stepName, int startTime,
                                          int endTime, const std::string& userAnswer,
                                          const std::string& onboardingVersion, const std::string& onboardingVariant,
                                          const std::string& stepId) {
    AnalyticsHandler::Flag("onboarding_process_step", {{"step_number", step},
                                                       {"step_name", stepName},
                                                       {"start_timestamp", startTime},
                                                       {"end_timestamp", endTime},
                                                       {"user_answers", userAnswer},
                                                       {"onboarding_version", onboardingVersion},
                                                       {"onboarding_variant", onboardingVariant},
                                                       {"step_page_id", stepId}});
}

void AnalyticsContainer::OnRulesChanged(const std::string& ruleType, int pointType) {
    AnalyticsHandler::Flag("gamestyle_chosen", {{"rules", ruleType}, {"points", pointType}});
}

void AnalyticsContainer::OnCardsChanged(const std::string& cardsName) {
    AnalyticsHandler::Flag("deck_chosen", {{"deck", cardsName}});
}

// The only callback here whose event name comes from the caller, so one method serves several
// rating events.
void AnalyticsContainer::OnRateUs(const std::string& eventName, int rating) {
    AnalyticsHandler::Flag(eventName, {{"vote", rating}});
}

void AnalyticsContainer::OnNameChanged() {
    AnalyticsHandler::Flag("nickname_changed");
}

// The kind of login goes under "platform" here, but under "login_platform" in `OnLoginChange`.
void AnalyticsContainer::OnLogin(const std::string& platformName) {
    AnalyticsHandler::Flag("Login_platform", {{"platform", platformName}});
}

void AnalyticsContainer::OnAutopromoSelected(const std::string& type, const std::string& position) {
    AnalyticsHandler::Flag("autopromo_click", {{"type", type}, {"position", position}});
}

// `AnalyticsSender` fills the type with the shared view's name, or with "Referral" for an
// invitation.
void AnalyticsContainer::OnSocialShareClick(const std::string& type) {
    AnalyticsHandler::Flag("socialshare", {{"type", type}});
}

void AnalyticsContainer::OnLoginChange(const std::string& platform) {
    AnalyticsHandler::Flag("login_change", {{"login_platform", platform}});
}

void AnalyticsContainer::OnPushWinCollected(int step) {
    AnalyticsHandler::Flag("push_win", {{"step", step}});
}

// Differs from `OnPushWinCollected` in the event name alone; the step is passed on as it is, with
// no range check.
void AnalyticsContainer::OnPushWinGoldCollected(int step) {
    AnalyticsHandler::Flag("push_win_gold", {{"step", step}});
}

void AnalyticsContainer::OnTransitionOnboarding(int currencyReward, int currencyBalance, int currencyRewardPremium,
                                                int currencyBalancePremium) {
    AnalyticsHandler::Flag("transition_onboarding",
                           Currencies(currencyReward, currencyBalance, currencyRewardPremium, currencyBalancePremium));
}

// Parameters follow the order in which the JSON keys were inserted, as `ordered_json` keeps it. An
// empty object still sends the event, with an empty list.
void AnalyticsContainer::FlagMatchEvent(const std::string& name, const nlohmann::ordered_json& values) {
    AnalyticsData data;
    // Each top-level entry becomes one parameter. Null and nested entries are kept as absent
    // values, which `FirebaseAnalyticsService` shows in its log but does not send.
    for (const auto& entry : values.items())
        data.emplace_back(entry.key(), ToValue(entry.value()));
    AnalyticsHandler::Flag(name, data);
}
