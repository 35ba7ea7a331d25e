#pragma once

#include <string>

/// Another player, as the backend lists them.
struct OpponentData {
    std::string id; ///< The profile id.
    std::string username;
    std::string avatar; ///< A server name of the avatar catalogue.
    std::string frame;  ///< A server name of the frame catalogue.
    std::string level;
    std::string facebookId;
    std::string pictureUrl;
    bool online = false;
    std::string cxs; ///< Never filled, but part of the record that players exchange.
};
