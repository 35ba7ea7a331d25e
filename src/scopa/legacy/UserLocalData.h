#pragma once

#include <string>
#include <vector>

struct DecoupledCUserBase;

namespace scopa {

enum class AUTH_TYPE { PR, FB, DE, NA, PR_FB, OF, AP };

/// The older local profiles: one JSON object in the preferences for each user id.
struct UserLocalData {
    static constexpr const char* GUEST = "guest";
    static constexpr const char* KEY_IS_LOGGED = "Is_Logged";
    static constexpr const char* KEY_IS_LOGGED_FB = "Is_LoggedFB";
    static constexpr const char* KEY_LAST_USER = "LastUser";
    static constexpr const char* KEY_DECK = "deck";
    static constexpr const char* KEY_TABLE = "table";
    static constexpr const char* KEY_USERNAME = "username";
    static constexpr const char* KEY_RANDOM = "random";
    static constexpr const char* KEY_BUNDLE_NAME_TABLE = "bundleNameTable";
    static constexpr const char* KEY_SOUNDS_ON = "sounds";
    static constexpr const char* KEY_LOCK_ROTATION = "lockRotation";
    static constexpr const char* KEY_USER_CHAT_ENABLED = "userChatEnabled";
    static constexpr const char* KEY_IS_LOGGED_AP = "Is_LoggedAP";
    static constexpr const char* KEY_STATUS = "status";
    static constexpr const char* KEY_TYPE_USER = "typeUSer";
    static constexpr const char* KEY_COINS = "coins";
    static constexpr const char* KEY_ANIMATION_SPEED = "animationSpeed";
    static constexpr const char* KEY_COUNTER_POPUP_CHAT = "counterPopUpChat";
    static constexpr const char* KEY_LAST_DATE_POPUP_CHAT = "lastDatePopUpChat";
    static constexpr const char* KEY_ORIENTATION = "orientation";
    static constexpr const char* KEY_TYPE_GAME = "optionsMod";
    static constexpr const char* KEY_TYPE_POINTS = "optionsPoints";
    static constexpr const char* KEY_PREF_AI_LEVEL = "prefAiLev";
    static constexpr const char* KEY_LAST_3_MATCH_RESULT = "last3";
    static constexpr const char* KEY_START_HAND_PLAYER_SINGLE = "startHandPlayerSingle";
    static constexpr const char* KEY_AVATAR_PREMIUM_MALE = "AvatarPremiumMale";
    static constexpr const char* KEY_AVATAR_PREMIUM_FEMALE = "AvatarPremiumFemale";
    static constexpr const char* KEY_BACKGROUNDS_PREMIUM = "BackgroundsPremium";
    static constexpr const char* KEY_URL_BACKGROUNDPREMIUM_OFFILINE = "urlBackgroundPremium";
    static constexpr const char* KEY_LEGACY_USERID = "legacy.userid";
    static constexpr const char* KEY_BRAINCLOUD_DEVICEID = "braincloud.deviceid";
    static constexpr const char* KEY_MIGRATION_CONSENT = "migrationConsent";

    /// The names of `AUTH_TYPE` values.
    static constexpr const char* TYPE_FB = "FB";
    static constexpr const char* TYPE_PR = "PR";
    static constexpr const char* TYPE_DE = "DE";

    static void CreateGuestProfile();
    /// Takes up the guest's deck, table and name, or the defaults when that profile cannot be read.
    static void LoadGuestProfile();
    static void CreateProfile(const std::string& id);
    /// Loads the profile, or creates it. True when it is new.
    static bool CheckLocalProfile(const std::string& id);
    static void LoadPreferences(const std::string& id);
    static void DeserializePrefs(const std::string& json);

    /// "" for a field or a profile that does not exist.
    static std::string GetSingleField(const std::string& idUser, const std::string& idField);
    static std::vector<std::string> GetMultiplyFields(const std::string& idUser,
                                                      const std::vector<std::string>& idFields);
    /// Only in a profile that exists.
    static void SetSingleField(const std::string& idUser, const std::string& key, const std::string& value);
    static void SaveLocalProfile(const std::string& idUser, const std::string& localData);

    /// Each writes a JPEG into the data folder, named after the profile's random number. A failure is ignored.
    static void SaveAvatarImage(const std::string& idUser);
    static void SaveBackgroundImage(const std::string& idUser);

protected:
    // The same for either game's user record, which may be null.
    static void CreateGuest();
    static void LoadGuestInto(DecoupledCUserBase* user);
    static void CreateProfileOf(const DecoupledCUserBase* user, const std::string& id);
    static bool CheckProfileOf(const DecoupledCUserBase* user, const std::string& id);
    static void SaveAvatarOf(const DecoupledCUserBase* user, const std::string& idUser);
};

} // namespace scopa
