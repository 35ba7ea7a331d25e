/*
 * Answers whether a player is online from the open sessions at the moment of asking, and sends
 * watchers a presence event when told to. Watching is kept in two directions, the ids in the
 * session and the sessions under each watched id, and both must change together. The index holds
 * bare pointers, so a session has to stop watching before it is destroyed.
 */
#include "server/online/Presence.h"

#include "server/core/World.h"
#include "server/social/Contacts.h"

#include <nlohmann/json.hpp>

namespace server {

// One matching session is enough: with two visible logins open, closing one changes nothing and no
// watcher is told.
bool Presence::IsOnline(const std::string& playerId, Edition edition) const {
    const std::vector<Session*> sessions = world_.sessions.OfPlayer(playerId);
    return std::any_of(sessions.begin(), sessions.end(), [edition](const Session* session) {
        return session->channel && session->visible && session->edition == edition;
    });
}

bool Presence::IsOnlineFor(const Session& watcher, const std::string& playerId) const {
    // Two who are playing a match see each other come and go until it ends, so that each app knows whether to wait
    // for the other's throw or to let the computer take the seat.
    return IsOnline(playerId, watcher.edition) &&
           (!HasBlocked(world_.database, playerId, watcher.edition, watcher.playerId) ||
            ArePlayingTogether(world_.database, watcher.edition, playerId, watcher.playerId, world_.Now()));
}

void Presence::Watch(Session& watcher, const std::string& playerId) {
    watcher.watched.insert(playerId);
    watchers_[playerId].insert(&watcher);
    // Watching the same player again adds no second entry, but sends the state once more.
    Tell(watcher, playerId);
}

void Presence::StopWatching(Session& watcher) {
    for (const std::string& playerId : watcher.watched) {
        watchers_[playerId].erase(&watcher);
        // Dropping the emptied set keeps ids that nobody watches from piling up.
        if (watchers_[playerId].empty())
            watchers_.erase(playerId);
    }
    watcher.watched.clear();
}

void Presence::Retell(const std::string& playerId, Edition edition, const std::string& watcherId) {
    if (const auto found = watchers_.find(playerId); found != watchers_.end())
        for (const Session* watcher : found->second)
            if (watcher->playerId == watcherId && watcher->edition == edition)
                Tell(*watcher, playerId);
}

void Presence::Announce(const std::string& playerId, Edition edition) {
    const auto found = watchers_.find(playerId);
    if (found == watchers_.end())
        return;
    // Sessions of both editions share the set, hence the filter.
    for (const Session* watcher : found->second)
        if (watcher->edition == edition)
            Tell(*watcher, playerId);
}

void Presence::Tell(const Session& watcher, const std::string& playerId) {
    // Worked out for each watcher, so one who is blocked can be told offline when the player comes
    // online.
    world_.events.Send(watcher, MakeEvent("presence", "INCOMING",
                                          {{"from", {{"id", playerId}}}, {"online", IsOnlineFor(watcher, playerId)}}));
}

} // namespace server
