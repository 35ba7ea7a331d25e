/*
 * Takes a bonus wheel from setup to payout: it loads the prizes, turns the wheel to the chosen
 * sector, asks the backend to pay, and then celebrates or reports the failure. After a spin the
 * animation and the backend's answer run side by side, and both end in ShowOutcome, which acts on
 * whichever comes last. The phase decides which calls count, so a press at the wrong moment does
 * nothing. Owed wheels live in the player's globals, and one is removed here only when the backend
 * confirms payment, so an unpaid wheel stays owed.
 */
#include "rewards/bonuswheel/LuckyBonusScreen.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "engine/core/Time.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "rewards/bonuswheel/WheelArrow.h"
#include "rewards/effects/RewardPopups.h"
#include "rewards/result/WinLoseScreen.h"
#include "ui/currency/TopBarFake.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

#include <array>

namespace {

constexpr const char* kLogTag = "Level Up Bonus";

constexpr int kFullTurns = 2;
constexpr float kAnglePerItem = 360.0F / ResultChain::kWheelSectors;
constexpr std::array kAnimationCurves{engine::Ease::OutQuad, engine::Ease::OutCubic};

constexpr float kSpinSeconds = 5;
constexpr float kSettleSeconds = 0.25F;
constexpr float kPressToContinueDelay = 1;
constexpr float kAutoContinueDelay = 5;
constexpr float kEndAnimationDuration = 2;

/// Set while the flow is opening the view for `OfferOwedWheel`.
bool offering = false;
/// A wheel that the player closed unspun when it was offered waits for the next start, or for the result chain.
bool declined = false;

void CloseChain() {
    TopBar::Instance()->PressCloseButton();
}

// The result points into the owed list, so it must not be kept past a change to that list.
// SetUpWheel copies the prizes and the sector out of it.
const UserGlobals::LevelBonusWheel* OwedWheel() {
    const auto& owed = GlobalsManager::Globals().levelBonusesOwed;
    if (owed.empty() || !ResultChain::IsWheel(owed.front().prizes, owed.front().sector))
        return nullptr;
    return &owed.front();
}

void Credit(int coins) {
    UserSettings& player = GlobalsManager::Settings();
    player.SetCurrency1(player.Currency1() + coins);
    EventSystem::Raise(&IAnalyticsCallbacks::OnFortuneWheelCollected, coins, player.Currency1(), engine::Random::Guid(),
                       0, player.Currency2());
}

} // namespace

LuckyBonusScreen::LuckyBonusScreen()
    : Subscribed("rewards/bonuswheel/LuckyBonusScreen.qml",
                 TopBarItemsVisibility{.FunctionButton = TopBarFunctionButton::Close}) {}

void LuckyBonusScreen::AwakeScreen() {
    topBar_ = Add<TopBarFake>(Find("topBar"), Find("pile"));
    arrow_ = Add<WheelArrow>(Find("pointer"), ResultChain::kWheelSectors);
    OnClick("spin", [this] { Spin(); });
    OnClick("collect", [this] { Redeem(); });
}

bool LuckyBonusScreen::OfferOwedWheel() {
    if (declined || !OwedWheel())
        return false;
    // EnterScreen reads this flag while Send runs, which is how it tells an offered wheel from one
    // that the result chain opened.
    offering = true;
    engine::Flow::Send("UI", "LuckyBonus");
    offering = false;
    return true;
}

void LuckyBonusScreen::EnterScreen() {
    ViewBase::EnterScreen();
    isOffered_ = offering;
    TopBar::Instance()->SetupCloseButton(isOffered_ ? std::nullopt : std::optional(ResultChain::kClose));
    WinLoseScreen::PrepareToSimulateLuckyWheel();
    isSimulated_ = WinLoseScreen::Simulation().simulateLuckyWheel;
    if (!SetUpWheel())
        return CloseChain();
    // The bar shows what the player holds, and counts up only once the prize has been collected.
    topBar_->ShowBalances();
}

bool LuckyBonusScreen::SetUpWheel() {
    const auto& model = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    const UserGlobals::LevelBonusWheel* owed = OwedWheel();
    // In a simulation the view model's wheel goes before an owed one. If the model has none, the
    // owed wheel is used, as in an ordinary showing.
    if (isSimulated_ && ResultChain::HasWheel(model))
        owed = nullptr;
    else if (!owed)
        return false;

    prize_ = owed ? owed->prizes : model.PrizeWheelData;
    itemNumber_ = owed ? owed->sector : model.WheelPrizeIndex;
    phase_ = Phase::Ready;
    Root().Set("prizes", prize_);
    Root().Set("won", false);
    Find<engine::Label>("title").SetText(
        Lang::_L("TEXT_BONUS_LEVEL", {"[%lev]", owed ? owed->level : model.NewPlayerLevel}));
    Find<engine::Button>("spin").SetInteractable(true);
    Find("pressToContinue").SetVisible(false);
    // Puts sector 0 back under the pointer, the position from which SpinRoutine measures its turn.
    TurnWheel(0);
    return true;
}

void LuckyBonusScreen::Close() {
    // The paid wheel has left the list by now, so SetUpWheel finds the next one and the same view
    // starts over. A simulation must skip this: its wheel stays in the view model and would be set
    // up again instead of closing.
    if (!isSimulated_ && isGranted_ && SetUpWheel())
        return;
    CloseChain();
}

