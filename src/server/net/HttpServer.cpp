// Beast is slow to compile, so everything that needs it is in this one file.
#include "server/net/HttpServer.h"

#include "server/core/Dispatcher.h"
#include "server/core/Events.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <list>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;
using namespace std::chrono_literals;

// Bounds each HTTP read and write as well as the WebSocket handshake.
constexpr auto kIdleLimit = 60s;
constexpr auto kSweepPeriod = 2s;
constexpr auto kPauseAfterFailedAccept = 100ms;
/// Of the events that the channel's own player caused: a device that lets more wait is not reading them.
constexpr std::size_t kMaxUnsentOwnEventBytes = 4 << 20;
// A longer message fails the read, which ends the channel.
constexpr std::size_t kMaxIncomingMessageBytes = 1024;
constexpr std::string_view kSyncRequest = "sync";

Event SyncMark() {
    static const Event mark = MakeEvent("channel", "SYNCED", Json::object());
    return mark;
}

/// The server, flushed once for all the calls that are ready at the same time. The busier it is, the more of them
/// share a disk write.
class BatchedServer {
public:
    BatchedServer(asio::io_context& context, Options options) : context_(context), server_(std::move(options)) {}

    // The first use after a flush posts the next one, behind the handlers that are already queued.
    // If three calls are ready, the first posts it, the other two find the flag set, and one flush
    // covers all three. Take the server through here for each piece of work and do not keep the
    // reference for a later handler, or its changes would have no flush posted for them.
    Server& Use() {
        if (!std::exchange(flushPosted_, true)) {
            asio::post(context_, [this] {
                // Cleared before flushing, so that a use from then on posts a flush of its own.
                flushPosted_ = false;
                server_.Flush();
            });
        }
        return server_;
    }

private:
    asio::io_context& context_;
    Server server_;
    bool flushPosted_ = false;
};

