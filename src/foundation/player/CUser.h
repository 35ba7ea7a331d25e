#pragma once

#include <map>
#include <memory>
#include <string>

struct AccountDetailsData;

/// What the run knows of the signed-in account beyond `UserSettings`.
struct CUser {
    /// The account details last loaded; null until an online login has loaded them.
    static inline std::shared_ptr<AccountDetailsData> accountData;

    /// From the player's Facebook profile.
    static inline std::string USER_GENDER;
    static inline std::string USER_AGE;
    static inline std::string USER_ID_FB;

    /// When the light wheel is next available, and the server's time, as of the last redeem.
    static inline int COUNTDOWN_WHEEL = 0;
    static inline int UTC_NOW_REF = 0;

    /// Takes over those of "gender", "age_range" and "id" that the profile holds.
    static void UpdateDataUserFacebook(const std::map<std::string, std::string>& profile) {
        for (const auto& [key, value] :
             {std::pair{"gender", &USER_GENDER}, {"age_range", &USER_AGE}, {"id", &USER_ID_FB}}) {
            if (profile.contains(key)) {
                *value = profile.at(key);
            }
        }
    }

    /// Takes back the removal of adverts that the backend forced for this account. A template only so that the record,
    /// which the backend layer defines, need not be complete here.
    template <class Account = AccountDetailsData>
    static void ResetUserOnLogout() {
        if (Account* account = accountData.get()) {
            account->NoAdsForceRemove = 0;
        }
    }

    /// Empties every value, as at the start of the process.
    static void ResetToDefaults() {
        accountData.reset();
        USER_GENDER.clear();
        USER_AGE.clear();
        USER_ID_FB.clear();
        COUNTDOWN_WHEEL = 0;
        UTC_NOW_REF = 0;
    }
};
