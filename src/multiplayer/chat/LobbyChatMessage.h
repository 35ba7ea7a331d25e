#pragma once

#include <string>

/// One line of the lobby chat, with its sender as the server knows them.
struct LobbyChatMessage {
    std::string messageId;
    std::string text;
    std::string userName;
    std::string profileId;
    std::string frame;
    std::string avatar;
    std::string facebookId;
    int level = 0;
};