// An absent header or another scheme gives an empty token; the scheme's case and single space must
// match exactly.
std::string BearerToken(const HttpRequest& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header(request[http::field::authorization]);
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

// One player's event channel over a WebSocket. Each pending operation holds a shared pointer to
// the connection, so it must be owned by one before Start is called. Start leads to Open, which
// begins a chain of reads that lasts as long as the channel; writes form a second chain, which
// runs only while events are queued.
class EventConnection : public EventSink, public std::enable_shared_from_this<EventConnection> {
public:
    EventConnection(BatchedServer& server, Tcp::socket socket) : server_(server), socket_(std::move(socket)) {}

    void Start(const HttpRequest& request) {
        // Beast pings a quiet client and, if nothing at all comes back within the heartbeat, fails
        // the pending read, so a device that vanished without closing is noticed too.
        socket_.set_option(websocket::stream_base::timeout{
            .handshake_timeout = kIdleLimit, .idle_timeout = Server::kHeartbeat, .keep_alive_pings = true});
        socket_.read_message_max(kMaxIncomingMessageBytes);
        socket_.auto_fragment(false);
        socket_.async_accept(request,
                             [self = shared_from_this(), token = BearerToken(request)](beast::error_code error) {
                                 if (!error)
                                     self->Open(token);
                             });
    }

    void Send(std::shared_ptr<const std::string> event) override {
        // The connection is closed rather than the event dropped, so a client that stays connected
        // has no gap among its own events.
        if (unsentOwnBytes_ + event->size() > kMaxUnsentOwnEventBytes)
            return Close();
        Queue(std::move(event), false);
    }

    // No limit is applied here: these bytes are only counted, and UnsentFromOthers lets the caller
    // decide.
    void SendFromOthers(std::shared_ptr<const std::string> event) override { Queue(std::move(event), true); }

    std::size_t UnsentFromOthers() const override { return unsentFromOthersBytes_; }

    /// Fails the pending read, which then tells the server.
    void Close() override {
        beast::error_code ignored;
        // Closes the TCP socket beneath the WebSocket, without a closing handshake that an
        // unresponsive client could hold up.
        socket_.next_layer().close(ignored);
    }

private:
    void Open(const std::string& token) {
        // There may be no channel even though OpenEvents found the login a moment ago. No read is
        // started then, and this handler's hold on the connection ends.
        channel_ = server_.Use().OpenChannel(token, shared_from_this());
        if (channel_)
            Read();
    }

    /// Reading answers the client's pings and notices that it has gone. The only message a client may send is a
    /// sync request, answered behind every event already on its way to it; anything else is ignored.
    void Read() {
        socket_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // The text is taken before the buffer is cleared, and the buffer must be cleared
            // before the next read, which would append to it.
            const bool isSync = !error && beast::buffers_to_string(self->incoming_.data()) == kSyncRequest;
            self->incoming_.clear();
            if (isSync)
                self->Send(SyncMark());
            if (!error)
                return self->Read();
            self->Close();
            // Only one read is pending at a time and none follows a failed one, so the channel is
            // closed once. It is set here, since Open starts reading only after getting it.
            self->server_.Use().CloseChannel(*self->channel_, *self);
        });
    }

    struct Unsent {
        std::shared_ptr<const std::string> event;
        bool fromOthers = false;
    };

    // The size is counted before the event is moved into the queue.
    void Queue(std::shared_ptr<const std::string> event, bool fromOthers) {
        (fromOthers ? unsentFromOthersBytes_ : unsentOwnBytes_) += event->size();
        unsent_.push_back({std::move(event), fromOthers});
        // A length of one means that no write was under way; otherwise the running chain reaches
        // the new event by itself. A WebSocket stream allows only one write at a time.
        if (unsent_.size() == 1)
            WriteNext();
    }

    // The event stays at the front of the queue until it is written, because the buffer only
    // points into its text. After a failed write it is left there, so the queue never again grows
    // from empty to one and no further write starts.
    void WriteNext() {
        socket_.async_write(
            asio::buffer(*unsent_.front().event), [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (error)
                    return self->Close();
                // A reference into the queue, so the count must be lowered before the pop.
                const Unsent& sent = self->unsent_.front();
                (sent.fromOthers ? self->unsentFromOthersBytes_ : self->unsentOwnBytes_) -= sent.event->size();
                self->unsent_.pop_front();
                if (!self->unsent_.empty())
                    self->WriteNext();
            });
    }

    BatchedServer& server_;
    websocket::stream<Tcp::socket, false> socket_;
    beast::flat_buffer incoming_;
    std::optional<Server::ChannelId> channel_;
    // While this is not empty, its front is the event being written. The two counters below are
    // the sums of its sizes, split by fromOthers.
    std::list<Unsent> unsent_;
    std::size_t unsentOwnBytes_ = 0;
    std::size_t unsentFromOthersBytes_ = 0;
};

/// Where a call comes from, as the budget of new accounts counts it: an IPv4 address, or the network (the first 64
/// bits) of an IPv6 one, since one device may hold a whole such network. Behind a reverse proxy on this machine, the
/// address that the proxy names in the configured header, the last one that it added.
std::string AddressOf(const Tcp::socket& socket, const HttpRequest& request, const std::string& header) {
    // A socket that listens on both families gives an IPv4 caller, a proxy on 127.0.0.1 too, in the IPv6 form.
    const auto unmapped = [](const asio::ip::address& address) {
        return address.is_v6() && address.to_v6().is_v4_mapped()
                   ? asio::ip::address(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()))
                   : address;
    };
    beast::error_code error;
    asio::ip::address address = unmapped(socket.remote_endpoint(error).address());
    // The caller may already have gone, which leaves no address to read.
    if (error)
        return "unknown";
    // The header counts only when the connection itself comes from this machine, so a caller from
    // elsewhere cannot name its own address through it.
    if (!header.empty() && address.is_loopback() && request.count(header) != 0) {
        // A proxy may add its own line after those that the client wrote, rather than join them into one.
        std::string named;
        for (auto [field, fields] = request.equal_range(header); field != fields; ++field)
            named = std::string(field->value());
        // The part after the last comma: "a, b " gives " b ", and the trimming below leaves "b". A
        // value without a comma is taken whole.
        const std::string last = named.substr(named.rfind(',') == std::string::npos ? 0 : named.rfind(',') + 1);
        const auto first = last.find_first_not_of(" \t");
        const auto end = last.find_last_not_of(" \t");
        const asio::ip::address forwarded =
            asio::ip::make_address(first == std::string::npos ? "" : last.substr(first, end + 1 - first), error);
        // An empty or unreadable name leaves the proxy's own address in place.
        if (!error)
            address = unmapped(forwarded);
    }
    if (address.is_v4())
        return address.to_string();
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    // Clears the last 8 of the 16 bytes, so all the addresses of one network give the same text.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

