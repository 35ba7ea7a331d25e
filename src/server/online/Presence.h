#pragma once

#include "server/core/Edition.h"

#include <cstdint>
#include <set>
#include <unordered_map>

namespace server {

struct Session;
struct World;

/// Who is online, and who wants to hear when that changes. A player is online in an edition while a visible login of
/// theirs has its channel open.
class Presence {
public:
    explicit Presence(World& world) : world_(world) {}

    bool IsOnline(const std::string& playerId, Edition edition) const;
    /// As the watcher is to see it: a player who has blocked the watcher is offline for them, but for the rest of a
    /// match that the two are playing.
    bool IsOnlineFor(const Session& watcher, const std::string& playerId) const;
    /// Tells the watcher the player's state now, and from then on every change.
    void Watch(Session& watcher, const std::string& playerId);
    void StopWatching(Session& watcher);
    /// Tells one player's logins that watch another what they are now to see of them, after a block or its end.
    void Retell(const std::string& playerId, Edition edition, const std::string& watcherId);

    /// Makes a change to a login, and tells the watchers if it took its player online or offline.
    template <typename Change>
    void Announcing(const std::string& playerId, Edition edition, Change change) {
        const bool before = IsOnline(playerId, edition);
        change();
        if (IsOnline(playerId, edition) != before)
            Announce(playerId, edition);
    }

private:
    void Announce(const std::string& playerId, Edition edition);
    void Tell(const Session& watcher, const std::string& playerId);

    World& world_;
    std::unordered_map<std::string, std::set<Session*>> watchers_;
};

} // namespace server
