/*
 * Opens, replaces and closes a login's event channel, and changes whom it watches and whether it
 * is visible. Connect, Disconnect and MakeVisible each make their change inside the callback they
 * hand to Announcing. LeaveEverything ends the watching and closes the sink, then goes through
 * Disconnect, which also takes the login out of its lobbies and its room.
 */
#include "server/online/Channels.h"

#include "server/core/Secrets.h"
#include "server/core/World.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kMaxWatched = 200;

void MakeVisible(Request& request, bool visible) {
    request.CountMessage();
    Session& session = request.session;
    request.world.presence.Announcing(session.playerId, session.edition, [&] { session.visible = visible; });
}

} // namespace

// Every call makes a new cxId, so an invitation addressed to the former one no longer names this
// session. The sink is stored before Send, which is given the session and not the sink.
void Connect(World& world, Session& session, std::shared_ptr<EventSink> sink) {
    if (session.channel)
        world.events.Close(session.channel);
    session.cxId = "fenwaldo:" + session.playerId + ":" + NewId();
    world.presence.Announcing(session.playerId, session.edition, [&] {
        session.channel = std::move(sink);
        world.events.Send(
            session,
            MakeEvent("events", "CONNECT", {{"cxId", session.cxId}, {"heartbeatSeconds", Server::kHeartbeat.count()}}));
    });
}

void Disconnect(World& world, Session& session) {
    // First, so that the seat waits for the member even where the rest of the call fails.
    session.channelClosed = world.Now();
    world.presence.Announcing(session.playerId, session.edition, [&] { session.channel.reset(); });
    session.acceptedChallenger.clear();
    world.lobbies.Withdraw(session);
    world.rooms.Leave(session);
}

void LeaveEverything(World& world, Session& session) {
    world.presence.StopWatching(session);
    if (session.channel)
        world.events.Close(session.channel);
    Disconnect(world, session);
}

Json CheckLogin(Request&) {
    return {};
}

Json WatchPlayers(Request& request) {
    const std::vector<std::string> playerIds = request.data.Texts("profileIds", kMaxWatched);
    // The limit is checked on a merged copy, so a refused list adds nothing and a repeated id
    // counts once: with 199 watched, two new ids make 201 and fail, while one new and one already
    // watched make 200 and pass.
    std::set<std::string> watched = request.session.watched;
    watched.insert(playerIds.begin(), playerIds.end());
    Require(watched.size() <= kMaxWatched, error::kTooMany, "Too many players are being watched");
    for (const std::string& playerId : playerIds)
        request.world.presence.Watch(request.session, playerId);
    return {};
}

Json StopWatching(Request& request) {
    request.world.presence.StopWatching(request.session);
    return {};
}

Json SetVisibility(Request& request) {
    MakeVisible(request, request.data.Flag("visible"));
    return {};
}

Json ShowPlayer(Request& request) {
    MakeVisible(request, true);
    return ScriptData({});
}

Json HidePlayer(Request& request) {
    MakeVisible(request, false);
    return ScriptData({});
}

} // namespace server
