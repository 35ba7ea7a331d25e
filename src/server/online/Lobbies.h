#pragma once

#include "server/core/Edition.h"
#include "server/core/Json.h"
#include "server/core/Time.h"

#include <list>
#include <memory>
#include <set>

namespace server {

struct Session;
struct World;

struct Member {
    Session* session = nullptr; ///< A login leaves its lobbies when its channel closes.
    std::string name;
    std::shared_ptr<const Json> extra;
    bool ready = false;
    std::string entryId; ///< The ticket of a random search.
    std::shared_ptr<const Json> settings;
};

struct Lobby {
    enum class Kind { Search, OpenTable, Friendly };

    std::string id;
    Kind kind = Kind::Search;
    Edition edition = Edition::Briscola;
    std::vector<Member> members; ///< The owner first.
    bool starting = false;
    Time changed = 0;
    /// Drawn by the server when the second member is seated; both apps deal the match from it.
    std::int32_t seed = 0;

    bool IsFull() const { return members.size() == 2; }
    bool IsSearching() const { return kind == Kind::Search && !IsFull(); }
    Member* Find(const std::string& playerId);
};

/// The lobbies in which two players meet, from the first one's arrival until their match is created.
class Lobbies {
public:
    explicit Lobbies(World& world) : world_(world) {}

    /// Seats the player with the one who has searched longest, or leaves them waiting.
    void Search(Member member);
    /// Too late once the lobby is starting.
    void CancelSearch(const Session& session, const std::string& entryId);
    Lobby& Create(Lobby::Kind kind, Member owner);
    void Join(Lobby& lobby, Member guest);
    /// Announces the start when both members are ready.
    void StartIfReady(Lobby& lobby);
    void Leave(Lobby& lobby, const std::string& playerId);
    /// Leaves every lobby.
    void Withdraw(const Session& session);
    /// The lobby has become a match.
    void Conclude(Lobby& lobby);
    void EndOverdue();
    /// Brings together searchers who were left alone again, each in a lobby of their own.
    void PairWaiting();

    Lobby* Find(const std::string& id);
    /// Oldest first.
    std::list<Lobby>& All() { return lobbies_; }

private:
    /// A deal that a member turned down by leaving their seat before the match began. It stands for the next seating
    /// of the same two, each in the same seat, so that leaving and sitting down again draws no better one; and only
    /// for them, so that nobody brings a deal that they have seen to a stranger's table.
    struct StandingDeal {
        std::string playerId;
        std::string partnerId;
        Edition edition = Edition::Briscola;
        std::int32_t seed = 0;
        bool owner = false;
        bool leftBehind = false; ///< The other member left.
        Time at = 0;
    };

    template <typename Condition>
    void LeaveWhere(const std::string& playerId, Condition condition);
    Lobby* FindPartner(const Session& seeker);
    void Disband(Lobby& lobby, int reason);
    void Tell(const Lobby& lobby, const char* operation, Json data);
    /// Draws the seated lobby's deal, unless its two members left one that stands.
    void Deal(Lobby& lobby);
    void TurnDown(const Lobby& lobby, const std::set<std::string>& leavers);

    World& world_;
    std::list<Lobby> lobbies_;
    std::list<StandingDeal> standing_; ///< Oldest first.
};

} // namespace server
