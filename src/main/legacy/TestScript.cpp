/*
 * Triggers single features by hand, without playing a match or earning a reward. The actions reach
 * the app in three ways: they raise an event, call a service, or fill a view model and then send
 * the flow on. None of them keeps a result here.
 */
#include "main/legacy/TestScript.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/events/SocialEvents.h"
#include "backend/contract/records/ProductsData.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "services/ads/AdsManager.h"
#include "services/shop/ShopPurchase.h"

void TestScript::Toggle() {
    // Reads the object's own flag, the one SetActive writes, so two calls restore the first state.
    Object().SetActive(!Object().IsActiveSelf());
}

void TestScript::TestLevelUp(int level, int experience) {
    // Raises only the analytics event; the player's stored level is not touched here.
    EventSystem::Raise(&IAnalyticsCallbacks::OnLevelUp, level, experience);
}

void TestScript::ShowResult(int scorePlayer, int scoreFoe) {
    auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    const ConfigTables::TableType table = ConfigTables::GetCurrentTableType();
    // The model is filled before the flow moves, so the result screen can find the scores when it
    // opens. The premium values come from the current table, not from the test.
    result.ScorePlayer = scorePlayer;
    result.ScoreFoe = scoreFoe;
    result.IsPremium = table.isPremium;
    result.PremiumType = table.premiumType;
    engine::Flow::Send("Test", "WinLose");
}

void TestScript::GetRecentOpponents() {
    // Without this backend component the call does nothing. A failed request leaves no trace
    // either, since only success is logged.
    if (auto* backend = FindBackendComponent<BackendDataManipulator>())
        backend->GetRecentOpponents([](ResponseType result, const auto&) {
            if (result == ResponseType::Success)
                CLog::Log("Braincloud", "Recent Opponents Data recovered!");
        });
}

void TestScript::PreloadInterstitial() {
    if (AdsManager::Instance)
        AdsManager::Instance->PreloadInterstitial(false);
}

void TestScript::ShowInterstitial() {
    if (AdsManager::Instance)
        AdsManager::Instance->ShowInterstitial(AdsManager::PLCM_INTERSTITIAL);
}

void TestScript::OpenChest(ChestRewardType kind) {
    auto& chest = UIViewExtensions::GetViewModel<ChestRewardViewModel>();
    // The assignment replaces rewards left from an earlier chest, so exactly one entry remains,
    // whatever the kind.
    chest.rewards = {{"coins", 424242}};
    chest.chestType = kind;
    engine::Flow::Send("Homepage", "OpenChest");
}

void TestScript::GetProducts() {
    // The answer is ignored; the call only sets off the request.
    if (auto* backend = FindBackendComponent<BackendDataManipulator>())
        backend->GetProducts([](ResponseType, const auto&) {});
}

void TestScript::TestMysteryPack(int amount) {
    // Fields not named here keep their default values.
    ShopPurchaseMistery().Process({.currency = amount, .currencyType = ShopCurrencyType::Base});
}

void TestScript::CheckMessages() {
    EventSystem::Raise(&ICheckMessagesCallbacks::OnCheckMessages, "", "");
}
