/*
 * Keeps downloaded pictures as files, so that a reminder can name a local path. Fetch asks the
 * backend for an address, then downloads from it and writes the file that a later Find returns.
 * Neither step reports back to the caller: failures are only logged, and Find goes on returning an
 * empty path.
 */
#include "services/notifications/NotificationIcons.h"

#include "backend/requests/Requests.h"
#include "cardtable/loading/ContentFetch.h"
#include "engine/io/Files.h"
#include "foundation/player/GlobalsManager.h"
#include "services/notifications/NotificationPlatform.h"

#include <fmt/format.h>

namespace {

constexpr const char* kRemoteFolder = "push_notification_icons";

// Reading and writing both go through here, so they agree on folder and extension. The name must
// be plain, as it is joined to the path unchecked.
std::filesystem::path PathOf(const std::string& name) {
    return engine::Files::InData("NotificationIcons") / (name + ".png");
}

void Download(const std::string& name, const std::string& address, engine::Owner& owner) {
    LogNotification("Preparing " + name + " download...");
    FetchContent(owner, address, {}, [name](const std::optional<std::string>& bytes) {
        const bool cached = bytes && engine::Files::Write(PathOf(name), *bytes);
        LogNotification(cached ? "Image downloaded!" : "Failed to download image: " + name);
    });
}

} // namespace

std::string NotificationIcons::Find(const std::string& name) {
    return engine::Files::Exists(PathOf(name)) ? PathOf(name).string() : "";
}

void NotificationIcons::Fetch(const std::string& name, engine::Owner& owner) {
    LogNotification("Fetching url of Icon " + name + "...");
    LogEventRequest()
        .SetEventKey("GET_DOWNLOADABLE")
        .SetEventAttribute("fileName", name)
        .SetEventAttribute("folderName", kRemoteFolder)
        .SetMaxResponseTimeInMillis(GlobalsManager::Settings().timeoutRequest)
        .SetDurable(true)
        .Send(owner.Guard([name, &owner](const LogEventResponse& reply) {
            if (reply.HasErrors())
                return LogNotification(
                    fmt::format("Unable to get url of Icon '{}' in folder '{}'", name, kRemoteFolder));
            LogNotification("Icon url recovered from Braincloud!");
            Download(name, reply.BaseData().GetString("url"), owner);
        }));
}
