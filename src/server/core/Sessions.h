#pragma once

#include "server/core/Edition.h"
#include "server/core/Json.h"
#include "server/core/Time.h"

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace server {

class Database;
class EventSink;

/// One login of a player: what is stored of it, and what lasts only while it is in use.
struct Session {
    std::int64_t id = 0;
    std::string playerId; ///< Empty once the player has been deleted.
    Edition edition = Edition::Briscola;
    Time expires = 0;
    std::int64_t lastNumber = -1;
    std::string lastAnswer;

    Time lastUsed = 0;
    bool versionChanged = false;
    int messagesSent = 0; ///< Since `messagesSince`.
    Time messagesSince = 0;

    std::shared_ptr<EventSink> channel;
    Time channelClosed = 0; ///< When its latest channel closed.
    std::string cxId;
    bool visible = true;
    bool inChat = false;
    bool inLobbyScreen = false;
    std::set<std::string> watched;
    std::string acceptedChallenger; ///< The one player who may seat this one in a friend lobby.
    /// The `extra` of that acceptance, which says whether this one shows the match's chat.
    std::shared_ptr<const Json> acceptedDeal;
};

/// The logins: all of them in the database, and those in use also in memory.
class Sessions {
public:
    explicit Sessions(Database& database) : database_(database) {}

    /// Gives the new login's access token, which is not kept.
    std::string Open(const std::string& playerId, Edition edition, Time now);
    /// Null when the token is unknown or has expired.
    Session* Find(std::string_view accessToken, Time now);
    Session* FindById(std::int64_t id) const;
    Session* FindByConnection(const std::string& cxId) const;
    std::vector<Session*> OfPlayer(const std::string& playerId) const;
    std::vector<Session*> All() const;

    void StoreAnswer(const Session& session, std::int64_t number, const std::string& answer);
    /// Returns to what the database holds, after a transaction has failed.
    void Restore(Session& session);
    /// The logins found, opened or changed so far are as durable as the database.
    void Settle() { unsettled_.clear(); }
    /// Restores each login found, opened or changed since `Settle`.
    void RestoreUnsettled();
    void DetachPlayer(Session& session);
    /// Drops it from memory only.
    void Unload(Session& session);
    void DeleteExpired(Time now);

private:
    struct Loaded {
        Session session;
        std::string tokenHash;
    };

    Session* Load(const std::string& tokenHash);

    Database& database_;
    std::unordered_map<std::int64_t, std::unique_ptr<Loaded>> byId_;
    std::unordered_map<std::string, Session*> byToken_;
    std::unordered_multimap<std::string, Session*> byPlayer_;
    std::set<std::int64_t> unsettled_;
};

} // namespace server
