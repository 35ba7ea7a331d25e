/*
 * Chooses a route by how the address begins: HTTP for the web, the cloud client for backend files.
 * Without a cloud, a backend file fails like an unknown address.
 */
#include "cardtable/loading/ContentFetch.h"

#include "engine/io/Http.h"
#include "platform/cloud/CloudClient.h"

namespace {

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

bool IsBackendFile(std::string_view address) {
    return address.starts_with("/files/");
}

} // namespace

void FetchContent(engine::Owner& owner, const std::string& address, ProgressCallback progress, FetchCallback done) {
    if (IsWebAddress(address)) {
        const engine::HttpRequest request{.url = address, .progress = std::move(progress)};
        engine::Http::Send(owner, request, [done = std::move(done)](const engine::HttpResponse& response) {
            done(response.Ok() ? std::optional(response.body) : std::nullopt);
        });
    } else if (IsBackendFile(address) && platform::HasCloud()) {
        // Download is not given the owner, so the guard ties the callback to it.
        platform::Cloud().Download(address, owner.Guard(std::move(done)));
    } else {
        // Failure is also reported later, so done does not run inside the caller's call.
        owner.InvokeUnscaled({}, 0, [done = std::move(done)] { done(std::nullopt); });
    }
}
