/*
 * Builds the records that go out with a login. The device, Facebook and Apple builders each start
 * a request record with their own "@class" and identity fields, then pass it through Finish, which
 * adds the device fields and nests the script data. Account stands apart: it returns a small
 * dictionary of its own and skips Finish. Nothing is kept between calls, so the device values and
 * the pending deep link are read afresh for each record.
 */
#include "backend/braincloud/login/LoginRecords.h"

#include "backend/braincloud/ScriptCalls.h"
#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "foundation/text/Lang.h"
#include "foundation/util/OVUtils.h"

namespace LoginRecords {
namespace {

std::string SystemDescription() {
    return engine::Text::Lower(engine::Device::OperatingSystem());
}

BCGSDictionary ScriptData(AUTH_TYPE type, const std::string& deviceId) {
    const bool isDevice = type == AUTH_TYPE::DE;
    // Without a link source the field is still sent, as an empty string.
    const IDeepLinks* links = IDeepLinks::Current();
    return {{"deepLink", links ? links->GetPendingLink() : ""},
            {"deviceID", deviceId},
            {"deviceModel", engine::Device::Model()},
            {"deviceName", engine::Device::Name()},
            {"deviceType", DeviceTypeName()},
            {"lang", isDevice ? Lang::LanguagePrefix() : "IT"},
            {"operatingSystem", isDevice ? OVUtils::GetDeviceOS() : SystemDescription()},
            {"platf", OVUtils::GetPlatform()},
            {"authType", ToString(type)},
            {"segments", Segments()}};
}

/// Adds the fields with which every record ends.
BCGSData Finish(BCGSRequestData record, AUTH_TYPE type) {
    const bool isApple = type == AUTH_TYPE::AP;
    // Apple logins take the engine's unique id, the others the one from OVUtils. The chosen id
    // goes into both the record and its script data, so the two agree.
    const std::string deviceId = isApple ? engine::Device::UniqueId() : OVUtils::CheckDeviceIdBraincloud();
    record.AddString("deviceId", deviceId)
        .AddString("deviceOS", OVUtils::GetDeviceOS())
        .AddString("deviceType", DeviceTypeName())
        .AddString("operatingSystem", SystemDescription());
    // An empty legacy id leaves the field out altogether instead of sending a blank.
    if (const std::string legacyId = OVUtils::GetLegacyPlayerId(); !isApple && !legacyId.empty())
        record.AddString("gsPlayerId", legacyId);
    return record.Add("scriptData", ScriptData(type, deviceId));
}

} // namespace

BCGSData Device() {
    return Finish(BCGSRequestData().AddString("@class", ".DeviceAuthenticationRequest"), AUTH_TYPE::DE);
}

BCGSData Facebook(const std::string& userId, const SignInProfile& profile) {
    BCGSRequestData record;
    record.AddString("@class", ".FacebookConnectRequest");
    // An empty profile leaves only fb_id to identify the player. With first_name "Ann" and no
    // last_name, the name sent is "Ann NA".
    if (!profile.empty()) {
        record.AddString("name", Field(profile, "first_name") + " " + Field(profile, "last_name", "NA"))
            .AddString("token_for_business", Field(profile, "token_for_business"))
            .AddString("email", Field(profile, "email", "NA"));
    }
    return Finish(record.AddString("fb_id", userId), AUTH_TYPE::FB);
}

BCGSData Apple(const SignInProfile& profile) {
    BCGSRequestData record;
    record.AddString("@class", ".AppleConnectRequest")
        .AddString("token", Field(profile, "token"))
        .AddString("email", Field(profile, "email"))
        .AddString("name", Field(profile, "name"))
        .AddString("apple_id", Field(profile, "id", "NA"));
    return Finish(record, AUTH_TYPE::AP);
}

BCGSData Account(AUTH_TYPE type) {
    const std::string uniqueId = engine::Device::UniqueId();
    // The engine's "n/a" counts as no id at all, and the OVUtils id takes its place.
    return BCGSData(BCGSDictionary{{"authType", ToString(type)},
                                   {"deviceID", uniqueId == "n/a" ? OVUtils::CheckDeviceIdBraincloud() : uniqueId},
                                   {"platf", OVUtils::GetPlatform()},
                                   {"segments", Segments()}});
}

// The fallback covers an absent key only: an email present as "" stays "" and does not become
// "NA".
std::string Field(const SignInProfile& profile, const std::string& name, const std::string& whenMissing) {
    const auto found = profile.find(name);
    return found == profile.end() ? whenMissing : found->second;
}

} // namespace LoginRecords
