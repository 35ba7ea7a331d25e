/*
 * Wraps a Qt web socket so that each Open gets a fresh Connection, and dropping that object ends
 * everything tied to it. All callbacks and the handshake timer hang on its listener, so none of
 * them can reach a later connection. Failure, loss and timeout share one path, which closes first
 * and emits the reason afterwards.
 */
#include "engine/io/WebSocket.h"

#include "engine/qt/Network.h"
#include "engine/qt/Strings.h"

#include <QTimer>
#include <QWebSocket>

#include <optional>

namespace engine {
namespace {

constexpr std::chrono::seconds kHandshakeLimit{15};
// 1 << 20 is 1048576 bytes, or 1 MiB.
constexpr quint64 kLargestMessage = 1 << 20;

} // namespace

struct WebSocket::Connection {
    ~Connection() {
        // Disconnected first, so that closing does not report itself as a loss.
        socket->disconnect(&listener);
        socket->close();
        // It may be in the middle of one of its own signals.
        socket->deleteLater();
    }

    QWebSocket* socket = new QWebSocket;
    QObject listener;
    // Present from construction until the socket connects; IsOpen and the timeout both go by it.
    std::optional<PendingExchange> handshake{std::in_place};
};

WebSocket::WebSocket() = default;

WebSocket::~WebSocket() = default;

void WebSocket::Open(const std::string& url, const HttpHeaders& headers) {
    connection_ = std::make_unique<Connection>();
    QWebSocket* socket = connection_->socket;
    QObject* listener = &connection_->listener;
    // The reason is copied before Close lets go of the socket. Emitting comes last, since a
    // handler may open again or destroy this object.
    const auto lose = [this, socket] {
        const std::string reason = socket->errorString().toStdString();
        Close();
        closed.Emit(reason);
    };

    socket->setMaxAllowedIncomingMessageSize(kLargestMessage);
    QObject::connect(socket, &QWebSocket::connected, listener, [this] {
        connection_->handshake.reset();
        opened.Emit();
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, listener,
                     [this](const QString& text) { received.Emit(text.toStdString()); });
    // A failure can raise both error and disconnected. Both calls are queued, and the first
    // destroys the listener and with it the other pending call, so `closed` is emitted once.
    QObject::connect(socket, &QWebSocket::disconnected, listener, lose, Qt::QueuedConnection);
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), listener, lose,
                     Qt::QueuedConnection);
    QTimer::singleShot(kHandshakeLimit, listener, [this, lose] {
        if (connection_->handshake)
            lose();
    });
    socket->open(MakeRequest(url, headers));
}

bool WebSocket::IsOpen() const {
    return connection_ && !connection_->handshake;
}

// Text sent before the handshake is done or after closing is dropped, not queued.
void WebSocket::Send(std::string_view text) {
    if (IsOpen())
        connection_->socket->sendTextMessage(ToQt(text));
}

void WebSocket::Close() {
    connection_.reset();
}

} // namespace engine
