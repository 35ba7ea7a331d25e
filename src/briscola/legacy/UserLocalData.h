#pragma once

#include "scopa/legacy/UserLocalData.h"

namespace briscola {

using scopa::AUTH_TYPE;

/// The older local profiles, kept as Scopa keeps them but for Briscola's user record.
struct UserLocalData : scopa::UserLocalData {
    static constexpr const char* KEY_SHOW_POINTS = "showPoints";

    static void CreateGuestProfile();
    static void LoadGuestProfile();
    static void CreateProfile(const std::string& id);
    static bool CheckLocalProfile(const std::string& id);
    static void SaveAvatarImage(const std::string& idUser);
};

} // namespace briscola
