#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <string>

/// What the app reports to analytics. "Currency" is coins and "premium" is gems; totals are the balances afterwards.
struct IAnalyticsCallbacks : virtual IGlobalEvent {
    virtual void OnPlayStart(const std::string& /*table*/, const std::string& /*gameId*/, int /*tablePrice*/,
                             int /*totalCurrency*/, int /*tableLevel*/, int /*tablePricePremium*/,
                             int /*totalCurrencyPremium*/) {}
    virtual void OnPlayEnd(const std::string& /*table*/, const std::string& /*gameId*/, int /*tableCurrencyPrize*/,
                           int /*totalCurrency*/, const std::string& /*gameResult*/, int /*experienceGained*/,
                           int /*totalExperience*/, int /*tableLevel*/, int /*tableCurrencyPrizePremium*/,
                           int /*totalCurrencyPremium*/) {}
    virtual void OnLevelUp(int /*userLevel*/, int /*totalExperience*/) {}
    virtual void OnStorePurchase() {}
    virtual void OnVideoRewardWatched(int /*rewardValue*/, int /*totalCurrency*/, const std::string& /*videoId*/,
                                      const std::string& /*videoPlacement*/, int /*rewardValuePremium*/,
                                      int /*totalCurrencyPremium*/) {}
    virtual void OnDailyRewardCollected(int /*rewardValue*/, int /*totalCurrency*/, const std::string& /*rewardId*/,
                                        int /*rewardValuePremium*/, int /*totalCurrencyPremium*/) {}
    virtual void OnFortuneWheelCollected(int /*rewardValue*/, int /*totalCurrency*/, const std::string& /*wheelId*/,
                                         int /*rewardValuePremium*/, int /*totalCurrencyPremium*/) {}
    virtual void OnStorePurchaseDetailed(const std::string& /*itemName*/, int /*currencyReward*/, int /*totalCurrency*/,
                                         int /*transactionId*/, int /*rewardValuePremium*/,
                                         int /*totalCurrencyPremium*/) {}
    virtual void OnConsent(const std::string& /*message*/) {}
    virtual void OnStartOnboarding(int /*timestamp*/, const std::string& /*onboardingVersion*/,
                                   const std::string& /*onboardingVariant*/, const std::string& /*stepPageId*/) {}
    virtual void OnStepOnboarding(const std::string& /*step*/, const std::string& /*stepName*/, int /*startTime*/,
                                  int /*endTime*/, const std::string& /*userAnswer*/,
                                  const std::string& /*onboardingVersion*/, const std::string& /*onboardingVariant*/,
                                  const std::string& /*stepId*/) {}
    virtual void OnRulesChanged(const std::string& /*ruleType*/, int /*pointType*/) {}
    virtual void OnCardsChanged(const std::string& /*cardsName*/) {}
    virtual void OnRateUs(const std::string& /*eventName*/, int /*rating*/) {}
    virtual void OnNameChanged() {}
    virtual void OnLogin(const std::string& /*platformName*/) {}
    virtual void OnAutopromoSelected(const std::string& /*type*/, const std::string& /*position*/) {}
    virtual void OnSocialShareClick(const std::string& /*type*/) {}
    virtual void OnLoginChange(const std::string& /*platform*/) {}
    virtual void OnPushWinCollected(int /*step*/) {}
    virtual void OnPushWinGoldCollected(int /*step*/) {}
    virtual void OnTransitionOnboarding(int /*currencyReward*/, int /*currencyBalance*/, int /*currencyRewardPremium*/,
                                        int /*currencyBalancePremium*/) {}
};
