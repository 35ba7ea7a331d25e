#include "backend/braincloud/realtime/BraincloudManager.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/contract/BackendManager.h"
#include "backend/contract/links/PopupLinks.h"
#include "backend/requests/BCGSInstance.h"
#include "cardtable/match/MatchHost.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/Constants.h"
#include "engine/system/Device.h"
#include "engine/views/Popup.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// After a failed opening the channel is tried again after this, twice as long after each further failure, up to
/// the longest pause, so that a restarted server is found within seconds without being flooded meanwhile.
constexpr float kRetrySeconds = 1;
constexpr float kLongestRetrySeconds = 8;
constexpr int kDoublings = 3;
constexpr const char* kStopWaiting = "StopWaiting";
/// While an online match is open, the end of the wait is put off by this much at a time: the server keeps the match
/// through any outage, and the player leaves it only by choice.
constexpr float kMatchWaitSeconds = 2;

void Log(const std::string& message) {
    CLog::Log("Braincloud", message);
}

/// The next frame then finds the channel closed, and opens it.
void RetryEnableRTT() {
    BraincloudManager::isRTTStarted = true;
}

void DelayEnableRTT(engine::Owner& opening, float seconds) {
    opening.InvokeUnscaled("RetryEnableRTT", seconds, RetryEnableRTT);
}

} // namespace

void BraincloudManager::Init() {
    backend_ = std::make_shared<BraincloudService>();
    EndSession();

    BCGSInstance& client = BCGSInstance::Instance();
    client.BrainCloudAvailable.Connect(*this, [this](bool available) {
        Log("BCGSUI: BrainCloud Client Connected: " + FlagText(available));
        Done(0, "");
    });
    client.BrainCloudAuthenticated.Connect(*this, [this](const std::string& playerId) { OnAuthenticated(playerId); });
    if (client.Available())
        Done(0, "Restart");
}

bool BraincloudManager::IsOnlineMatchOpen() {
    return GlobalsManager::Settings().isUserPlaying && !HandleNetwork::SINGLE_PLAYER;
}

void BraincloudManager::Update() {
    WatchSession();
    WatchChannel();
    // A player who chose to stay at the table after asking to leave it is told again that it waits for the server.
    if (outage_ == Outage::Waiting && !isWaiterShown_ && IsOnlineMatchOpen() && engine::Popup::Open().empty())
        showWaitPopup();
}

void BraincloudManager::OnDestroy() {
    hideWaitPoup();
}

void BraincloudManager::EndSession() {
    isBCStarted = false;
    isRTTStarted = false;
    if (BraincloudManager* manager = Current()) {
        manager->opening_.reset();
        manager->ForgetOutage();
    }
}

void BraincloudManager::RestartConnection() {
    if (!platform::HasCloud())
        return;
    platform::Cloud().RealTime().Disable();
    setupRTT();
}

void BraincloudManager::OnAuthenticated(const std::string& playerId) {
    Log("BCGSUI: BrainCloud Client Authenticated for Player: " + playerId);
    isBCStarted = true;
    setupRTT();
}

void BraincloudManager::WatchSession() {
    if (!isBCStarted)
        return;
    const BCGSInstance& client = BCGSInstance::Instance();
    if (client.Authenticated())
        return;
    Log("Connessione con BC persa. Auth: False Avail: " + FlagText(client.Available()));
    EndSession();
    EventSystem::Raise(&IConnectionStatus::ConnectionStatusBackend, false);
    EventSystem::Raise(&IConnectionStatus::ConnectionStatusInternet, true);
}

void BraincloudManager::WatchChannel() {
    if (!isRTTStarted || !platform::HasCloud() || platform::Cloud().RealTime().IsEnabled())
        return;
    Log("RTT Disabled, trying to re-enstablish connection...");
    if (outage_ == Outage::None) {
        outage_ = Outage::Waiting;
        showWaitPopup();
        InvokeUnscaled(kStopWaiting, Constants::TIMEOUT_RTT_POPUP, [this] { StopWaiting(); });
    }
    setupRTT();
}

/// The retries go on, but the player is no longer held up by them, unless they are at an online table: the match waits
/// for the server however long it is away, and goes on from where the server has it once the channel is back.
void BraincloudManager::StopWaiting() {
    if (IsOnlineMatchOpen()) {
        InvokeUnscaled(kStopWaiting, kMatchWaitSeconds, [this] { StopWaiting(); });
        return;
    }
    hideWaitPoup();
    // A device without a network has had its popup already.
    if (BackendManager::Current() && engine::Device::IsReachable()) {
        outage_ = Outage::Announced;
        BackendManager::Current()->SetOnline(false);
    }
}

void BraincloudManager::ForgetOutage() {
    outage_ = Outage::None;
    CancelInvoke(kStopWaiting);
    hideWaitPoup();
}

void BraincloudManager::setupRTT() {
    isRTTStarted = false;
    opening_ = std::make_unique<engine::Owner>();
    setupRTTCallback();
    platform::Cloud().RealTime().Enable(opening_->Guard([this](const platform::CloudReply& reply) {
        if (reply.Ok())
            OnChannelOpened(reply.text);
        else
            OnChannelRefused(reply);
    }));
}

void BraincloudManager::OnChannelOpened(const std::string& replyText) {
    const BCGSData channel = BCGSData(replyText).GetObject("data").value_or(BCGSData());
    userContextId = channel.GetString("cxId");
    isRTTStarted = true;
    failedOpenings_ = 0;
    if (outage_ == Outage::Announced && BackendManager::Current())
        BackendManager::Current()->SetOnline(true);
    ForgetOutage();
    Log(fmt::format("[EnableRTT Success] heartbeat seconds {}", channel.GetInt("heartbeatSeconds").value_or(0)));
}

void BraincloudManager::OnChannelRefused(const platform::CloudReply& reply) {
    Log(fmt::format("[EnableRTT Failed] {}  {}  {}", reply.status, reply.reasonCode, reply.text));
    if (reply.reasonCode == platform::reason::kLoginLost)
        return;
    const float pause = std::min(kLongestRetrySeconds, kRetrySeconds * static_cast<float>(1 << failedOpenings_));
    failedOpenings_ = std::min(failedOpenings_ + 1, kDoublings);
    DelayEnableRTT(*opening_, pause);
}

void BraincloudManager::showWaitPopup() {
    hideWaitPoup();
    const IConnectionWatch* watch = IConnectionWatch::Current();
    IBackendPopups* popups = IBackendPopups::Current();
    if (!popups || (watch && watch->IsPopupVisible()))
        return;
    if (IsOnlineMatchOpen()) {
        // No countdown: nothing happens when it would end. The player may still leave, which loses the match.
        popups->ShowMatchWaiter(Lang::_L("Network_Error_Backend_Disconnected_Title"),
                                Lang::_L("Network_Error_Match_Kept_Body"), Lang::_L("Network_Error_Leave_Match"),
                                [this] {
                                    isWaiterShown_ = false;
                                    if (MatchHost* host = MatchHost::Current())
                                        host->AskToLeave();
                                });
    } else {
        popups->ShowWaiter(Lang::_L("Network_Error_Backend_Disconnected_Title"),
                           Lang::_L("Network_Error_Backend_Disconnected_Body"),
                           static_cast<int>(Constants::TIMEOUT_RTT_POPUP));
    }
    isWaiterShown_ = true;
}

void BraincloudManager::hideWaitPoup() {
    IBackendPopups* popups = IBackendPopups::Current();
    if (std::exchange(isWaiterShown_, false) && popups)
        popups->HideWaiter();
}
