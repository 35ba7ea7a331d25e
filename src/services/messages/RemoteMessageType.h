#pragma once

#include "backend/requests/json/BCGSData.h"
#include "engine/io/Picture.h"

#include <string>

/// One message of the backend or of another player. `title`, `body` and `textButton` are markup, ready to show.
struct RemoteMessageType {
    std::string id;
    bool inbox = false;
    bool popup = false;
    bool android = false;
    bool ios = false;
    std::string bodyImageLink;
    std::string analyticsCode;
    std::string body;
    std::string title;
    std::string ctaCode = "INFO"; ///< The kind, which chooses the `RemoteMessageBehaviour`.
    int read = 0;
    std::string externalLink;
    engine::Picture spriteBody; ///< The picture of `bodyImageLink`, once it has arrived.
    std::string textButton;
    bool isCorrect = true;  ///< False when the record could be read only in part.
    bool isShowing = false; ///< The manager clears it when the message's popup has closed.
    std::string senderId;
    std::string senderName;
    bool nativeMessage = false; ///< It came from the messaging inbox, or in real time.
    BCGSData content;           ///< Of a native message.
};
