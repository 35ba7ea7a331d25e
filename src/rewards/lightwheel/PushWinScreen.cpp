/*
 * Carries the wheel view from entry to the moment a spin may start, and on to the next offer or
 * the way home. EnterScreen obtains the reward tables, Initialize turns them and the account's
 * step into a ring, a legend and an offer, and the obtain button leads through a video, an owed
 * spin or a purchase to startHandle. The state decides which buttons work, while the awaiting
 * flags mark answers this view asked for, whatever state it has reached since.
 */
#include "rewards/lightwheel/PushWinScreen.h"

#include "backend/requests/json/BCGSData.h"
#include "cardtable/tables/Constants.h"
#include "engine/scene/Scene.h"
#include "engine/views/Flow.h"
#include "foundation/Edition.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "rewards/effects/RewardPopups.h"
#include "rewards/effects/RewardVideo.h"
#include "rewards/lightwheel/HomePagePushWinTimerHandler.h"
#include "rewards/lightwheel/LightRing.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/timers/Timer.h"
#include "ui/topbar/TopBar.h"

#include <algorithm>

namespace {

constexpr TopBarItemsVisibility kStateStopped{
    .ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true, .CountersOpenShop = false};

// Handed out by reference, because ProductPurchaseComplete raises the global count through it.
int& GoldSpinsOwed() {
    return GlobalsManager::Globals().PushWinGoldSpinsOwed;
}

std::string GoldSpinProductId() {
    return "wheel_fortune_premium_" + Edition::Current().Name();
}

/// Empty while the store does not sell it.
std::string GoldSpinPrice() {
    std::vector<ShopProduct> catalogue;
    EventSystem::Raise(&IInAppPurchaserCallbacks::GetCatalogueData, catalogue);
    const auto product = std::ranges::find(catalogue, GoldSpinProductId(), &ShopProduct::platformId);
    return product == catalogue.end() ? "" : product->price;
}

std::string LegendText(const BallLight& worth) {
    std::string text = Util::InserThousandInToString(worth.Score) + Constants::CURRENCY_ICON_EARN[0];
    if (worth.ScoreCurrency2 > 0)
        text += "\n" + Util::InserThousandInToString(worth.ScoreCurrency2) + Constants::CURRENCY_ICON_EARN[1];
    return text;
}

} // namespace

void PushWinScreen::UpdateRemoteSettings(const std::string& json) {
    const BCGSData settings(json);
    const auto steps = settings.GetInt("numStepDelay");
    const auto seconds = settings.ContainsKey("stepDelay") ? settings.GetFloat("stepDelay") : std::nullopt;
    // An absent key is no error and leaves the present value; only one that is there but
    // unreadable is logged. A bad delay does not hold back a good step count.
    if ((!steps && settings.ContainsKey("numStepDelay")) || (!seconds && settings.ContainsKey("stepDelay")))
        CLog::Log("PushWin", "Error recovering remote config wheel");
    NumStepDelay = steps.value_or(NumStepDelay);
    StepDelay = seconds.value_or(StepDelay);
}

bool PushWinScreen::CheckIsPremium() {
    // An owed spin keeps the gold wheel reachable after the countdown has reached 0.
    return GlobalsManager::Globals().PushWinWheelCountdown > 0 || GoldSpinsOwed() > 0;
}

void PushWinScreen::GoHome() {
    engine::Flow::Send("UI", "HomePage");
}

PushWinScreen::PushWinScreen(EPushWinType pushWinType)
    : Subscribed("rewards/lightwheel/PushWinScreen.qml", kStateStopped), pushWinType_(pushWinType) {}

void PushWinScreen::AwakeScreen() {
    Root().Set("gold", IsGold());
    ring_ = Add<LightRing>(Find("ring"));
    OnClick("obtain", [this] { OnButtonObtain(); });
    OnClick("stop", [this] { OnButtonStop(); });
    OnClick("getRewards", [this] { MoveOn(); });
}

