/*
 * Writes HTTP requests and WebSocket frames by hand over a blocking loopback socket and takes the
 * replies apart again. Reading goes through one buffer, `received_`: bytes that arrive beyond the
 * current message stay there for the next read. A connection begins with HTTP, and once OpenEvents
 * has given 101 it is read with ReadEvent or Await instead. Player works on top of a connection:
 * it logs in when constructed, then sends numbered calls with the token it was given.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

/// Speaks to a server on loopback without the app's client, so that it can also say what the app never would.
namespace wire {

using Json = nlohmann::ordered_json;

// Stands for a refused connection, a failed send, an end of stream and a receive timeout alike, so
// a catcher cannot tell them apart.
struct Closed : std::runtime_error {
    Closed() : std::runtime_error("The server closed the connection or stayed silent") {}
};

struct Response {
    int status = 0;
    std::string body;
};

/// A blocking connection. Whatever cannot be completed throws `Closed`.
class Connection {
public:
    explicit Connection(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        const timeval patience{.tv_sec = 60};
        // Small writes leave at once instead of waiting for earlier ones to be acknowledged.
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // After 60 s of silence recv fails, which Receive turns into `Closed`, so a test cannot
        // hang on a mute server.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // The destructor does not run when the constructor throws, so the socket is closed
            // here.
            close(socket_);
            throw Closed();
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(socket_); }

    int Descriptor() const { return socket_; }

    void Send(const std::string& bytes) const {
        // MSG_NOSIGNAL makes a write to a closed connection return an error, where SIGPIPE would
        // end the process. A partial send counts as a failure too.
        if (send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
            throw Closed();
    }

    void Post(const std::string& token, const std::string& body) const {
        Send("POST /call HTTP/1.1\r\nHost: test\r\nAuthorization: Bearer " + token +
             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    Response ReadResponse() {
        while (received_.find("\r\n\r\n") == std::string::npos)
            Receive();
        // The 4 takes the blank line along with the head; what was received of the body stays in
        // the buffer.
        const std::string head = Take(received_.find("\r\n\r\n") + 4);
        const std::string lengthField = "Content-Length: ";
        const std::size_t at = head.find(lengthField);
        // For "HTTP/1.1 200 OK", stoi starts at the first space, skips it and stops after 200. The
        // braces evaluate in order, so the status is read before the body is taken. Without a
        // length field the body is empty, as for a 101.
        return {std::stoi(head.substr(head.find(' '))),
                Take(at == std::string::npos ? 0 : std::stoul(head.substr(at + lengthField.size())))};
    }

    Response Get(const std::string& path) {
        Send("GET " + path + " HTTP/1.1\r\nHost: test\r\n\r\n");
        return ReadResponse();
    }

    /// Gives the HTTP status, 101 when the connection now carries events.
    int OpenEvents(const std::string& token) {
        Send("GET /events HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nAuthorization: Bearer " +
             token + "\r\n\r\n");
        // Events that arrive together with the 101 remain in `received_`, where ReadEvent finds
        // them.
        return ReadResponse().status;
    }

    /// The next frame, which must be shorter than 64 KiB. A ping is answered and reads as null.
    Json ReadEvent() {
        const std::string head = Take(2);
        // A server's frames are unmasked, so the second byte is the length itself. 126 announces
        // two more bytes, high one first: 0x01 0x2C is 256 + 44 = 300.
        std::size_t length = static_cast<unsigned char>(head[1]);
        if (length == 126) {
            const std::string wide = Take(2);
            length = static_cast<unsigned char>(wide[0]) * 256U + static_cast<unsigned char>(wide[1]);
        }
        const std::string payload = Take(length);
        // 0x89 is a complete ping. Other frames are parsed as JSON, so a payload that is not JSON
        // throws a parse error, not `Closed`.
        if (head[0] != '\x89')
            return Json::parse(payload);
        // A pong with a masked, empty payload. The explicit size keeps the zero bytes, at which a
        // C string would end.
        Send(std::string("\x8A\x80\0\0\0\0", 6));
        return nullptr;
    }

    /// Sends a text frame shorter than 126 bytes, masked as a client must (with a key of zeros).
    void SendText(const std::string& text) const {
        // The top bit says that a mask follows, the other seven hold the length: 5 bytes of text
        // give 0x85. From 126 on, those bits would announce a longer length field.
        Send(std::string("\x81") + static_cast<char>(0x80 | text.size()) + std::string(4, '\0') + text);
    }

    /// Skips the events before the next one of that operation, and gives its data.
    Json Await(const std::string& operation) {
        for (;;)
            if (Json event = ReadEvent(); event["operation"] == operation)
                return event["data"];
    }

    // Tells of bytes already read into the buffer, not of those still waiting in the socket.
    bool HasUnread() const { return !received_.empty(); }

private:
    void Receive() {
        char chunk[16384];
        const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
        // 0 means that the server closed, a negative count an error or the timeout.
        if (count <= 0)
            throw Closed();
        received_.append(chunk, static_cast<std::size_t>(count));
    }

    // Gives exactly `count` bytes, receiving until there are enough.
    std::string Take(std::size_t count) {
        while (received_.size() < count)
            Receive();
        std::string bytes = received_.substr(0, count);
        received_.erase(0, count);
        return bytes;
    }

    int socket_;
    std::string received_;
};

inline std::string CallText(const std::string& service, const std::string& operation, Json data, int number) {
    return Json{{"service", service}, {"operation", operation}, {"data", std::move(data)}, {"number", number}}.dump();
}

/// A device that has logged in.
struct Player {
    Player(Connection& connection, const std::string& deviceId, const std::string& segment = "BRISCOLA") {
        const Json extra = {{"scriptData", {{"segments", {{"GAME", segment}}}}}};
        // The login is call number 1 and goes out with `token` still empty; later calls carry the
        // token set below.
        const Json login =
            Call(connection, "authentication", "universal",
                 {{"id", deviceId}, {"token", "token of " + deviceId}, {"forceCreate", true}, {"extra", extra}});
        id = login.at("userId");
        token = login.at("accessToken");
    }

    /// Gives the answer's data; throws when there is none.
    Json Call(Connection& connection, const std::string& service, const std::string& operation, Json data) {
        // The next response on the connection is taken for this call's answer, so calls on one
        // connection must not overlap, nor use one that carries events.
        connection.Post(token, CallText(service, operation, std::move(data), ++number));
        return Json::parse(connection.ReadResponse().body).at("data");
    }

    Json Script(Connection& connection, const std::string& name, Json body = Json::object()) {
        return Call(connection, "script", "run", {{"name", name}, {"body", std::move(body)}}).at("response");
    }

    std::string id;
    std::string token;
    int number = 0;
};

} // namespace wire
