#include "screens/home/HomePageScreen.h"

#include "backend/braincloud/data/OnlineClaims.h"
#include "backend/contract/BackendManager.h"
#include "backend/contract/links/LoginLinks.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/Edition.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "rewards/bonuswheel/LuckyBonusScreen.h"
#include "rewards/lightwheel/HomePagePushWinTimerHandler.h"
#include "screens/home/AutopromoCreator.h"
#include "screens/home/Autopromos.h"
#include "screens/home/MatchPaidNotice.h"
#include "screens/home/PopupUnlockTable.h"
#include "screens/home/StartingTable.h"
#include "services/ads/AdsManager.h"
#include "ui/carousel/CarouselTable.h"
#include "ui/choices/GameModeUI.h"
#include "ui/popups/DirectPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupQueue.h"
#include "ui/timers/PopupTimer.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

using Lang::_L;

namespace {

// Seconds after the entry, so that the page has arrived before anything opens over it.
constexpr float kFriendsDelay = 0.5F;
constexpr float kMessagesDelay = 1;
constexpr float kDailyRewardsDelay = 1;
constexpr float kBonusWheelDelay = 0.5F;
constexpr float kDeepLinkDelay = 1.5F;

constexpr const char* kOfferRejoin = "OfferRejoin";
constexpr const char* kShowPaidNotice = "ShowPaidNotice";
constexpr float kOfferRetry = 0.5F;
/// An answer older than this may speak of a match that has ended since; the next entry asks again.
constexpr double kOfferKept = 30;

constexpr std::array kNetworkRequiredButtons{"online", "friends", "wheel", "shop", "invite"};

bool IsOnline() {
    const BackendManager* backend = BackendManager::Current();
    return backend && backend->IsOnline() && engine::Device::IsReachable();
}

void InitialiseMultiplayer() {
    if (MultiplayerManager::multiplayerInitialized)
        return;
    CLog::Log("Multiplayer", "Multiplayer engine not yet initialized...");
    if (MultiplayerManager::Instance)
        MultiplayerManager::Instance->Init();
}

} // namespace

HomePageScreen::HomePageScreen()
    : ViewBase("screens/home/HomePageScreen.qml", {.ShowAvatar = true,
                                                   .ShowCoins = true,
                                                   .ShowGems = true,
                                                   .ShowBackground = true,
                                                   .FunctionButton = TopBarFunctionButton::Menu}) {
    UIViewExtensions::GetViewModel<HomepageViewModel>().transitionDailyPrizeDelay = false;
}

AutopromoCreator& HomePageScreen::Autopromos() {
    if (!autopromoCreator_)
        autopromoCreator_ = Add<AutopromoCreator>(Find("autopromoContainer"), std::vector{autopromos::LightWheel()});
    return *autopromoCreator_;
}

void HomePageScreen::SetupGameSegmentScopa() {
    Autopromos().AddAutopromo(autopromos::Game(Edition(Edition::Game::Briscola)));
    Add<GameModeUI>(Find("gameMode")).UpdateUI();
}

void HomePageScreen::SetupGameSegmentBriscola() {
    Autopromos().AddAutopromo(autopromos::Game(Edition(Edition::Game::Scopa)));
    Find("rules").SetVisible(false);
}

void HomePageScreen::AwakeScreen() {
    // An opponent's answer may come before the first entry.
    EventSystem::Subscribe(this, EventSystem::ESubscribeMode::Single);
    PopupUnlockTable::Define();
    carousel_ = Add<CarouselTable>(Find("carousel"));
    Carousel& strip = carousel_->GetCarousel();
    strip.onCarouselItemSelected.Connect(*this, [this](const CarouselSlot&) { RefreshPlayButton(); });
    strip.onCarouselItemClicked.Connect(*this, [this](const CarouselSlot& slot) { OnCarouselItemClicked(slot); });
    timer_.Subscribe(*this, [this](const ::Timer&, const TimerSignalEventArgs& signal) { ShowCountdown(signal); });
    OnClick("play", [this] { PlayGameSingleButton(); });
    Add<HomePagePushWinTimerHandler>();
    OnClick("wheel", [this] { ButtonPushWin(); });
    OnClick("invite", [this] { ButtonInviteFriend(); });
}