void PushWinScreen::InitTopBar() {
    ViewBase::InitTopBar();
    TopBar::Instance()->SetupBack(true, [](const engine::Action&, const engine::Action&) { GoHome(); });
}

void PushWinScreen::EnterScreen() {
    ViewBase::EnterScreen();
    if (IsGold())
        setupTimer();
    if (luckyWheelData_)
        Initialize();
    else
        RequestTables();
}

void PushWinScreen::LeaveScreen() {
    // While the lever is being pulled the ring has not started, so it is run here to draw a random
    // lamp; otherwise Halt would use the lamp left from before. This has to come before
    // CancelInvoke and Abort, which wipe out the signs of a spin under way.
    if (IsInvoking("startWheel"))
        ring_->Run();
    if (IsSpinning())
        stopWheelImmediate();
    CancelInvoke();
    setState(PushWinState::Abort);
    if (PushWinHome* home = PushWinHome::Current())
        home->Timer().Unsubscribe(*this);
    TopBar::Instance()->SetupBack(true);
}

void PushWinScreen::setState(PushWinState state) {
    using enum PushWinState;
    state_ = state;
    if (state == Abort)
        return;
    Root().Set("loading", state == WaitingForRemoteData);
    Root().Set("running", IsSpinning());
    Root().Set("stopped", state == Reward);
    // Cleared here; Celebrate sets it once the win is confirmed.
    Root().Set("wonKind", -1);
    Find<engine::Button>("obtain").SetInteractable(state == Obtain);
    Find<engine::Button>("stop").SetInteractable(state == WheelRunning);
}

void PushWinScreen::RequestTables() {
    setState(PushWinState::WaitingForRemoteData);
    // Leaving and coming back while an answer is due does not send a second request.
    if (!std::exchange(awaitingTables_, true))
        EventSystem::Raise(&ILuckyWheelRequestCallbacks::OnDataRequest);
}

void PushWinScreen::OnDataResponse(bool isDataLoaded, const std::shared_ptr<LuckyWheelData>& wheels) {
    if (!std::exchange(awaitingTables_, false))
        return;
    CLog::Log(LogTag(), isDataLoaded ? "Lucky wheel data loaded from server." : "Lucky wheel data not loaded.");
    luckyWheelData_ = wheels;
    // If the view has been left meanwhile, the tables are kept for the next EnterScreen.
    if (state_ == PushWinState::WaitingForRemoteData)
        Initialize();
}

void PushWinScreen::Initialize() {
    currentStep_ = GlobalsManager::Globals().PushWinWheelStep;
    const auto samples = luckyWheelData_ ? ReadLightSamples(*luckyWheelData_, currentStep_, IsGold()) : std::nullopt;
    if (!samples) {
        // With the tables dropped, the next EnterScreen requests them again.
        luckyWheelData_.reset();
        setState(PushWinState::WaitingForRemoteData);
        return ReportUnavailable("PushWin_Unavailable", GoHome);
    }
    lightSamples_ = *samples;
    // ChooseList throws for a step outside 1 to 4, but ReadLightSamples has already turned such a
    // step away.
    ring_->Build(currentStep_);
    ShowLegend();
    ShowOffer();
    setState(PushWinState::Obtain);
}

void PushWinScreen::ShowLegend() const {
    std::vector<std::string> legend;
    for (const BallLight& worth : lightSamples_)
        legend.push_back(LegendText(worth));
    Root().Set("legend", legend);
    Root().Set("step", currentStep_);
}

void PushWinScreen::ShowOffer() const {
    Root().Set("price", IsGold() ? GoldSpinPrice() : "");
    Root().Set("paid", IsGold() && GoldSpinsOwed() > 0);
}