// One HTTP connection, which handles a request at a time: Read, OnRead, Route, an answer through
// Write, then Read again if the connection is kept alive. The pending operation or the server's
// answer callback holds the shared pointer; when neither is left, the connection is destroyed and
// its socket closes.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(BatchedServer& server, Tcp::socket socket) : server_(server), stream_(std::move(socket)) {}

    void Read() {
        // A parser serves one message only, so each request gets a new one.
        parser_.emplace();
        parser_->body_limit(Server::kMaxCallBytes);
        // Gives back spare memory only: bytes of a next request that came along with the last one
        // stay in the buffer.
        buffer_.shrink_to_fit();
        stream_.expires_after(kIdleLimit);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(beast::error_code error) {
        // Must be read before release() moves the message out of the parser. After an error it is
        // false, so the error's answer is the last on this connection.
        keepAlive_ = !error && parser_->get().keep_alive();
        // A client that closed between requests or let the time run out gets no answer; nothing is
        // pending then, and the connection ends.
        if (!error)
            Route(parser_->release());
        else if (error == http::error::body_limit)
            Fail(http::status::payload_too_large, error::kBadRequest, "The call is too large");
        else if (error != http::error::end_of_stream && error != beast::error::timeout)
            Fail(http::status::bad_request, error::kBadRequest, "The request cannot be read");
    }

    // The request lives only until this returns, so whatever a later handler needs must be copied
    // or moved into it.
    void Route(const HttpRequest& request) {
        const std::string target(request.target());
        const bool isGet = request.method() == http::verb::get;
        if (target == "/call" && request.method() == http::verb::post)
            Call(request);
        else if (target == "/events" && websocket::is_upgrade(request))
            OpenEvents(request);
        else if (target == "/health" && isGet)
            Reply(http::status::ok, R"({"status":200,"data":{}})");
        else if (const auto file = isGet ? server_.Use().FindFile(target) : std::nullopt)
            SendFile(*file);
        else
            Fail(http::status::not_found, error::kNotFound, "Not found");
    }

    /// How the call went is in the answer itself, so the HTTP status only says that it arrived.
    void Call(const HttpRequest& request) {
        Server& server = server_.Use();
        // The answer may come after this returns, and the callback keeps the connection alive
        // until then. No read is pending meanwhile, so a further call on the same connection waits
        // for this answer.
        server.Call(
            BearerToken(request), request.body(),
            [self = shared_from_this()](std::string answer) { self->Reply(http::status::ok, std::move(answer)); },
            AddressOf(stream_.socket(), request, server.AddressHeader()));
    }

    void OpenEvents(const HttpRequest& request) {
        // Checked while the connection still speaks HTTP, so that a lost login can be told in an
        // ordinary answer.
        if (!server_.Use().IsLoggedIn(BearerToken(request)))
            return Reply(http::status::forbidden, LoginLostAnswer());
        // Hands the socket over. This connection has no operation left and ends with the current
        // handler.
        std::make_shared<EventConnection>(server_, stream_.release_socket())->Start(request);
    }

    void SendFile(const std::filesystem::path& file) {
        http::response<http::file_body> response;
        beast::error_code error;
        // Opening also finds the size, from which prepare_payload sets the content length; the
        // body is read from disk as it is sent.
        response.body().open(file.c_str(), beast::file_mode::scan, error);
        if (error)
            return Fail(http::status::not_found, error::kNotFound, "The file is not installed");
        response.set(http::field::content_type, file.extension() == ".png" ? "image/png" : "text/plain; charset=utf-8");
        Write(std::move(response));
    }

    void Fail(http::status status, ErrorCode code, const char* message) {
        Reply(status, ErrorAnswer(CallError(code, message)));
    }

    void Reply(http::status status, std::string json) {
        http::response<http::string_body> response;
        response.result(status);
        response.set(http::field::content_type, "application/json");
        response.body() = std::move(json);
        Write(std::move(response));
    }

    template <typename Body>
    void Write(http::response<Body> response) {
        response.keep_alive(keepAlive_);
        response.prepare_payload();
        // The limit set by Read may have partly or wholly run out while the server prepared the
        // answer, so writing gets a fresh one.
        stream_.expires_after(kIdleLimit);
        beast::async_write(stream_, http::message_generator(std::move(response)),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error)
                                   return;
                               if (self->keepAlive_)
                                   return self->Read();
                               // Tells the client that nothing more will come, while what it still
                               // sends can be received.
                               self->stream_.socket().shutdown(Tcp::socket::shutdown_send, error);
                               // One deadline for the whole draining: Drain does not renew it, so
                               // a client that keeps sending is cut off after a second.
                               self->stream_.expires_after(1s);
                               self->Drain();
                           });
    }

    /// Closing with unread bytes would reset the connection, and the client might never see the answer.
    void Drain() {
        buffer_.clear();
        // The bytes are never committed to the buffer, so they are simply overwritten by the next
        // read.
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Drain();
                                });
    }

    BatchedServer& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool keepAlive_ = false;
};

