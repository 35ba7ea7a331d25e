#pragma once

#include "engine/core/Signal.h"
#include "engine/io/Http.h"

namespace engine {

/// A client connection for text messages, over ws or wss. It may be closed or destroyed from its own signals.
class WebSocket : public Owner {
public:
    WebSocket();
    ~WebSocket() override;

    /// Drops any earlier connection. Ends in `opened` or in `closed`.
    void Open(const std::string& url, const HttpHeaders& headers = {});
    bool IsOpen() const;
    void Send(std::string_view text);
    /// Does not emit `closed`.
    void Close();

    Signal<> opened;
    Signal<const std::string&> received;
    /// The connection failed or was lost, with the reason.
    Signal<const std::string&> closed;

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
};

} // namespace engine
