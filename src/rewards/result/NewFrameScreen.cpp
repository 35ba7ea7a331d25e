/*
 * Shows the frame named by the match's view model, lets the player adopt it, and leads on to the
 * bonus wheel or the wait view. The buttons are wired on waking, while the route, picture and
 * label are set on every entry, because they depend on the latest match. The label step also
 * stores the frame's name, which adopting it reads later.
 */
#include "rewards/result/NewFrameScreen.h"

#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "engine/scene/Scene.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "rewards/effects/BackKey.h"
#include "rewards/result/WinLoseScreen.h"
#include "ui/player/AvatarFrameUI.h"
#include "ui/popups/DirectPopup.h"
#include "ui/views/ViewModels.h"

void NewFrameScreen::AwakeScreen() {
    TakeBackKey(*this, Find<engine::Button>("continue"));
    avatarFrameUI_ = Add<AvatarFrameUI>(Find("avatarFrame"));
    Add<SocialShareEventComponent>(Find("share"), SocialShareType::NewFrame);
    OnClick("use", [this] { UseFrame(); });
}

void NewFrameScreen::EnterScreen() {
    ViewBase::EnterScreen();
    const auto& model = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    const engine::Route next = ResultChain::AfterNewFrame(model);
    if (next == ResultChain::kViewLuckyWheel)
        engine::Console::Warning("Player gained a LuckyWheel spin");
    Find<engine::Button>("continue").SetRoute(next);
    // Sharing and the continue button get the same route, so either way on leads to the same view.
    ResultChain::ContinueAfterShare(next);

    const ResultChain::Simulation simulation = WinLoseScreen::Simulation();
    const bool simulated = simulation.simulateNewFrame && !simulation.simulateNewFrameName.empty();
    avatarFrameUI_->UpdateUI(simulated ? simulation.simulateNewFrameName : model.NewFrame);
    UpdateFrameLabel(model.NewFrame);
    Root().Set("celebrating", true);
    AudioManager::Play(AudioManagerHelper::WinCoriandoli);
}

// Turned off here so that the next entry changes the value from false to true again.
void NewFrameScreen::LeaveScreen() {
    Root().Set("celebrating", false);
}

// A name that the frame table does not know gives an empty label, but it is still stored for
// UseFrame.
void NewFrameScreen::UpdateFrameLabel(std::string frameName) {
    newFrame_ = std::move(frameName);
    const auto frame = GlobalsManager::Globals().GetFrames().GetByString(newFrame_);
    Find<engine::Label>("frameName").SetText(frame ? Lang::TranslateIfKey(frame->name) : "");
}

// Adopting the frame does not move the chain on; the player still leaves by the continue button or
// a share.
void NewFrameScreen::UseFrame() {
    if (auto* backend = engine::Scene::Find<BraincloudBackendManager>())
        backend->RefreshAchievementsData();
    GlobalsManager::Globals().SetProfileFrame(newFrame_);
    // The profile has to hold the new frame before its saving is requested.
    EventSystem::Raise(&ISaveFrameRequest::SaveFrame);
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {Lang::_L("Frame-Setup-title"), Lang::_L("Frame-Setup-msg"), Lang::_L("OK")});
}
