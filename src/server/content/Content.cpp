/*
 * Answers an app's requests for content out of the loaded configuration: addresses of files, lists
 * of entities and the notice of a new version. Both downloads go through AddressOf, which accepts
 * a name only when config.files has it as a key.
 */
#include "server/content/Content.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

Json AddressOf(const Config& config, const std::string& name) {
    RefuseUnless(config.files.contains(name), "UNKNOWN_FILE");
    return {{"url", std::string(kFilesRoute) + name}};
}

} // namespace

Json DownloadByCode(Request& request) {
    const auto found = request.config.downloads.find(request.data.Text("shortCode"));
    RefuseUnless(found != request.config.downloads.end(), "UNKNOWN_FILE");
    return AddressOf(request.config, found->second);
}

Json DownloadPicture(Request& request) {
    return AddressOf(request.config, request.data.Text("fileName") + ".png");
}

Json GlobalEntities(Request& request) {
    return {{"entityList", request.config.entities->value(request.data.Text("entityType"), Json::array())}};
}

Json CheckNewVersion(Request& request) {
    if (request.data.Count("version") >= request.config.latestVersion)
        return ScriptData({{"update", "false"}});
    const Json& texts = *request.config.updateTexts;
    // texts.at("en") is evaluated even when the asked language exists, so updateTexts needs "en"
    // in any case.
    Json scriptData = texts.value(request.data.TextOr("lang", "en"), texts.at("en"));
    scriptData["update"] = "true";
    return ScriptData(std::move(scriptData));
}

} // namespace server
