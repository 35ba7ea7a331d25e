/*
 * Carries calls and downloads over HTTP and the event stream over a WebSocket. Calls and downloads
 * share one sending step that turns a response that is not Ok into nothing, body included, so the
 * caller cannot tell a refusal from a server that was not reached. The stream takes out the sync
 * marks before it passes texts on, and counts them to know whether a sync is still under way.
 */
#include "engine/io/Http.h"
#include "engine/io/WebSocket.h"
#include "platform/cloud/CloudTransport.h"

#include <chrono>

namespace platform {
namespace {

constexpr float kCallSeconds = 5;
constexpr auto kLongestSync = std::chrono::seconds(5);
// The server answers a sync request with this event, after everything it had queued for the stream before.
constexpr std::string_view kSyncRequest = "sync";
// Compared with the whole text, so the server must send exactly these characters. With another
// spacing or key order the mark would pass as an ordinary event, and the sync would last until its
// deadline.
constexpr std::string_view kSyncMark = R"({"service":"channel","operation":"SYNCED","data":{}})";

engine::HttpHeaders Authorization(const std::string& accessToken) {
    if (accessToken.empty())
        return {};
    return {{"Authorization", "Bearer " + accessToken}};
}

class SocketStream : public CloudTransport::Stream {
public:
    SocketStream(const std::string& url, const std::string& accessToken, CloudTransport::EventHandlers handlers) {
        socket_.received.Connect(socket_, [this, onEvent = std::move(handlers.onEvent)](const std::string& text) {
            if (text != kSyncMark)
                onEvent(text);
            else if (syncsOwed_ > 0)
                --syncsOwed_;
        });
        // Marks still owed cannot arrive once the socket has closed.
        socket_.closed.Connect(socket_, [this, onClosed = std::move(handlers.onClosed)](const std::string&) {
            syncsOwed_ = 0;
            onClosed();
        });
        // Opened last, so that both handlers are in place before anything can happen on the
        // socket.
        socket_.Open(url, Authorization(accessToken));
    }

    void Sync() override {
        if (!socket_.IsOpen())
            return;
        socket_.Send(kSyncRequest);
        ++syncsOwed_;
        // One deadline serves all the marks owed, and each request moves it on.
        syncDeadline_ = std::chrono::steady_clock::now() + kLongestSync;
    }

    bool IsSyncing() const override {
        // Passing the deadline does not clear the count. If one mark is late and another sync is
        // requested, two are owed; the late mark brings that to one, so the second sync still
        // waits for its own.
        return syncsOwed_ > 0 && socket_.IsOpen() && std::chrono::steady_clock::now() < syncDeadline_;
    }

private:
    engine::WebSocket socket_;
    int syncsOwed_ = 0;
    std::chrono::steady_clock::time_point syncDeadline_;
};

class HttpTransport : public CloudTransport {
public:
    explicit HttpTransport(std::string serverUrl) : url_(std::move(serverUrl)) {
        while (url_.ends_with('/'))
            url_.pop_back();
    }

    void Post(const std::string& accessToken, const std::string& call, AnswerHandler onAnswer) override {
        engine::HttpRequest request{
            .url = url_ + "/call", .method = "POST", .headers = Authorization(accessToken), .body = call};
        request.headers.emplace_back("Content-Type", "application/json");
        request.timeout = kCallSeconds;
        Send(std::move(request), std::move(onAnswer));
    }

    std::unique_ptr<Stream> OpenEvents(const std::string& accessToken, EventHandlers handlers) override {
        // "http" becomes "ws", and so "https" becomes "wss".
        const std::string url = (url_.starts_with("http") ? "ws" + url_.substr(4) : url_) + "/events";
        return std::make_unique<SocketStream>(url, accessToken, std::move(handlers));
    }

    void Download(const std::string& path, AnswerHandler onAnswer) override {
        Send({.url = url_ + path}, std::move(onAnswer));
    }

private:
    void Send(engine::HttpRequest request, AnswerHandler onAnswer) {
        engine::Http::Send(owner_, std::move(request),
                           [onAnswer = std::move(onAnswer)](const engine::HttpResponse& response) {
                               onAnswer(response.Ok() ? std::optional(response.body) : std::nullopt);
                           });
    }

    std::string url_;
    engine::Owner owner_;
};

} // namespace

std::unique_ptr<CloudTransport> MakeHttpTransport(std::string serverUrl) {
    return std::make_unique<HttpTransport>(std::move(serverUrl));
}

} // namespace platform
