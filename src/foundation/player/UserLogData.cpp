/*
 * Tracks which login is in use and converts that record to and from JSON. The connect methods
 * replace the whole object, which leaves exactly one login flag set.
 */
#include "foundation/player/UserLogData.h"

#include "foundation/data/JsonFields.h"
#include "foundation/log/CLog.h"

#include <nlohmann/json.hpp>

// Members that are not named in the new value return to their defaults, which clears the other
// flags and the Facebook id. A member added later is lost at each connection unless it is carried
// over here.
void UserLogData::ConnectDevice() {
    CLog::Log("Authentication", "Connecting Device...");
    *this = {.firstLogNewVersion = firstLogNewVersion, .isLoggedDevice = true};
}

// The id is copied into the new value before the old one is overwritten. It is not obtained here,
// so it has to be stored beforehand.
void UserLogData::ConnectFacebook() {
    CLog::Log("Authentication", "Connecting Facebook...");
    *this = {.firstLogNewVersion = firstLogNewVersion, .isLoggedFacebook = true, .idFacebook = idFacebook};
}

void UserLogData::ConnectApple() {
    CLog::Log("Authentication", "Connecting Apple...");
    *this = {.firstLogNewVersion = firstLogNewVersion, .isLoggedApple = true};
}

std::string UserLogData::ToJson() const {
    const nlohmann::ordered_json json{{"firstLogNewVersion", firstLogNewVersion},
                                      {"isLoggedDevice", isLoggedDevice},
                                      {"isLoggedFacebook", isLoggedFacebook},
                                      {"isLoggedApple", isLoggedApple},
                                      {"idFacebook", idFacebook}};
    return json.dump();
}

std::optional<UserLogData> UserLogData::FromJson(std::string_view json) {
    const auto fields = JsonFields::Parse(json);
    if (!fields) {
        return std::nullopt;
    }
    // The flags are read independently, so a record with two of them set loads with both.
    UserLogData data;
    fields->Read("firstLogNewVersion", data.firstLogNewVersion);
    fields->Read("isLoggedDevice", data.isLoggedDevice);
    fields->Read("isLoggedFacebook", data.isLoggedFacebook);
    fields->Read("isLoggedApple", data.isLoggedApple);
    fields->Read("idFacebook", data.idFacebook);
    return data;
}
