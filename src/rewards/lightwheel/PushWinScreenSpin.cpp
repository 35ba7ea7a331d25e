/*
 * Plays one spin, from the pulled lever to the credited prize. startHandle, startWheel and
 * stopWheelImmediate follow one another through named delayed calls, which lets LeaveScreen and
 * OnButtonStop see what is pending. The prize is fixed when the ring halts, but it is credited,
 * reported and celebrated only once OnRedeemResponse confirms it; MoveOn then chooses what comes
 * next. The credit is given even if the view has been left by then, whereas the celebration needs
 * the Reward state.
 */
#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "cardtable/tables/Constants.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "rewards/effects/RewardPopups.h"
#include "rewards/lightwheel/LightRing.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "rewards/lightwheel/PushWinScreen.h"
#include "ui/rewards/RewardIconController.h"
#include "ui/topbar/TopBar.h"

#include <climits>
#include <cmath>

namespace {

constexpr float kLeverSeconds = 0.5F;
constexpr float kStartingSeconds = 0.5F;
constexpr float kLongestRun = 30;
constexpr float kLingerSeconds = 2;
constexpr const char* kStopWheel = "stopWheelImmediate";

std::string AmountLine(const std::string& currency, int amount, const char* icon) {
    const engine::Color color = RewardIconController::BuiltIn().GetTextColor(currency);
    // A channel of 0.5 becomes 127.5, which rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return std::lrint(channel * 255); };
    return fmt::format("\n<color=#{:02X}{:02X}{:02X}>{}</color> {}", byte(color.r), byte(color.g), byte(color.b),
                       Util::InserThousandInToString(amount), icon);
}

std::string WinText(const LuckyWheelRewardData& spin) {
    std::string text = Lang::_L("WIN") + AmountLine("currency1", spin.reward, Constants::CURRENCY_ICON_EARN[0]);
    if (spin.rewardCurrency2 > 0)
        text += AmountLine("currency2", spin.rewardCurrency2, Constants::CURRENCY_ICON_EARN[1]);
    return text;
}

void Credit(const LuckyWheelRewardData& spin) {
    UserSettings& player = GlobalsManager::Settings();
    player.SetCurrency1(player.Currency1() + spin.reward);
    if (spin.rewardCurrency2 > 0)
        player.SetCurrency2(player.Currency2() + spin.rewardCurrency2);
}

} // namespace

void PushWinScreen::startHandle() {
    // A second tap, or a video or purchase that ends in another state, cannot start a second spin.
    if (state_ != PushWinState::Obtain)
        return;
    setState(PushWinState::WheelStarting);
    Find<engine::Animator>("handle").Trigger("pull");
    AudioManager::Play(AudioManagerHelper::PushWinHandle);
    Invoke("startWheel", kLeverSeconds, [this] { startWheel(); });
}

void PushWinScreen::startWheel() {
    ring_->Run();
    AudioManager::Play(AudioManagerHelper::PushWinWheelLoop);
    // STOP does nothing for the first half second. If nobody presses it, the wheel is stopped
    // about 30 seconds after it began to run.
    Invoke("transitionToRunningState", kStartingSeconds, [this] { setState(PushWinState::WheelRunning); });
    Invoke("OnButtonStop", kLongestRun, [this] { OnButtonStop(); });
}

void PushWinScreen::OnButtonStop() {
    // Further taps keep the delay already drawn. With NumStepDelay 2 and StepDelay 0.04 it is 0 or
    // 0.04 seconds.
    if (state_ == PushWinState::WheelRunning && !IsInvoking(kStopWheel))
        Invoke(kStopWheel, StepDelay * static_cast<float>(engine::Random::Range(0, NumStepDelay)),
               [this] { stopWheelImmediate(); });
}

