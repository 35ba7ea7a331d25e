#include "app/connection/ConnectionStatusChecker.h"

#include "app/connection/GameReloader.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/BackendManager.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "platform/cloud/CloudClient.h"
#include "ui/popups/PopupManager.h"
#include "ui/timers/PopupTimerLabel.h"

#include <array>
#include <ctime>

namespace {

/// A button that no popup here has: choosing it only closes the popup.
constexpr int kNoButton = 2;

/// The title and the message that name a problem for what it is.
std::pair<const char*, const char*> DatabaseTexts(platform::SaveProblem problem) {
    using platform::SaveProblem;
    switch (problem) {
    case SaveProblem::DamagedRecord: return {"Popup_DatabaseUnreadable_Title", "Popup_DatabaseDamagedRecord_Message"};
    case SaveProblem::Newer: return {"Popup_DatabaseNewer_Title", "Popup_DatabaseNewer_Message"};
    case SaveProblem::InUse: return {"Popup_DatabaseInUse_Title", "Popup_DatabaseInUse_Message"};
    case SaveProblem::Unopenable: return {"Popup_DatabaseUnopenable_Title", "Popup_DatabaseUnopenable_Message"};
    default: return {"Popup_DatabaseUnreadable_Title", "Popup_DatabaseUnreadable_Message"};
    }
}

bool IsBackendOffline() {
    const BackendManager* backend = BackendManager::Current();
    return backend && (!backend->IsOnline() || !platform::Cloud().IsAuthenticated());
}

} // namespace

void ConnectionStatusChecker::Awake() {
    StartRoutine(Watch());
}

engine::Routine ConnectionStatusChecker::Watch() {
    while (true) {
        co_await engine::UnscaledSeconds(kHeartbeat);
        CheckInternetConnection();
        if (droppedChanges && engine::Popup::Open().empty())
            ShowDroppedChangesPopup();
        if (deferred_ && !BraincloudManager::IsOnlineMatchOpen())
            ShowDeferredPopup();
        // A player who has put the popup away would otherwise never learn that the backend is back.
        const bool isIdle = engine::Flow::IsAt("HomePage") && engine::Popup::Open().empty();
        if (isIdle && isConnected_ && IsBackendOffline() && engine::Time::Unscaled() >= nextQuietTry_)
            TryBackend();
    }
}

void ConnectionStatusChecker::CheckInternetConnection() {
    const bool isOnline = engine::Device::IsReachable();
    if (std::exchange(isConnected_, isOnline) != isOnline)
        EventSystem::Raise(&IConnectionStatus::ConnectionStatusInternet, isOnline);
}

bool ConnectionStatusChecker::IsPopupVisible() const {
    return uiPopup_ && uiPopup_->IsOpen();
}

void ConnectionStatusChecker::InterstitialOpened() {
    CLog::Log("Ads", "Opening Interstitial Ad, disabling connection status checker...");
    isEnabled_ = false;
}

void ConnectionStatusChecker::InterstitialClosed() {
    CLog::Log("Ads", "Closing Interstitial Ad, enabling connection status checker...");
    isEnabled_ = true;
}

void ConnectionStatusChecker::ShowPopup(bool isOnline) {
    if (!isEnabled_)
        return CLog::Log("Ads", "Connection Status Check is disabled, Popup will not be displayed!");
    // An online table waits for the channel with a popup of its own, and takes the match up again without a reload.
    if (BraincloudManager::IsOnlineMatchOpen()) {
        deferred_ = isOnline;
        return;
    }
    if (std::exchange(isConnectedPopup_, isOnline) == isOnline && IsPopupVisible())
        return;
    if (uiPopup_)
        uiPopup_->Hide();
    if (IBackendPopups* backendPopups = IBackendPopups::Current())
        backendPopups->HideWaiter();
    nextQuietTry_ = engine::Time::Unscaled() + kRetrySeconds;
    if (isOnline)
        ShowOnlinePopup();
    else if (unreadableDatabase.empty())
        ShowOfflinePopup();
    else
        ShowDatabasePopup();
}

/// Once the table is left, the player hears what became of the connection meanwhile, unless nothing changed.
void ConnectionStatusChecker::ShowDeferredPopup() {
    const bool isOnline = *std::exchange(deferred_, std::nullopt);
    if (isOnline != isConnectedPopup_ || (!isOnline && !IsPopupVisible()))
        ShowPopup(isOnline);
}

