/*
 * Builds picture request paths and picks lists, texts and a random friend out of JSON replies.
 * Replies that arrive as text are parsed without exceptions, and the lookups go through two
 * helpers that check both presence and type. Malformed text, a missing member and a member of the
 * wrong type therefore all end in the same empty result, and callers cannot tell them apart.
 */
#include "foundation/legacy/SocialUtil.h"

#include "engine/core/Random.h"
#include "foundation/player/LinkContainer.h"
#include "foundation/text/Lang.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Only a JSON string counts: an id sent as a number is treated like a missing one.
std::optional<std::string> TextAt(const Json& root, const char* path) {
    const Json::json_pointer pointer(path);
    // The presence check has to come first, because indexing a const value requires the member to
    // exist.
    const bool isText = root.contains(pointer) && root[pointer].is_string();
    return isText ? std::optional(root[pointer].get<std::string>()) : std::nullopt;
}

Json ListAt(std::string_view reply, const char* path) {
    // With exceptions turned off, malformed text gives a discarded value in which no pointer is
    // found, so the result is an empty array.
    const Json root = Json::parse(reply, nullptr, false);
    const Json::json_pointer pointer(path);
    return root.contains(pointer) && root[pointer].is_array() ? root[pointer] : Json::array();
}

// Each parameter brings its own "&", so any of them can be left out. With id "42" and only a width
// of 200, GetPictureURL gives "/42/picture?g&width=200&redirect=false".
template <class T>
std::string Parameter(const char* name, const std::optional<T>& value) {
    return value ? fmt::format("&{}={}", name, *value) : "";
}

} // namespace

std::string Util::GetPictureURL(std::string_view socialId, std::optional<int> width, std::optional<int> height,
                                std::optional<std::string_view> type) {
    return fmt::format("/{}/picture?g{}{}{}&redirect=false", socialId, Parameter("width", width),
                       Parameter("height", height), Parameter("type", type));
}

std::string Util::GetPictureURL_FriendsInvited(const Json& invitedFriend) {
    return TextAt(invitedFriend, "/picture/data/url").value_or("");
}

std::map<std::string, std::string> Util::RandomFriend(const Json& friends) {
    if (!friends.is_array() || friends.empty()) {
        return {};
    }
    const int index = engine::Random::Range(0, static_cast<int>(friends.size()) - 1);
    const Json& drawn = friends[static_cast<std::size_t>(index)];
    // A friend without one of these members still gets both keys, with empty text for the missing
    // one. An empty map therefore means that there was no one to draw from.
    return {{"id", TextAt(drawn, "/id").value_or("")}, {"first_name", TextAt(drawn, "/first_name").value_or("")}};
}

Json Util::DeserializeScores(std::string_view reply) {
    return ListAt(reply, "/data");
}

Json Util::DeserializeJSONFriends(std::string_view reply) {
    return ListAt(reply, "/friends/data");
}

Json Util::DeserializeJSONFriendsInvitable(std::string_view reply) {
    return ListAt(reply, "/invitable_friends/data");
}

std::optional<std::string> Util::DeserializePictureURLString(std::string_view reply) {
    return DeserializePictureURLObject(Json::parse(reply, nullptr, false));
}

std::optional<std::string> Util::DeserializePictureURLObject(const Json& reply) {
    return TextAt(reply, "/data/url");
}

std::string Util::GetUrlImageShare() {
    const std::string language = Lang::LanguagePrefix();
    if (language == "it") {
        return LinkContainer::URL_IMAGE_SHARE_IT();
    }
    if (language == "es") {
        return LinkContainer::URL_IMAGE_SHARE_ES();
    }
    return language == "en" ? LinkContainer::URL_IMAGE_SHARE_EN() : "";
}