void PushWinScreen::stopWheelImmediate() {
    // Clears the 30-second stop and, when the view is left early, the pending change to
    // WheelRunning, which would otherwise overwrite Reward.
    CancelInvoke();
    wonKind_ = ring_->Halt();
    setState(PushWinState::Reward);
    AudioManager::Play(AudioManagerHelper::PushWinButtonStop);
    AudioManager::Stop(AudioManagerHelper::PushWinWheelLoop);

    const BallLight& worth = lightSamples_.at(static_cast<std::size_t>(wonKind_));
    // Set before the request, in case the answer comes within that call.
    awaitingRedeem_ = true;
    EventSystem::Raise(&ILuckyWheelRequestCallbacks::OnRedeemRequest,
                       LuckyWheelRewardData(currentStep_, worth.Score, worth.ScoreCurrency2, IsGold()));
}

void PushWinScreen::OnRedeemResponse(bool isRedeemed, const LuckyWheelRewardData& spin) {
    // The kind of wheel is compared first, so that an answer for the other wheel does not use up
    // this view's flag.
    if (spin.isPremium != IsGold() || !std::exchange(awaitingRedeem_, false))
        return;
    CLog::Log(LogTag(), isRedeemed ? "Redeemed" : "Not redeemed");
    if (!isRedeemed) {
        if (state_ == PushWinState::Reward)
            OfferAnotherSpin();
        return ReportPrizeNotRedeemed();
    }

    // Crediting comes before reporting, so that the reported totals include the prize.
    Credit(spin);
    ReportCollected(spin);
    if (PushWinHome* home = PushWinHome::Current(); home && !IsGold())
        home->StartPushWinGoldTimer();
    // Obtain is reached when the player left and came back before the answer; MoveOn then picks
    // the view that now applies. After Abort nothing is shown.
    if (state_ == PushWinState::Reward)
        Celebrate(spin);
    else if (state_ == PushWinState::Obtain)
        MoveOn();
}

void PushWinScreen::Celebrate(const LuckyWheelRewardData& spin) {
    Find<engine::Label>("reward").SetMarkup(WinText(spin));
    Root().Set("wonKind", wonKind_);
    AudioManager::Play(AudioManagerHelper::PushWinWheelStop);

    const engine::Item legendRow = Find("legend" + std::to_string(wonKind_));
    if (spin.rewardCurrency2 > 0)
        TopBar::Instance()->PlayCurrencyAttractor(TopBar::AttractorType::Premium, legendRow);
    TopBar::Instance()->PlayCurrencyAttractor(TopBar::AttractorType::Base, legendRow, TopBar::ValueDirection::Up,
                                              Guard([this] {
                                                  // A tap on the prize may have called MoveOn already
                                                  // and ended Reward, in which case no second call is
                                                  // scheduled.
                                                  if (state_ == PushWinState::Reward)
                                                      Invoke("MoveOn", kLingerSeconds, [this] { MoveOn(); });
                                              }));
}

void PushWinScreen::ReportCollected(const LuckyWheelRewardData& spin) const {
    const UserSettings& player = GlobalsManager::Settings();
    if (IsGold()) {
        EventSystem::Raise(&IAnalyticsCallbacks::OnPushWinGoldCollected, spin.step);
        EventSystem::Raise(&IAnalyticsCallbacks::OnStorePurchaseDetailed, "push_win_gold", spin.reward,
                           player.Currency1(), engine::Random::Range(0, INT_MAX), spin.rewardCurrency2,
                           player.Currency2());
    } else {
        EventSystem::Raise(&IAnalyticsCallbacks::OnPushWinCollected, spin.step);
        EventSystem::Raise(&IAnalyticsCallbacks::OnVideoRewardWatched, spin.reward, player.Currency1(), "pushwin",
                           "pushwin", 0, 0);
    }
    CLog::Log("Firebase", fmt::format("Fortune Wheel {}, reward {} | total currency {}", IsGold() ? "gold" : "base",
                                      spin.reward, player.Currency1()));
}

/// After a win, by itself or at a tap on the prize.
void PushWinScreen::MoveOn() {
    // After a tap the timed call is still pending and would move the player on a second time.
    CancelInvoke("MoveOn");
    if (IsGold())
        OfferAnotherSpin();
    else if (CheckIsPremium())
        engine::Flow::Send("UI", "PushToWinGold");
    else
        GoHome();
}
