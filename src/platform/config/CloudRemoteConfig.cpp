/*
 * Holds the values of the last usable answer in memory and the answer's text in a file for each
 * environment. Setting the environment loads that file, a fetch replaces both, and lookups read
 * memory alone.
 */
#include "platform/config/CloudRemoteConfig.h"

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "platform/cloud/CloudClient.h"

#include <nlohmann/json.hpp>

namespace platform {

void CloudRemoteConfig::SetEnvironment(std::string environmentId) {
    cacheFile_ = "remote-config-" + engine::Text::UrlEncode(environmentId) + ".json";
    // Without this, an environment that has no cache yet would go on with the values of the one
    // before.
    values_.reset();
    Adopt(engine::Files::Read(engine::Files::InData(cacheFile_)).value_or(""));
}

void CloudRemoteConfig::Fetch(std::function<void(ConfigOrigin)> onFetched) {
    const auto onReply = [this, onFetched](const CloudReply& reply) {
        if (!reply.Ok() || !Adopt(reply.text))
            return onFetched(OriginWithoutFetch());
        // Written only once the answer has been adopted, so an unusable one never replaces a good
        // cache.
        engine::Files::Write(engine::Files::InData(cacheFile_), reply.text);
        onFetched(ConfigOrigin::Remote);
    };
    Answer([this, onReply] { Cloud().FetchRemoteConfig(Guard(onReply)); },
           [this, onFetched] { onFetched(OriginWithoutFetch()); });
}

std::optional<std::string> CloudRemoteConfig::Find(std::string_view key) const {
    if (!values_)
        return std::nullopt;
    const auto found = values_->find(key);
    return found == values_->end() ? std::nullopt : std::optional(found->second);
}

bool CloudRemoteConfig::Adopt(const std::string& answer) {
    const auto json = nlohmann::ordered_json::parse(answer, nullptr, false);
    const auto data = json.find("data");
    if (data == json.end() || !data->is_object())
        return false;
    values_.emplace();
    // A text "on" is stored without its quotes, while the number 5 becomes "5".
    for (const auto& entry : data->items())
        (*values_)[entry.key()] = entry.value().is_string() ? entry.value().get<std::string>() : entry.value().dump();
    return true;
}

} // namespace platform
