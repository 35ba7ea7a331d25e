/*
 * Welcomes the player, prepares the chest and claims the gift as soon as the screen is entered.
 * The claim and the continue button can finish in either order: claim_ holds the state of the
 * claim, and isContinuing_ remembers a press that came too early. Whichever comes second moves the
 * player on, and a failed claim can be tried again with the same button.
 */
#include "app/onboarding/TransitionScreen.h"

#include "backend/contract/BackendService.h"
#include "engine/core/Text.h"
#include "engine/views/Flow.h"
#include "foundation/Edition.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ViewModels.h"

namespace {

// Filled on entry, before the claim is answered, so the rewards are ready when Continue opens the
// chest.
void FillChest() {
    auto& chest = UIViewExtensions::GetViewModel<ChestRewardViewModel>();
    chest.rewards = {{"frame", TransitionScreen::kGiftFrame}, {"coins", TransitionScreen::kGiftCoins}};
    chest.chestType = ChestRewardType::Base;
}

} // namespace

TransitionScreen::TransitionScreen() : ViewBase("app/onboarding/TransitionScreen.qml", TopBarItemsVisibility()) {}

void TransitionScreen::AwakeScreen() {
    OnClick("continue", [this] { Continue(); });
}

void TransitionScreen::EnterScreen() {
    ViewBase::EnterScreen();
    const std::string message = Lang::_L("Transition-onboarding-" + Edition::Current().Segment());
    Root().Set("fullMessage", message);
    Find<engine::Label>("message").SetMarkup(message);

    UserSettings& player = GlobalsManager::Settings();
    // Reports the balance as it will be with the gift, before the claim is made: 2000 coins are
    // sent as 152000. The second currency gains 0.
    EventSystem::Raise(&IAnalyticsCallbacks::OnTransitionOnboarding, kGiftCoins, player.Currency1() + kGiftCoins, 0,
                       player.Currency2());
    UIViewExtensions::GetViewModel<HomepageViewModel>().transitionDailyPrizeDelay = true;
    FillChest();
    player.LogData.LoggedToNewVersion();
    // SaveHandlerJSON answers this by writing the log data just changed to its file.
    EventSystem::Raise(&ISaveAuthenticationRequest::SaveAuthentication);
    ClaimGift();
}

void TransitionScreen::ClaimGift() {
    claim_ = Claim::Waiting;
    auto* data = FindBackendComponent<BackendDataManipulator>();
    // Without the backend the answer comes at once, inside this call, so callers must have their
    // state ready before it.
    if (!data)
        return OnClaimAnswered(ResponseType::ServiceUnavailable, nullptr);
    data->ClaimWelcomeGift(
        Guard([this](ResponseType result, const auto& answer) { OnClaimAnswered(result, answer.get()); }));
}

void TransitionScreen::OnClaimAnswered(ResponseType result, const EventResponseData* answer) {
    // A gift redeemed earlier comes as an error whose data names it, so the text is searched
    // before the claim counts as failed.
    if (result == ResponseType::Success)
        claim_ = Claim::Granted;
    else if (answer && engine::Text::Contains(answer->data.JSON(), "ALREADY_REDEEMED"))
        claim_ = Claim::TakenBefore;
    else
        claim_ = Claim::Failed;

    Root().Set("taken", claim_ == Claim::TakenBefore);
    Find<engine::Button>("continue").SetInteractable(true);
    // Clears the press as it reads it, so one press leads to one popup or one departure. Without a
    // press the result just waits in claim_.
    if (!std::exchange(isContinuing_, false))
        return;
    if (claim_ == Claim::Failed)
        PopupManager::Instance().Show("NetworkError");
    else
        Continue();
}

// While the claim is waiting, this only notes the press and disables the button. After a failure
// it also claims again. The calls to and from OnClaimAnswered cannot go round, because that one
// comes back here only with a claim granted or taken before.
void TransitionScreen::Continue() {
    if (claim_ == Claim::Granted)
        return engine::Flow::Send("Homepage", "OpenChest");
    if (claim_ == Claim::TakenBefore) {
        // It may have been this device's own claim, whose answer was lost.
        EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
        return engine::Flow::Send("UI", "HomePage");
    }
    // The flag and the button come before ClaimGift, which may answer at once. Set afterwards,
    // they would leave the button disabled with no answer to come.
    isContinuing_ = true;
    Find<engine::Button>("continue").SetInteractable(false);
    if (claim_ == Claim::Failed)
        ClaimGift();
}