void LuckyBonusScreen::LeaveScreen() {
    // Ready means that the wheel was not spun, so this has to be worked out before the phase is
    // overwritten below.
    declined = declined || (isOffered_ && phase_ == Phase::Ready);
    // An answer that comes after this still credits its coins, but ShowOutcome then shows nothing.
    phase_ = Phase::Closed;
    StopAllRoutines();
    CancelInvoke();
    AudioManager::Stop(AudioManagerHelper::CoinsLoop);
    TopBar::Instance()->SetupCloseButton(std::nullopt);
}

void LuckyBonusScreen::Spin() {
    if (phase_ != Phase::Ready)
        return;
    phase_ = Phase::Spinning;
    // A negative sector means that none was chosen. One is drawn before the prize is looked up and
    // the turn is computed, as both depend on it.
    if (itemNumber_ < 0)
        itemNumber_ = engine::Random::Range(0, ResultChain::kWheelSectors);
    const int coins = prize_.at(static_cast<std::size_t>(itemNumber_));
    Find<engine::Button>("spin").SetInteractable(false);
    Find<engine::Label>("prize").SetText(Util::InserThousandInToString(coins));

    // A simulation has no payment to wait for, so it counts as granted at once.
    isGranted_ = isSimulated_;
    if (!isSimulated_) {
        // Stored before the request goes out, because an answer that arrived during the call would
        // otherwise find no prize and be ignored.
        requestedPrize_ = coins;
        EventSystem::Raise(&ILevelUpBonusRequestCallbacks::OnRedeemRequest);
    }
    OnStartSpin.Emit();
    AudioManager::Play(AudioManagerHelper::LuckyWheelStart);
    StartRoutine(SpinRoutine());
}

engine::Routine LuckyBonusScreen::SpinRoutine() {
    // Full turns less the distance of the chosen sector from sector 0, which brings that sector
    // under the pointer. With eight sectors of 45 degrees, for example, sector 3 gives 720 - 135 =
    // 585 degrees.
    const float turn = kFullTurns * 360 - kAnglePerItem * static_cast<float>(itemNumber_);
    const engine::Ease curve = Util::GetRandomItem(kAnimationCurves);
    for (float time = 0; time < kSpinSeconds; time += engine::Time::Delta()) {
        TurnWheel(turn * engine::Eased(curve, time / kSpinSeconds));
        co_await engine::NextFrame();
    }
    // The loop's last frame falls short of the full time, so the exact final angle is set here.
    TurnWheel(turn);
    co_await engine::Seconds(kSettleSeconds);
    phase_ = Phase::Stopped;
    ShowOutcome();
}

void LuckyBonusScreen::TurnWheel(float angle) {
    Find("wheel").SetRotation(angle);
    arrow_->Follow(angle);
}

void LuckyBonusScreen::OnRedeemResponse(bool isRedeemed) {
    // Taking the prize out also clears it, so a second answer, or one to a request not made here,
    // credits nothing.
    const std::optional<int> coins = std::exchange(requestedPrize_, std::nullopt);
    if (!coins)
        return;
    CLog::Log(kLogTag, isRedeemed ? "Lucky Bonus Redeemed." : "Lucky Bonus NOT Redeemed.");
    isGranted_ = isRedeemed;
    if (isRedeemed) {
        // The backend has paid its oldest wheel, which is the one that was spun.
        auto& owed = GlobalsManager::Globals().levelBonusesOwed;
        if (!owed.empty())
            owed.erase(owed.begin());
        Credit(*coins);
    }
    ShowOutcome();
}

/// Waits for both the wheel and the backend.
void LuckyBonusScreen::ShowOutcome() {
    // The animation and the answer both call this. The first to finish returns here, and the
    // second goes on.
    if (phase_ != Phase::Stopped || requestedPrize_)
        return;
    if (isGranted_)
        return Celebrate();
    phase_ = Phase::Closing;
    ReportPrizeNotRedeemed(Guard([this] {
        if (IsOpen())
            CloseChain();
    }));
}

void LuckyBonusScreen::Celebrate() {
    phase_ = Phase::Celebrating;
    Root().Set("won", true);
    AudioManager::Play(AudioManagerHelper::LuckyWheelStop);
    AudioManager::Play(AudioManagerHelper::CoinsLoop);
    Invoke("showPressToContinue", kPressToContinueDelay, [this] { Find("pressToContinue").SetVisible(true); });
    Invoke("Redeem", kAutoContinueDelay, [this] { Redeem(); });
}

void LuckyBonusScreen::Redeem() {
    // The button and the timer both lead here. The first one moves the phase on, so the coins fly
    // only once.
    if (phase_ != Phase::Celebrating)
        return;
    phase_ = Phase::Closing;
    CancelInvoke();
    Find("pressToContinue").SetVisible(false);
    topBar_->PlayCurrencyAttractor(TopBarFake::AttractorType::Base, Find("pile"), TopBarFake::ValueDirection::Up, {});
    // For an owed wheel the stored balance already rose when the answer came, so only the
    // displayed figure moves now.
    topBar_->CounterCurrency1(GlobalsManager::Settings().Currency1());
    Invoke("redeemEnded", kEndAnimationDuration, [this] { Close(); });
}
