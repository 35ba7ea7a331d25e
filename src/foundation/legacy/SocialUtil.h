#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Requests to a social network's graph, and its replies.
namespace Util {

std::string GetPictureURL(std::string_view socialId, std::optional<int> width = {}, std::optional<int> height = {},
                          std::optional<std::string_view> type = {});
/// The address of an invitable friend's picture, or the empty text.
std::string GetPictureURL_FriendsInvited(const nlohmann::ordered_json& invitedFriend);

/// The "id" and "first_name" of a random friend, never the last of several. Empty without friends.
std::map<std::string, std::string> RandomFriend(const nlohmann::ordered_json& friends);

/// Each gives its list out of the reply, or an empty list.
nlohmann::ordered_json DeserializeScores(std::string_view reply);
nlohmann::ordered_json DeserializeJSONFriends(std::string_view reply);
nlohmann::ordered_json DeserializeJSONFriendsInvitable(std::string_view reply);

std::optional<std::string> DeserializePictureURLString(std::string_view reply);
std::optional<std::string> DeserializePictureURLObject(const nlohmann::ordered_json& reply);

/// The address of the picture to share in the device's language; empty for a language without one.
std::string GetUrlImageShare();

} // namespace Util
