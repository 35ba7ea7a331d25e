/*
 * Takes the player from a login request to loaded data. A finished login starts the achievements,
 * the account details and the push registration one after the other, without making one depend on
 * another's reply. The account reply then decides whether the data is announced on the bus as
 * online or offline. The manager hears that announcement too and uses it as the cue to ask for the
 * coin tables. A missing backend, an unavailable service and an empty account all lead to the
 * offline announcement.
 */
#include "backend/braincloud/manager/BraincloudBackendManager.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/braincloud/data/OnlineClaims.h"
#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/events/RewardEvents.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/contract/links/MessageLinks.h"
#include "backend/contract/records/ConfigurationData.h"
#include "cardtable/loading/CResourceLoader.h"
#include "cardtable/tables/Constants.h"
#include "engine/io/Preferences.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

namespace {

/// Set once the push token has been registered.
constexpr const char* kPushRegistered = "FIREBASE_TOKEN";

void AnnounceOffline() {
    CLog::Log("Network", "User is offline! Loading offline data...");
    EventSystem::Raise(&IBackendLoginResponse::OnBackendLoginDataReceived, false);
}

// The order matters: the account is handed over for loading before the bus is told that the data
// is online and updated, and the wheel data is requested last.
void AnnounceAccount(const std::shared_ptr<AccountDetailsData>& account) {
    EventSystem::Raise(&IGeneralSaveRequest::Load, account);
    EventSystem::Raise(&IBackendLoginResponse::OnBackendLoginDataReceived, true);
    EventSystem::Raise(&IClientDataCallbacks::OnClientDataUpdated);
    EventSystem::Raise(&ILuckyWheelRequestCallbacks::OnDataRequest);
}

void LogLoading(const std::string& what, bool loaded) {
    CLog::Log("Game", loaded ? what + " Data loading complete!" : "Unable to load " + what + " Data!");
}

// Turns the backend's achievements into frame entries, in the order of the reply, and hands them
// over together with a way to load their pictures.
void AdoptFrames(const std::vector<BCGSData>& achievements) {
    std::vector<UserGlobals::FrameEntry> frames;
    for (const BCGSData& achievement : achievements) {
        frames.push_back({.achievementId = achievement.GetString("achievementId"),
                          .title = achievement.GetString("title"),
                          .description = achievement.GetString("description"),
                          .status = achievement.GetString("status"),
                          .imageUrl = achievement.GetString("imageUrl")});
    }
    GlobalsManager::Globals().SetFrames(
        frames, [](const std::string& name, const std::string& address, auto onSuccess, auto onFailure) {
            // The loader is looked up at each call and not captured, so it need not exist yet when
            // the frames are set. Without a loader neither callback is called.
            if (CResourceLoader* loader = CResourceLoader::Instance())
                loader->LoadSprite(name, address, std::move(onSuccess), std::move(onFailure));
        });
}

void RegisterPushToken(const std::string& token) {
    CLog::Log("Firebase", "Received a registration token");
    PushRegistrationRequest()
        .SetPushId(token)
        .SetDeviceOS("fcm")
        .SetScriptData(BCGSRequestData().Add("segments", Segments()))
        .Send([](const PushRegistrationResponse& reply) {
            CLog::Log("Firebase", reply.HasErrors() ? "Push registration FAIL" : "Push registration SUCCESS");
            // The flag is written only after a reply without errors. A failed registration leaves
            // it unset, so GetPushRegistrationToken asks for a token again after a later login.
            if (!reply.HasErrors())
                engine::Preferences::SetString(kPushRegistered, "true");
        });
}

} // namespace

void BraincloudBackendManager::OnBackendLoginRequested() {
    if (!Backend())
        return AnnounceOffline();
    Backend()->Find<BackendAuthenticator>()->Login(Guard([this](ResponseType result) { LoginComplete(result); }));
}

void BraincloudBackendManager::OnBackendDataRequest() {
    RetrievePlayerData();
}

// The flag is ignored on purpose of the flow: the coin tables are requested after an offline
// announcement as well, as long as a data component can be found.
void BraincloudBackendManager::OnBackendLoginDataReceived(bool /*isOnline*/) {
    SetCoinsRewardData();
}

