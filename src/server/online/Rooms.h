#pragma once

#include "server/core/Json.h"
#include "server/core/Time.h"

#include <array>
#include <map>

namespace server {

class Request;
struct Lobby;
struct Session;
struct World;

/// Relay rooms: the two players of a started lobby pass texts to each other over their event channels.
class Rooms {
public:
    explicit Rooms(World& world) : world_(world) {}

    /// Gives the data of the lobby's "ROOM_READY" event.
    Json Open(const Lobby& lobby);
    void Enter(Session& session, const std::string& lobbyId, const std::string& passcode);
    /// Passes the caller's text to the other member, within what that member may be sent.
    void SendToOthers(const Request& request, const std::string& text);
    void Leave(const Session& session);
    void EndOverdue();

private:
    struct Seat {
        std::string playerId;
        Session* session = nullptr;
    };
    struct Room {
        std::string passcode;
        std::array<Seat, 2> seats;
        Time opened = 0;
    };

    void Tell(const Room& room, const char* what, const Session& about);

    World& world_;
    std::map<std::string, Room> rooms_;
    std::map<const Session*, Room*> entered_;
};

} // namespace server
