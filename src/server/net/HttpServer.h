#pragma once

#include "server/Server.h"

namespace server {

struct Endpoint {
    std::string host = "127.0.0.1";
    int port = 8450; ///< 0 means any free port.

    /// Reads "HOST:PORT", with an IPv6 address in brackets.
    static std::optional<Endpoint> Parse(std::string_view text);
};

/// The backend on a port: calls and files over HTTP, events over a WebSocket, all on the thread that calls `Run`.
class HttpServer {
public:
    /// Starts listening. Throws when the address cannot be had, and when `Server` does.
    HttpServer(Options options, const Endpoint& endpoint);
    ~HttpServer();

    /// "http://HOST:PORT", with the port that was really taken.
    std::string Url() const;
    /// Makes SIGINT and SIGTERM stop the server.
    void StopOnSignals();
    void Run();
    /// May be called from any thread.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace server
