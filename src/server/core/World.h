#pragma once

#include "server/Server.h"
#include "server/config/Config.h"
#include "server/core/Events.h"
#include "server/core/Inflows.h"
#include "server/core/Sessions.h"
#include "server/online/Lobbies.h"
#include "server/online/Presence.h"
#include "server/online/Referee.h"
#include "server/online/Rooms.h"
#include "server/store/Database.h"

#include <unordered_map>

namespace server {

/// Everything that the server holds, as the services and scripts share it.
struct World {
    explicit World(Options serverOptions)
        : options(std::move(serverOptions)), config(LoadConfig(options.configJson)), database(options.dataFolder),
          started(Now()) {}

    Time Now() const { return std::chrono::system_clock::to_time_t(options.clock()); }

    Options options;
    Config config;
    Database database;
    Time started;
    Sessions sessions{database};
    Events events{sessions};
    Inflows inflows{config.received};
    /// The accounts made from each address in its current window.
    std::unordered_map<std::string, WindowTally> newAccounts;
    Presence presence{*this};
    Lobbies lobbies{*this};
    Rooms rooms{*this};
    Referee referee{config.computerPaceMs};
};

} // namespace server