// Only ServiceUnavailable stops here. Every other result goes on to the requests below, and an
// account that cannot be fetched is caught later by SetAccountDetails.
void BraincloudBackendManager::LoginComplete(ResponseType result) {
    if (result == ResponseType::ServiceUnavailable) {
        CLog::Log("Authentication", "Authentication Offline Complete, retrieving offline data...");
        return AnnounceOffline();
    }
    // A claim that an earlier run could not see answered goes first, so that the account read after it holds its pay.
    OnlineClaims::SendKept();
    CLog::Log("Game", "Retrieving game data...");
    RetrieveGameData();
    CLog::Log("Authentication", "Authentication Complete, retrieving player data...");
    RetrievePlayerData();
    GetPushRegistrationToken();
}

// Serves both the end of a login and a data request from the bus, so a refresh runs the whole
// account path again, announcements included, without a new login.
void BraincloudBackendManager::RetrievePlayerData() {
    CLog::Log("Braincloud", "Manager is retrieving Player Data...");
    auto* data = FindBackendComponent<BackendDataManipulator>();
    if (!data)
        return AnnounceOffline();
    data->GetAccountDetails(
        Guard([this](const std::shared_ptr<AccountDetailsData>& account) { SetAccountDetails(account); }));
}

// A null account means that the details could not be had, and it ends in the same offline
// announcement as a missing backend.
void BraincloudBackendManager::SetAccountDetails(const std::shared_ptr<AccountDetailsData>& account) {
    if (!account)
        return AnnounceOffline();
    CLog::Log("Network", "User is online! Loading online data...");
    IFacebookSignIn* facebook = IFacebookSignIn::Current();
    // For a Facebook player the announcement waits until the picture callback runs. The lambda
    // holds its own shared pointer, which keeps the account alive until then.
    if (facebook && GlobalsManager::Settings().LogData.isLoggedFacebook)
        facebook->LoadOwnPicture(Guard([account] { AnnounceAccount(account); }));
    else
        AnnounceAccount(account);
}

void BraincloudBackendManager::SetCoinsRewardData() {
    if (auto* data = FindBackendComponent<BackendDataManipulator>()) {
        // The tables pointer decides, not the result code: when it is null, Initialize is not
        // called and only the failure is logged.
        data->GetCoinsRewardConfiguration([](ResponseType, const std::shared_ptr<CoinsRewardData>& tables) {
            if (tables)
                ConfigTables::Initialize(tables->data);
            LogLoading("Tables", tables != nullptr);
        });
    }
}

void BraincloudBackendManager::SetExperienceRewardData() {
    if (auto* data = FindBackendComponent<BackendDataManipulator>()) {
        data->GetExperienceRewardConfiguration(
            [](ResponseType result, const auto&) { LogLoading("Experience Reward", result == ResponseType::Success); });
    }
}

void BraincloudBackendManager::RefreshAchievementsData() {
    if (auto* data = FindBackendComponent<BackendDataManipulator>()) {
        data->GetAchievementsList([](ResponseType, const std::shared_ptr<EventResponseData>& reply) {
            // A reply without "data" is searched as an empty record, and no reply at all gives no
            // list. A list that is present but empty still has a value, so it is adopted and
            // logged as loaded.
            const auto achievements =
                reply ? reply->data.GetObject("data").value_or(BCGSData()).GetBCGSDataList("achievements")
                      : std::nullopt;
            if (achievements)
                AdoptFrames(*achievements);
            LogLoading("Achievements", achievements.has_value());
        });
    }
}

void BraincloudBackendManager::GetPushRegistrationToken() {
    IPushMessaging* push = IPushMessaging::Current();
    // Has looks only for the presence of the key, whatever its value, so one successful
    // registration ends the requests for as long as the preference is kept.
    if (!push || !Constants::FIREBASE_READY || engine::Preferences::Has(kPushRegistered))
        return;
    push->SetMessageHandler([](const std::string& message) { CLog::Log("Firebase", "Message received: " + message); });
    push->RequestToken(Guard(&RegisterPushToken));
}