// Listens on the first address that the host resolves to. The try block covers the whole function,
// so a name that cannot be resolved is reported in the same way as a port in use.
Tcp::acceptor Listen(asio::io_context& context, const Endpoint& endpoint) try {
    return Tcp::acceptor(context,
                         *Tcp::resolver(context).resolve(endpoint.host, std::to_string(endpoint.port)).begin());
} catch (const boost::system::system_error& problem) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}: {}", endpoint.host, endpoint.port, problem.code().message()));
}

} // namespace

// Owns the event loop and everything that runs on it. The constructor only queues the first accept
// and the first sweep; they do their work once Run is called.
class HttpServer::Listener {
public:
    Listener(Options options, const Endpoint& endpoint)
        : server(context, std::move(options)), acceptor(Listen(context, endpoint)) {
        Accept();
        Sweep();
    }

    // Declared first because the members below are built on it and must be destroyed before it.
    // One thread runs all the handlers, which is why the state they share has no locks.
    asio::io_context context{1};
    BatchedServer server;
    Tcp::acceptor acceptor;
    asio::signal_set signals{context};

private:
    void Accept() {
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            // Out of descriptors, accepting fails at once and for as long as it is tried.
            if (error) {
                acceptTimer_.expires_after(kPauseAfterFailedAccept);
                return acceptTimer_.async_wait([this](beast::error_code) { Accept(); });
            }
            // A failure to set this is ignored, as the connection works without it.
            socket.set_option(Tcp::no_delay(true), error);
            std::make_shared<HttpConnection>(server, std::move(socket))->Read();
            Accept();
        });
    }

    void Sweep() {
        sweepTimer_.expires_after(kSweepPeriod);
        sweepTimer_.async_wait([this](beast::error_code) {
            // Goes through Use, so whatever the sweep changes is flushed as well. The next period
            // starts after the sweep is done.
            server.Use().Sweep();
            Sweep();
        });
    }

    asio::steady_timer acceptTimer_{context};
    asio::steady_timer sweepTimer_{context};
};

HttpServer::HttpServer(Options options, const Endpoint& endpoint)
    : listener_(std::make_unique<Listener>(std::move(options), endpoint)) {}

// Defined here, where Listener is a complete type, as the unique pointer needs to destroy it.
HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const {
    // Asks the socket rather than the configuration, so an endpoint with port 0 shows the port
    // that the system chose.
    const Tcp::endpoint local = listener_->acceptor.local_endpoint();
    const std::string host = local.address().to_string();
    return fmt::format("http://{}:{}", local.address().is_v6() ? "[" + host + "]" : host, local.port());
}

void HttpServer::StopOnSignals() {
    listener_->signals.add(SIGINT);
    listener_->signals.add(SIGTERM);
    // Waits for one signal only, and holds this object by plain pointer, so it must outlive the
    // loop.
    listener_->signals.async_wait([this](beast::error_code, int) { Stop(); });
}

// Blocks until Stop: an accept or its timer is always pending, so the loop does not run out of
// work.
void HttpServer::Run() {
    listener_->context.run();
}

// Lets the handler in progress finish; those still queued are not run.
void HttpServer::Stop() {
    listener_->context.stop();
}

} // namespace server