void PushWinScreen::setupTimer() {
    Root().Set("countdown", "");
    PushWinHome* home = PushWinHome::Current();
    if (!home)
        return;
    home->Timer().Subscribe(*this, [this](Timer&, const TimerSignalEventArgs& signal) { OnTimerSignal(signal); });
    // The present value is shown at once instead of at the next signal.
    if (home->Timer().State() == Timer::ETimerState::Running)
        Root().Set("countdown", Util::FormatTimeGame(static_cast<int>(home->Timer().Remaining().count())));
}

void PushWinScreen::OnTimerSignal(const TimerSignalEventArgs& signal) {
    using enum Timer::ETimerSignalType;
    if (signal.Type == Tick || signal.Type == Start)
        Root().Set("countdown", Util::FormatTimeGame(static_cast<int>(signal.Time.count())));
    if (signal.Type != Stop && signal.Type != End)
        return;
    Root().Set("countdown", "");
    // A spin that is being bought, owed or played is seen through first.
    if (state_ == PushWinState::Reward || awaitingPurchase_ || GoldSpinsOwed() > 0)
        return;
    CLog::Log("PushWin", "Timer ended. Sending signal to go back to the HomePage.");
    GoHome();
}

void PushWinScreen::OfferAnotherSpin() {
    PushWinHome* home = PushWinHome::Current();
    // Without a home page there is no countdown to consult, and the offer counts as open. An ended
    // countdown leads home from the gold wheel unless a spin is owed. This also makes up for an
    // exit that OnTimerSignal put off.
    const bool offerHasEnded = home && home->Timer().State() != Timer::ETimerState::Running;
    if (IsGold() && offerHasEnded && GoldSpinsOwed() == 0)
        GoHome();
    else
        Initialize();
}

// On the gold wheel an owed spin is played before another is sold.
void PushWinScreen::OnButtonObtain() {
    if (!IsGold())
        WatchRewardVideo(*this, AdsManager::PLCM_PUSHWIN, LogTag(), [this] { startHandle(); });
    else if (GoldSpinsOwed() > 0)
        startHandle();
    else
        BuyGoldSpin();
}

void PushWinScreen::BuyGoldSpin() {
    if (GoldSpinPrice().empty()) {
        PopupManager::Instance().Show("ErrorNoPaymentMethodAvailableAndroid");
        return;
    }
    // Set before the request, so that an answer raised within that call is recognised. It also
    // keeps OnTimerSignal from leaving during the purchase.
    awaitingPurchase_ = true;
    TopBar::Instance()->ShowLoader(true);
    TopBar::Instance()->DisableLoaderPopup();
    EventSystem::Raise(&IInAppPurchaserCallbacks::BuyProduct, GoldSpinProductId());
}

void PushWinScreen::ProductPurchaseComplete(bool success, const ShopProduct* product, int /*currencyAdded*/,
                                            ShopProduct::CurrencyType /*currencyType*/) {
    if (!IsGold())
        return;
    const bool bought = success && product && product->platformId == GoldSpinProductId();
    // The spin is counted even if this view is not waiting for a purchase; it is then owed, and
    // the obtain button plays it without buying.
    if (bought) {
        CLog::Log(LogTag(), fmt::format("Player bought '{}'", product->platformId));
        // The account may have counted this purchase already; the next redeem brings the exact number.
        GoldSpinsOwed() = std::max(GoldSpinsOwed(), 1);
        ShowOffer();
    }
    if (!std::exchange(awaitingPurchase_, false))
        return;
    // After a failed purchase the countdown may have run out, so OfferAnotherSpin decides between
    // staying and going home.
    TopBar::Instance()->ShowLoader(false);
    if (bought)
        startHandle();
    else if (state_ == PushWinState::Obtain)
        OfferAnotherSpin();
}

void PushWinScreen::OnConnectionStatusChanging(bool isConnecting) {
    if (!isConnecting || !IsOpen())
        return;
    // The handler unsubscribes after each load, so it is armed again to match the countdown to the
    // account that loads next.
    if (auto* timerHandler = engine::Scene::Find<HomePagePushWinTimerHandler>())
        timerHandler->RenewEventSystemSubscription();
    GoHome();
}