void HomePageScreen::EnterScreenOnce() {
    findExpensiveTable_ = true;
    if (!IsOnline())
        return;

    InitialiseMultiplayer();
    Autopromos().CreateAutopromo();
    ScheduleDailyRewards("Transition process played, wait before showing daily rewards.");
    if (AdsManager::Instance)
        AdsManager::Instance->PreloadInterstitial(true);
    if (const IDeepLinks* links = IDeepLinks::Current(); links && !links->GetPendingLink().empty())
        ScheduleDeepLink();
    Invoke("CheckMessages", kMessagesDelay,
           [] { EventSystem::Raise(&ICheckMessagesCallbacks::OnCheckMessages, "", "mail"); });
    Invoke("CheckFriends", kFriendsDelay,
           [] { EventSystem::Raise(&IGetOpponentsDataCallback::GetOpponentsData, DoneCallback()); });
    RedeemVersionGift();
    EventSystem::Raise(&IFreeProductRequest::OnDataRequest);
}

void HomePageScreen::EnterScreen() {
    ViewBase::EnterScreen();
    EventSystem::Subscribe(this, EventSystem::ESubscribeMode::Single);
    const auto bar = TopBar::Instance();
    bar->UpdateProfile();
    bar->SetupBack(false);
    SetupTopBarOnboarding();

    const UserSettings& player = GlobalsManager::Settings();
    carousel_->Initialize(std::exchange(findExpensiveTable_, false)
                              ? DearestAffordableTable(ConfigTables::ToArray(), player.Currency1(), player.Currency2())
                              : -1);
    // The connection may have changed while the page was not listening.
    SetOnline(IsOnline());
    if (!player.OnboardingData.IsOnboarding())
        checkTablesUnlocked();

    Invoke("OfferBonusWheel", kBonusWheelDelay, [this] { OfferBonusWheel(); });
    ScheduleDailyRewards("Showing Daily rewards after transition");
    ShowFreeProductBadge(UIViewExtensions::GetViewModel<ShopViewModel>().freeProductUnlockDate <
                         engine::Time::UtcNow());
    bar->ShowLoader(false);
    if (IsOnline())
        CheckLobbyLocal();
    OfferRejoin();
    ShowPaidNotice();
}

void HomePageScreen::LeaveScreen() {
    CancelInvoke("OfferBonusWheel");
    // The daily prize opens only from here, so a request that has not gone out yet waits for the next entry.
    if (IsInvoking("GetDailyRewards")) {
        CancelInvoke("GetDailyRewards");
        UIViewExtensions::GetViewModel<HomepageViewModel>().transitionDailyPrizeDelay = false;
    }
}

void HomePageScreen::ScheduleDailyRewards(std::string_view reason) {
    if (std::exchange(UIViewExtensions::GetViewModel<HomepageViewModel>().transitionDailyPrizeDelay, true))
        return;
    CLog::Log("Daily Rewards", reason);
    Invoke("GetDailyRewards", kDailyRewardsDelay, [this] { GetDailyRewards(); });
}

/// The calendar does not open under a popup, nor while a stake is being paid.
void HomePageScreen::GetDailyRewards() {
    if (awaitsTableCheck_ || !engine::Popup::Open().empty())
        Invoke("GetDailyRewards", kDailyRewardsDelay, [this] { GetDailyRewards(); });
    else
        EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnDataRequest);
}

/// A bonus wheel that a level brought and that was not spun opens before the calendar, which then waits for the
/// page's next entry.
void HomePageScreen::OfferBonusWheel() {
    if (awaitsTableCheck_ || !engine::Popup::Open().empty())
        Invoke("OfferBonusWheel", kBonusWheelDelay, [this] { OfferBonusWheel(); });
    else if (IsOpen() && IsOnline() && !GlobalsManager::Settings().OnboardingData.IsOnboarding())
        LuckyBonusScreen::OfferOwedWheel();
}

void HomePageScreen::ScheduleDeepLink() {
    // A new player's first entry is also the end of their first run, and they get one offer.
    CancelInvoke("CheckDeepLink");
    Invoke("CheckDeepLink", kDeepLinkDelay, [this] {
        // The offer waits on the home page for the calendar and the messages that came before it.
        if (!IsOpen() || !PopupQueue::IsFree())
            return ScheduleDeepLink();
        if (IDeepLinks* links = IDeepLinks::Current())
            links->RedeemDeepLink();
    });
}

