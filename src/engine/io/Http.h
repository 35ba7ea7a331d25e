#pragma once

#include "engine/core/Owner.h"

#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Only http and https are fetched. Certificates are checked.
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    /// Real seconds without any progress before the request fails.
    float timeout = 15;
    std::size_t maxBytes = 16 << 20;
    /// Told the share received so far, from 0 to 1.
    std::function<void(float)> progress;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

namespace Http {

/// Calls back exactly once, on the main thread and never from within this call, unless `owner` is gone by then.
void Send(const Owner& owner, HttpRequest request, std::function<void(const HttpResponse&)> done);

/// The requests and WebSocket handshakes that are on their way.
int Pending();

} // namespace Http
} // namespace engine
