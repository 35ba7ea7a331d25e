/*
 * Receives analytics reports by two routes, the `IAnalyticsCallbacks` events that other code
 * raises on the bus and the `MatchAnalytics` calls of a match, and passes both to
 * `AnalyticsHandler`. The class has no fields, so an event depends only on its arguments and, for
 * a rewarded video, on the player's settings.
 */
#pragma once

#include "cardtable/match/MatchAnalytics.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/Subscribed.h"

/// Turns what the app reports into named events with named parameters.
class AnalyticsContainer : public SubscribedComponent, public IAnalyticsCallbacks, public MatchAnalytics {
public:
    // The premium pair stands apart from the coin pair, after the table level; this holds for the
    // other money events with details in between.
    void OnPlayStart(const std::string& table, const std::string& gameId, int tablePrice, int totalCurrency,
                     int tableLevel, int tablePricePremium, int totalCurrencyPremium) override;
    // Prizes and experience are amounts gained in this game, while the totals next to them are
    // balances.
    void OnPlayEnd(const std::string& table, const std::string& gameId, int tableCurrencyPrize, int totalCurrency,
                   const std::string& gameResult, int experienceGained, int totalExperience, int tableLevel,
                   int tableCurrencyPrizePremium, int totalCurrencyPremium) override;
    void OnLevelUp(int userLevel, int totalExperience) override;
    void OnStorePurchase() override;
    // `ButtonActionOnVideoReward` passes its placement as both the id and the placement.
    // `totalCurrencyPremium` matters only when `rewardValuePremium` is not 0.
    void OnVideoRewardWatched(int rewardValue, int totalCurrency, const std::string& videoId,
                              const std::string& videoPlacement, int rewardValuePremium,
                              int totalCurrencyPremium) override;
    void OnDailyRewardCollected(int rewardValue, int totalCurrency, const std::string& rewardId, int rewardValuePremium,
                                int totalCurrencyPremium) override;
    void OnFortuneWheelCollected(int rewardValue, int totalCurrency, const std::string& wheelId, int rewardValuePremium,
                                 int totalCurrencyPremium) override;
    // `transactionId` is a random number when it comes from `AnalyticsSender`, so it cannot be
    // used to look up a purchase.
    void OnStorePurchaseDetailed(const std::string& itemName, int currencyReward, int totalCurrency, int transactionId,
                                 int rewardValuePremium, int totalCurrencyPremium) override;
    void OnConsent(const std::string& message) override;
    void OnStartOnboarding(int timestamp, const std::string& onboardingVersion, const std::string& onboardingVariant,
                           const std::string& stepPageId) override;
    void OnStepOnboarding(const std::string& step, const std::string& stepName, int startTime, int endTime,
                          const std::string& userAnswer, const std::string& onboardingVersion,
                          const std::string& onboardingVariant, const std::string& stepId) override;
    void OnRulesChanged(const std::string& ruleType, int pointType) override;
    void OnCardsChanged(const std::string& cardsName) override;
    // `eventName` becomes the name of the event itself, not a parameter.
    void OnRateUs(const std::string& eventName, int rating) override;
    void OnNameChanged() override;
    void OnLogin(const std::string& platformName) override;
    void OnAutopromoSelected(const std::string& type, const std::string& position) override;
    void OnSocialShareClick(const std::string& type) override;
    void OnLoginChange(const std::string& platform) override;
    void OnPushWinCollected(int step) override;
    void OnPushWinGoldCollected(int step) override;
    void OnTransitionOnboarding(int currencyReward, int currencyBalance, int currencyRewardPremium,
                                int currencyBalancePremium) override;

    // `values` should be a flat object: its keys become parameter names, and only texts, numbers
    // and booleans keep their values.
    void FlagMatchEvent(const std::string& name, const nlohmann::ordered_json& values) override;
};