void HomePageScreen::OnEndOnboarding() {
    if (IsOpen())
        ScheduleDeepLink();
}

void HomePageScreen::ConnectionStatusInternet(bool isOnline) {
    SetOnline(isOnline);
}

void HomePageScreen::SetOnline(bool isOnline) {
    for (const char* name : kNetworkRequiredButtons)
        Find<engine::Button>(name).SetInteractable(isOnline);
    Find("autopromoContainer").SetEnabled(isOnline);
    carousel_->SetOnlineMode(isOnline);
    RefreshPlayButton();
}

void HomePageScreen::ButtonInviteFriend() {
    const std::string prize =
        _L("invite_friends_prize", {"[%prize]", fmt::format("+{}", Constants::REFERRAL_GEM_REWARD)});
    PopupManager::Instance().Show("InviteFriend", prize,
                                  PopupActions{[] { EventSystem::Raise(&IBackendInviteFriends::InviteFriend); }});
}

void HomePageScreen::CheckLobbyLocal() {
    EventSystem::Raise(&ICheckMultiplayerRequestCallbacks::OnCheckGameInProgress);
}

void HomePageScreen::OnGameInProgress(const std::string& lobbyId) {
    if (GlobalsManager::Settings().isUserPlaying || (rejoinOffer_ && rejoinOffer_->IsOpen()))
        return;
    offeredMatch_ = lobbyId;
    offeredAt_ = engine::Time::Unscaled();
    OfferRejoin();
}

/// The answer may come before the page has been entered, or while another popup or view holds the screen: the offer
/// then waits, and its countdown begins once the player can see it.
void HomePageScreen::OfferRejoin() {
    if (!offeredMatch_ || IsInvoking(kOfferRejoin))
        return;
    if (GlobalsManager::Settings().isUserPlaying || engine::Time::Unscaled() - offeredAt_ > kOfferKept) {
        offeredMatch_.reset();
        return;
    }
    if (!IsOpen())
        return;
    if (!engine::Flow::IsAt("HomePage") || !PopupQueue::IsFree()) {
        InvokeUnscaled(kOfferRejoin, kOfferRetry, [this] { OfferRejoin(); });
        return;
    }

    const auto rejoin = [lobbyId = *std::exchange(offeredMatch_, std::nullopt)] {
        engine::Flow::Send("Homepage", "Rejoin");
        EventSystem::Raise(&IMultiplayerCallbacks::OnGotoLobby, lobbyId);
    };
    rejoinOffer_ =
        DirectPopup::Show(DirectPopup::Type::Doublebutton, {_L("REQUEST"), _L("GAME_IN_PROGRESS"), _L("NO"), _L("YES")},
                          {nullptr, rejoin}, Constants::TIMEOUT_MULTIPLAYER_POPUP);
    if (PopupTimer* countdown = rejoinOffer_ ? PopupTimer::Of(*rejoinOffer_) : nullptr)
        countdown->SetOnEndTimer([offer = rejoinOffer_](int) {
            if (offer)
                offer->Hide();
        });
}

void HomePageScreen::OnOnlineGamePaid() {
    // Paid now or before, the account that this app holds may not have it yet.
    EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
    ShowPaidNotice();
}

/// The word may come during another match, or while another popup holds the screen: it waits for the page.
void HomePageScreen::ShowPaidNotice() {
    if (!OnlineClaims::HasTold() || IsInvoking(kShowPaidNotice) || !IsOpen())
        return;
    if (GlobalsManager::Settings().isUserPlaying || !engine::Flow::IsAt("HomePage") || !PopupQueue::IsFree() ||
        offeredMatch_) {
        InvokeUnscaled(kShowPaidNotice, kOfferRetry, [this] { ShowPaidNotice(); });
        return;
    }
    const OnlineClaims::PaidGame game = *OnlineClaims::TakeTold();
    const auto next = [this] { ShowPaidNotice(); };
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {_L("PAID_TITLE"), MatchPaidText(game.told, game.opponentName, game.paidNow), _L("OK")}, {next});
}

void HomePageScreen::SetupTopBarOnboarding() {
    TopBar::Instance()->OnboardingSetup();
}

void HomePageScreen::DebugSetNewAutopromo() {
    Autopromos().DebugSetNewAutopromo();
}
