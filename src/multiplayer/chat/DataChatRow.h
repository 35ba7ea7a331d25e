#pragma once

#include <string>

enum class ChatOwner { USER = 1, FOE = 2 };

/// One line of the in-game chat.
struct DataChatRow {
    ChatOwner owner = ChatOwner::USER;
    std::string message;
    std::string username;
};
