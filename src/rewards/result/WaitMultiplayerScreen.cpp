/*
 * Waits half a second, then leads away from the match in one of three ways: the online match is
 * closed, a free single-player table deals again, or the home page opens. An online match without
 * a current closer also ends at the home page.
 */
#include "rewards/result/WaitMultiplayerScreen.h"

#include "cardtable/online/HandleNetwork.h"
#include "engine/views/Flow.h"
#include "rewards/effects/BackKey.h"
#include "rewards/result/OnlineMatchCloser.h"
#include "services/ads/AdsManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

constexpr float kWait = 0.5F;

} // namespace

void WaitMultiplayerScreen::AwakeScreen() {
    TakeBackKey(*this);
}

void WaitMultiplayerScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Invoke("RestartGame", kWait, [this] { RestartGame(); });
}

/// The result views of the next match count up from the balance that the player holds now, as after the home page's
/// Play.
void WaitMultiplayerScreen::DealAgain() {
    if (const auto bar = TopBar::Instance())
        bar->SaveLastCurrency();
    engine::Flow::Send("GameSingle", "RestartGame");
}

void WaitMultiplayerScreen::RestartGame() {
    const bool isPremium = UIViewExtensions::GetViewModel<WinLoseViewModel>().IsPremium;
    // Read and cleared in one step before the branches, so the wish holds for one chain even when
    // the online branch ignores it.
    const bool toHome = std::exchange(endsAtHome_, false);
    if (!HandleNetwork::SINGLE_PLAYER && OnlineMatchCloser::Current())
        OnlineMatchCloser::Current()->CompleteNewGameSilently();
    else if (HandleNetwork::SINGLE_PLAYER && !isPremium && !toHome)
        DealAgain();
    else
        engine::Flow::Send("UI", "HomePage");

    // The way on has been sent by now; the interstitial depends on the ads manager and a won
    // match, not on the branch taken.
    if (AdsManager::Instance && AdsManager::CheckWonLastMatch())
        AdsManager::Instance->ShowInterstitial(AdsManager::PLCM_INTERSTITIAL);
}
