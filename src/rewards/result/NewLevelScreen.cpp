/*
 * Shows the new level and sends the player on to a new frame, the bonus wheel or the wait view.
 * Entry sets the text and the routes with the celebration off; the view's shown signal starts the
 * sound and the animation.
 */
#include "rewards/result/NewLevelScreen.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "rewards/effects/BackKey.h"
#include "rewards/result/WinLoseScreen.h"
#include "ui/views/ViewModels.h"

void NewLevelScreen::AwakeScreen() {
    TakeBackKey(*this, Find<engine::Button>("continue"));
    Add<SocialShareEventComponent>(Find("share"), SocialShareType::NewLevel);
    View().shown.Connect(*this, [this] { StartNewLevelAnimator(); });
}

void NewLevelScreen::EnterScreen() {
    ViewBase::EnterScreen();
    const auto& model = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    const engine::Route next = ResultChain::AfterNewLevel(model, WinLoseScreen::Simulation());
    Find<engine::Button>("continue").SetRoute(next);
    ResultChain::ContinueAfterShare(next);
    Find<engine::Label>("newLevel").SetText(std::to_string(model.NewPlayerLevel));
    // LeaveScreen is not overridden here, so a repeated showing would otherwise begin with the
    // last one's true.
    Root().Set("celebrating", false);
}

void NewLevelScreen::StartNewLevelAnimator() {
    AudioManager::Play(AudioManagerHelper::NewLevel);
    Root().Set("celebrating", true);
}
