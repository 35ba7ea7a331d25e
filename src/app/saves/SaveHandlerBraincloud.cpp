/*
 * Carries the player's data between the backend account and the state in GlobalsManager. Load
 * copies an account into the globals and settings and then tells the listeners. The save methods
 * go the other way: they take no values but read the current choice from the globals, so whoever
 * raises a save request must change the globals first. Send passes the choice on to the backend
 * component.
 */
#include "app/saves/SaveHandlerBraincloud.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"

namespace {

/// An empty name selects the default.
void CopyChoices(const AccountDetailsData& account, UserGlobals& choices) {
    choices.SetCardsType(account.favouriteDeck);
    choices.SetPointsType(account.pointsType);
    choices.SetGameType(account.gameRules);
    choices.SetProfileAvatar(account.avatarName);
    choices.SetProfileFrame(account.frameName);
    choices.onlineChatEnabled = account.isOnlineChatEnabled;
}

// Unlike the choices, these values have no defaults to return to: Load skips them when there is no
// account.
void CopyProgress(const AccountDetailsData& account, UserGlobals& progress) {
    progress.SetTableData(account.tablesData);
    progress.maxBlockedOpponents = account.maxBlockedOpponents;
    progress.maxFavouriteOpponents = account.maxFavouriteOpponents;
    progress.PushWinWheelStep = account.PushWinWheelStep;
    progress.PushWinWheelCountdown = account.PushWinWheelCountdown;
    progress.PushWinWheelUtcNow = account.PushWinWheelUtcNow;
    progress.currentVersion = account.currentVersion;
    progress.lastVersion = account.lastVersion;
    progress.isVersionChanged = account.isVersionChanged;
}

void CopyProfile(const AccountDetailsData& account, UserSettings& player) {
    player.AuthType = account.authType;
    player.ProfileId = account.userId;
    // The account's one name fills both the user name and the display name.
    player.SetUserName(account.username);
    player.DisplayName = account.username;
    player.UserLevel = account.userLevel;
    player.UserExperience = account.userExperience;
    player.UserExperienceNextLevel = account.userExperienceNextLevel;
    player.UserExperienceCurrentLevel = account.userExperienceCurrentLevel;
    player.HasUserLeveledUp = account.hasUserLeveledUp;
    player.SetCurrency1(account.currency1);
    player.SetCurrency2(account.currency2);
    player.Statistics = account.statistics;
    player.email = account.email;
    player.has_rated_android = account.has_rated_android;
    player.has_rated_ios = account.has_rated_ios;
    player.referralRedeemed = account.referralRedeemed;
}

// Calls the given member function with the values followed by two nulls, so that function must
// take its values first and accept null for its last two parameters. Rules, for example, go out as
// SetGameRules(gameType, pointsType, nullptr, nullptr). Without the backend component nothing is
// sent.
template <class Update, class... Values>
void Send(Update update, const Values&... values) {
    if (auto* data = FindBackendComponent<BackendDataManipulator>())
        (data->*update)(values..., nullptr, nullptr);
}

} // namespace

void SaveHandlerBraincloud::Load(const std::shared_ptr<AccountDetailsData>& account, const engine::Action& onSuccess,
                                 const engine::Action& /*onFailure*/) {
    CLog::Log("Save System", "SaveSystem is loading, retrieving Player Data...");
    // A null account is stored too, so the rest of the app sees that there is none.
    CUser::accountData = account;
    CLog::Log("Save System", fmt::format("Remote Data Recovered: {}", account ? "True" : "False"));
    // Without an account the choices are taken from an empty record, while progress and profile
    // keep their present values. The conditional makes a temporary, which lives until the call
    // returns.
    CopyChoices(account ? *account : AccountDetailsData(), GlobalsManager::Globals());
    if (account) {
        CopyProgress(*account, GlobalsManager::Globals());
        CopyProfile(*account, GlobalsManager::Settings());
    }
    // Raised after the copying, so that listeners read the new state, and also when there was no
    // account.
    EventSystem::Raise(&IBackendDataLoaded::OnDataLoaded);
    CallIfSet(onSuccess);
}

// Sends the five groups in separate calls, so one may arrive without the others.
void SaveHandlerBraincloud::Save(const engine::Action& /*onSuccess*/, const engine::Action& /*onFailure*/) {
    SaveSettings();
    SaveDeck();
    SaveRules();
    SaveAvatar();
    SaveFrame();
}

void SaveHandlerBraincloud::SaveSettings() {
    Send(&BackendDataManipulator::SetChatSettings, GlobalsManager::Globals().onlineChatEnabled);
}

void SaveHandlerBraincloud::SaveDeck() {
    Send(&BackendDataManipulator::SetFavouriteDeck, GlobalsManager::Globals().GetCardsType());
}

// Rules and points type share one call, so a change to either sends both.
void SaveHandlerBraincloud::SaveRules() {
    const UserGlobals& choices = GlobalsManager::Globals();
    Send(&BackendDataManipulator::SetGameRules, choices.GetGameType(), choices.GetPointsType());
}

// Sends the avatar's server name, the same kind of name that ProfileInitialisationScreen puts into
// the globals.
void SaveHandlerBraincloud::SaveAvatar() {
    Send(&BackendDataManipulator::SetProfileAvatar, GlobalsManager::Globals().ProfilePictureServerName());
}

void SaveHandlerBraincloud::SaveFrame() {
    Send(&BackendDataManipulator::SetProfileFrame, GlobalsManager::Globals().ProfileFrameServerName());
}
