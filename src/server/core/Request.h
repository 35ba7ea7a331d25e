#pragma once

#include "server/core/Errors.h"
#include "server/core/Json.h"
#include "server/core/World.h"
#include "server/store/Players.h"
#include "server/store/Wallet.h"

namespace server {

/// One call of a logged-in player, as its handler sees it. The player's records are read on first use, and written
/// back by `Save` if the handler changed them.
class Request {
public:
    Request(World& shared, Session& login, Edition game, Fields fields)
        : world(shared), config(shared.config), database(shared.database), session(login), playerId(login.playerId),
          edition(game), now(shared.Now()), data(fields), wallet(database, playerId, now) {}

    Profile& MyProfile();
    Progress& MyProgress();
    PlayerCard MyCard() { return LoadCard(database, playerId, edition); }
    void Save();

    /// A number from 0 to `bound - 1`.
    int Draw(int bound) const;
    /// An index into the weights, each as likely as it is heavy.
    int DrawWeighted(const std::vector<int>& weights) const;
    /// Counts something that is sent to other players, and throws when this login floods them.
    void CountMessage();
    /// Counts a message of so many bytes to another player (or to a place that many read, such as a chat channel)
    /// against what they may be sent, and throws when it goes beyond that, or when their device is behind with what
    /// others sent it.
    void CountDelivery(const std::string& recipientId, std::size_t bytes) const;

    World& world;
    const Config& config;
    Database& database;
    Session& session;
    const std::string playerId;
    const Edition edition;
    const Time now;
    const Fields data;
    Wallet wallet;

private:
    template <typename Record>
    struct Tracked {
        Record stored;
        Record current = stored;
    };

    std::optional<Tracked<Profile>> profile_;
    std::optional<Tracked<Progress>> progress_;
};

/// Gives a service's "data", or a script's "response".
using Handler = Json (*)(Request&);

} // namespace server
