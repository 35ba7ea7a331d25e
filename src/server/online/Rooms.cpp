/*
 * Gives each started lobby a room with a seat for each of its two members, and relays texts
 * between the sessions in those seats. Entering with the passcode drawn at the opening binds a
 * session to its player's seat; sending and leaving then find the room through the session alone.
 * `Enter` and `Leave` change a seat's session and its entry in `entered_` together.
 */
#include "server/online/Rooms.h"

#include "server/core/Errors.h"
#include "server/core/Request.h"
#include "server/core/Secrets.h"
#include "server/core/World.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr Time kEmptyRoomLifetime = 2 * kHour;

} // namespace

Json Rooms::Open(const Lobby& lobby) {
    Room& room = rooms_[lobby.id];
    room = {NewSecret(), {{{lobby.members[0].session->playerId}, {lobby.members[1].session->playerId}}}, world_.Now()};
    return {{"passcode", room.passcode}, {"connectData", {{"address", "events"}, {"ports", {{"tcp", 0}}}}}};
}

void Rooms::Enter(Session& session, const std::string& lobbyId, const std::string& passcode) {
    const auto found = rooms_.find(lobbyId);
    Require(found != rooms_.end() && SecretsMatch(found->second.passcode, passcode), error::kNotFound, "No such room");
    Room& room = found->second;
    const auto seat = std::find_if(room.seats.begin(), room.seats.end(),
                                   [&](const Seat& candidate) { return candidate.playerId == session.playerId; });
    Require(seat != room.seats.end(), error::kNotAllowed, "Not a member of that room");

    if (seat->session != &session)
        Leave(session);
    // Another session of the same player loses the seat here. With its entry gone, its own later
    // `Leave` does nothing and cannot empty the seat of its successor.
    entered_.erase(seat->session);
    seat->session = &session;
    entered_[&session] = &room;
    Tell(room, "CONNECT", session);
}

void Rooms::SendToOthers(const Request& request, const std::string& text) {
    const auto found = entered_.find(&request.session);
    Require(found != entered_.end(), error::kWrongMoment, "Not in a room");
    const auto& seats = found->second->seats;
    // A sender in seat 1 gives netId 1, and the text goes to seat 0.
    const std::size_t netId = seats[0].session == &request.session ? 0 : 1;
    const Session* other = seats[1 - netId].session;
    if (!other)
        return;
    const Event event = MakeEvent("relay", "DATA", {{"netId", netId}, {"text", text}});
    request.CountDelivery(other->playerId, event->size());
    world_.events.Send(*other, event);
}

void Rooms::Leave(const Session& session) {
    const auto entry = entered_.extract(&session);
    if (!entry)
        return;
    // Emptied before `Tell`, so that only the member who stays gets the DISCONNECT.
    for (Seat& seat : entry.mapped()->seats)
        if (seat.session == &session)
            seat.session = nullptr;
    Tell(*entry.mapped(), "DISCONNECT", session);
}

void Rooms::EndOverdue() {
    std::erase_if(rooms_, [this](const auto& entry) {
        const Room& room = entry.second;
        // The age counts from the opening: a room opened three hours ago goes at the first call
        // that finds both seats empty. An occupied one must stay, since `entered_` points to it.
        return !room.seats[0].session && !room.seats[1].session && world_.Now() - room.opened > kEmptyRoomLifetime;
    });
}

void Rooms::Tell(const Room& room, const char* what, const Session& about) {
    const Event event = MakeEvent("relay", "SYSTEM", {{"op", what}, {"cxId", about.cxId}});
    for (const Seat& seat : room.seats)
        if (seat.session)
            world_.events.Send(*seat.session, event);
}

} // namespace server
