/*
 * Splits an address at its last colon, so that a bracketed IPv6 host keeps its own colons, and
 * gives nothing for an empty host or a port that is not wholly a number up to 65535.
 */
#include "server/net/HttpServer.h"

#include <charconv>

namespace server {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + colon + 1, end, port);
    if (host.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return Endpoint{std::string(host), port};
}

} // namespace server
