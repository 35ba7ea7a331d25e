/*
 * Keeps the profile's marks and login flags between the player's stored settings and the globals
 * that the login works with. `CreateGuestProfile` writes the settings and the marker that
 * `HasProfile` looks for, while the save and load methods copy the same three flags in opposite
 * directions.
 */
#include "app/login/UserLocalData.h"

#include "engine/io/Preferences.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"

namespace {

constexpr const char* kLastUserKey = "LastUser";

} // namespace

void UserLocalData::CreateGuestProfile() {
    CLog::Log("Creating Guest Profile...");
    UserSettings& player = GlobalsManager::Settings();
    player.LogData.isLoggedDevice = false;
    player.LogData.isLoggedFacebook = false;
    player.SettingsData.sfxEnabled = true;

    UserGlobals& choices = GlobalsManager::Globals();
    choices.onlineChatEnabled = UserGlobals::DEFAULT_ONLINECHATENABLED;
    choices.SetCardsType(UserGlobals::DEFAULT_CARDSTYPE);
    choices.SetPointsType(UserGlobals::DEFAULT_POINTSTYPE);
    choices.SetGameType(UserGlobals::DEFAULT_GAMETYPE);
    choices.SetProfileAvatar(UserGlobals::DEFAULT_AVATARNAME);
    choices.SetProfileFrame(UserGlobals::DEFAULT_FRAMENAME);
    // `HasProfile` asks only whether this key exists, not what it holds. It is written last, once
    // the defaults are in place.
    engine::Preferences::SetString(kLastUserKey, "guest");
}

bool UserLocalData::HasProfile() {
    return engine::Preferences::Has(kLastUserKey);
}

// Call it after changing a flag in `CGlobals`, or the next `LoadLoginState` overwrites the change
// with the old record.
void UserLocalData::SaveLoginState() {
    UserLogData& state = GlobalsManager::Settings().LogData;
    state.isLoggedDevice = CGlobals::LOGGED;
    state.isLoggedFacebook = CGlobals::LOGGEDFB;
    state.isLoggedApple = CGlobals::LOGGEDAPL;
}

void UserLocalData::LoadLoginState() {
    const UserLogData& state = GlobalsManager::Settings().LogData;
    CGlobals::LOGGED = state.isLoggedDevice;
    CGlobals::LOGGEDFB = state.isLoggedFacebook;
    CGlobals::LOGGEDAPL = state.isLoggedApple;
}
