#pragma once

#include "backend/requests/json/BCGSData.h"
#include "platform/cloud/CloudReply.h"

/// What the multiplayer manager's source files share.
namespace protocol {

inline constexpr const char* kLobbyType = "1v1";
inline constexpr const char* kOwnerTeam = "tm_1";
inline constexpr const char* kGuestTeam = "tm_2";
inline constexpr const char* kMatchNode = "GameSingle";

// Another player may have put anything into a record: a field of the wrong kind reads as a missing one.

std::string TextOf(const BCGSData& record, std::string_view key);
std::optional<int> NumberOf(const BCGSData& record, std::string_view key);
BCGSData ObjectOf(const BCGSData& record, std::string_view key);

std::string Json(BCGSDictionary fields);
const std::string& MyId();

void Log(std::string_view message);
/// The status, the reason code and the text.
std::string Describe(const platform::CloudReply& failure);
/// A callback that only logs the reply, after one heading or the other.
platform::CloudCallback Logging(std::string success, std::string failure);

} // namespace protocol