void ConnectionStatusChecker::ShowOnlinePopup() {
    uiPopup_ = PopupManager::Instance().Show("ConnectionStatusOnline", engine::Action(GameReloader::ResetGame));
    // The reload would cost the match and its stake, so the player may finish it first.
    if (uiPopup_ && GlobalsManager::Settings().isUserPlaying) {
        uiPopup_->Root().Set("cancelIndex", kNoButton);
        uiPopup_->Root().Set("closable", true);
    }
}

void ConnectionStatusChecker::ShowOfflinePopup() {
    const engine::Action retry = Guard([this] { Retry(); });
    // The backend is there, so trying again is asking it for the account again, as a start does.
    if (GlobalsManager::Settings().AuthType.empty() && accountsRefused) {
        uiPopup_ =
            PopupManager::Instance().Show("ConnectionStatusTooManyAccounts", engine::Action(GameReloader::ResetGame));
        return;
    }
    if (GlobalsManager::Settings().AuthType.empty()) {
        uiPopup_ = PopupManager::Instance().Show("ConnectionStatusOfflineNoAccount", retry);
        return;
    }
    uiPopup_ = PopupManager::Instance().Show("ConnectionStatusOffline", {nullptr, retry});
    if (uiPopup_)
        uiPopup_->Root().Set("cancelIndex", kNoButton);
}

/// Trying again would not help. Without an account there is no offline game either, and so nothing to stay for.
void ConnectionStatusChecker::ShowDatabasePopup() {
    const auto [title, message] = DatabaseTexts(databaseProblem);
    const bool hasAccount = !GlobalsManager::Settings().AuthType.empty();
    const PopupData popup(PopupSystem::Type::Singlebutton, Lang::_L(title),
                          Lang::_L(message) + "\n\n" + engine::Markup::Escape(unreadableDatabase),
                          {Lang::_L(hasAccount ? "Popup_offline_Play_offline" : "CLOSE")});
    uiPopup_ =
        PopupManager::Instance().Show(popup, hasAccount ? PopupActions{} : PopupActions{engine::Application::Quit});
}

/// The player hears what they lost, and where the file that held it is, but plays on with what was read back.
void ConnectionStatusChecker::ShowDroppedChangesPopup() {
    const platform::DroppedChanges dropped = *std::exchange(droppedChanges, std::nullopt);
    const auto when = [](std::int64_t time) {
        const auto seconds = static_cast<std::time_t>(time);
        std::tm local{};
        localtime_r(&seconds, &local);
        std::array<char, 32> text{};
        std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
        return std::string(text.data());
    };
    const std::string since = when(dropped.since);
    const std::string until = when(dropped.until);
    std::string message = since == until
                              ? Lang::_L("Popup_DroppedChanges_MessageAt", {"[%at]", since})
                              : Lang::_L("Popup_DroppedChanges_Message", {"[%since]", since, "[%until]", until});
    message += "\n\n";
    message += dropped.keptAs.empty()
                   ? Lang::_L("Popup_DroppedChanges_Gone")
                   : Lang::_L("Popup_DroppedChanges_Kept") + "\n" + engine::Markup::Escape(dropped.keptAs);
    const PopupData popup(PopupSystem::Type::Singlebutton, Lang::_L("Popup_DroppedChanges_Title"), message,
                          {Lang::_L("CLOSE")});
    PopupManager::Instance().Show(popup, PopupActions{});
}

void ConnectionStatusChecker::Retry() {
    ShowOfflinePopup();
    if (uiPopup_) {
        PopupTimerLabel* timer = PopupTimerLabel::Of(*uiPopup_);
        if (!timer)
            timer = &uiPopup_->Object().Add<PopupTimerLabel>(uiPopup_->Find<engine::Button>("confirm"),
                                                             uiPopup_->Find<engine::Label>("message"));
        timer->StartTimer(kRetrySeconds, "Popup_offline_Trying_to_reconnect", "Popup_offline_Not_back_online", "Retry");
    }
    TryBackend();
}

void ConnectionStatusChecker::TryBackend() {
    if (std::exchange(isTrying_, true))
        return;
    // The one call that needs no login.
    platform::Cloud().FetchRemoteConfig(Guard([this](const platform::CloudReply& reply) {
        isTrying_ = false;
        nextQuietTry_ = engine::Time::Unscaled() + kRetrySeconds;
        if (reply.Ok())
            ShowPopup(true);
    }));
}
