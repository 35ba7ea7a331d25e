/*
 * Seats two players together and follows their lobby until it starts, is given up or runs out of
 * time. Search and Create open lobbies, Join fills and deals them, and StartIfReady announces the
 * start once both members are ready. Departures go through Leave, which either keeps the lobby for
 * the member who stays or disbands it. Deals that were turned down are kept in standing_, where
 * TurnDown writes them and Deal looks them up. Several of these methods can erase a lobby, so a
 * reference to one must not be used after Leave, Conclude or Disband.
 */
#include "server/online/Lobbies.h"

#include "server/core/Secrets.h"
#include "server/core/World.h"
#include "server/social/Contacts.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace server {
namespace {

// The app reports a network error for kFailedToStart, and says nothing for the others.
constexpr int kEndedNormally = 80000;
constexpr int kMemberLeft = 80001;
constexpr int kFailedToStart = 40644;

// Both waits are measured from Lobby::changed, which Create and Join set.
constexpr Time kLongestSearch = 2 * kMinute;
constexpr Time kLongestStart = kMinute;
/// Long enough that turning a deal down and waiting for the next costs more than it could win.
constexpr Time kDealStands = 10 * kMinute;

// The member's extra is dereferenced, so it has to be set before Create announces its owner.
Json Describe(const Member& member, bool isOwner) {
    return {{"profileId", member.session->playerId},
            {"name", member.name},
            {"team", isOwner ? "tm_1" : "tm_2"},
            {"isReady", member.ready},
            {"extra", *member.extra}};
}

// The lobby needs at least one member. The settings are those of whoever sits first, so a swap of
// seats in Deal changes them as well.
Json Describe(const Lobby& lobby) {
    Json members = Json::array();
    // The array is still empty only for the first member, who therefore becomes tm_1; the second
    // becomes tm_2.
    for (const Member& member : lobby.members)
        members.push_back(Describe(member, members.empty()));
    return {{"lobbyId", lobby.id},
            {"ownerId", lobby.members.front().session->playerId},
            {"settings", *lobby.members.front().settings},
            {"numMembers", lobby.members.size()},
            {"seed", lobby.seed},
            {"members", std::move(members)}};
}

/// The server deals every match: the seed goes into the lobby, and into each member's record as the faces do, so that
/// both apps deal from it and neither chooses the deal.
std::int32_t DrawSeed(const World& world) {
    constexpr int kHighestSeed = std::numeric_limits<std::int32_t>::max();
    if (world.options.dealSeed)
        return world.options.dealSeed();
    // For a draw from 0 to kHighestSeed - 1 the sum runs from 1 to 2147483647, which fits the type
    // and differs from the 0 of a lobby that has not been dealt.
    return 1 + (world.options.random ? world.options.random(kHighestSeed) : RandomBelow(kHighestSeed));
}

} // namespace

Member* Lobby::Find(const std::string& playerId) {
    for (Member& member : members)
        if (member.session->playerId == playerId)
            return &member;
    return nullptr;
}

Lobby* Lobbies::Find(const std::string& id) {
    for (Lobby& lobby : lobbies_)
        if (lobby.id == id)
            return &lobby;
    return nullptr;
}

// The iterator moves on before Leave is called, because Leave may erase the lobby. Erasing from a
// std::list leaves the iterators to its other elements valid.
template <typename Condition>
void Lobbies::LeaveWhere(const std::string& playerId, Condition condition) {
    for (auto next = lobbies_.begin(); next != lobbies_.end();) {
        Lobby& lobby = *next++;
        if (const Member* member = lobby.Find(playerId); member && condition(lobby, *member))
            Leave(lobby, playerId);
    }
}

// Create appends, so the first match is the lobby that has existed longest. A block in either
// direction rules the pair out.
Lobby* Lobbies::FindPartner(const Session& seeker) {
    for (Lobby& lobby : lobbies_) {
        const std::string& waiting = lobby.members.front().session->playerId;
        if (lobby.IsSearching() && lobby.edition == seeker.edition && waiting != seeker.playerId &&
            !HasBlocked(world_.database, waiting, lobby.edition, seeker.playerId) &&
            !HasBlocked(world_.database, seeker.playerId, lobby.edition, waiting))
            return &lobby;
    }
    return nullptr;
}

void Lobbies::Search(Member member) {
    const Session& session = *member.session;
    // An earlier search ends first, so that the player does not wait twice. If it had already
    // found a partner, that partner is searching again and may be found by the next step.
    LeaveWhere(session.playerId, [](const Lobby& lobby, const Member&) { return lobby.kind == Lobby::Kind::Search; });
    if (Lobby* lobby = FindPartner(session))
        Join(*lobby, std::move(member));
    else
        Create(Lobby::Kind::Search, std::move(member));
}

// The ticket must match, so a late cancellation of an earlier search leaves a newer one alone.
void Lobbies::CancelSearch(const Session& session, const std::string& entryId) {
    LeaveWhere(session.playerId, [&](const Lobby& lobby, const Member& member) {
        return lobby.kind == Lobby::Kind::Search && !lobby.starting && member.entryId == entryId;
    });
}

Lobby& Lobbies::Create(Lobby::Kind kind, Member owner) {
    // A player has at most one lobby of a kind, so creating another gives up the former.
    LeaveWhere(owner.session->playerId, [kind](const Lobby& lobby, const Member&) { return lobby.kind == kind; });
    lobbies_.push_back({.id = NewId(), .kind = kind, .edition = owner.session->edition, .changed = world_.Now()});
    Lobby& lobby = lobbies_.back();
    lobby.members.push_back(std::move(owner));
    Tell(lobby, "MEMBER_JOIN", {{"lobby", Describe(lobby)}, {"member", Describe(lobby.members.front(), true)}});
    return lobby;
}

void Lobbies::Join(Lobby& lobby, Member guest) {
    // Copied because the guest is moved into the list, and needed because Deal may swap the seats:
    // the joiner can end up first, as the owner, and has to be looked up again.
    const std::string joinerId = guest.session->playerId;
    lobby.members.push_back(std::move(guest));
    lobby.changed = world_.Now();
    // This comes before the other lobbies are left: leaving a full one may replace a player's
    // standing deal, which could be the very one due to this pair.
    Deal(lobby);
    // A player sits at one table: whatever else the two were waiting in ends here.
    for (const Member& member : lobby.members)
        LeaveWhere(member.session->playerId, [&](const Lobby& other, const Member&) { return &other != &lobby; });
    const Member& joiner = *lobby.Find(joinerId);
    Tell(lobby, "MEMBER_JOIN",
         {{"lobby", Describe(lobby)}, {"member", Describe(joiner, &joiner == &lobby.members[0])}});
    StartIfReady(lobby);
}

void Lobbies::Deal(Lobby& lobby) {
    // The deal of a member who was left in their seat comes first, so that no account of the leaver's brings another.
    const auto stands = [&](bool leftBehind) {
        return std::ranges::find_if(standing_, [&](const StandingDeal& deal) {
            return deal.edition == lobby.edition && deal.leftBehind == leftBehind && lobby.Find(deal.playerId) &&
                   lobby.Find(deal.partnerId);
        });
    };
    auto standing = stands(true);
    if (standing == standing_.end())
        standing = stands(false);
    if (standing == standing_.end()) {
        lobby.seed = DrawSeed(world_);
    } else {
        lobby.seed = standing->seed;
        // The deal records whether its player sat first. If it says owner but the partner is now
        // in front, true differs from false and the seats are swapped, which restores the side
        // each had with this seed.
        if (standing->owner != (lobby.members.front().session->playerId == standing->playerId))
            std::swap(lobby.members.front(), lobby.members.back());
    }
    // The record is const and shared, so a changed copy replaces it. Any seed that was already in
    // it is overwritten.
    for (Member& member : lobby.members) {
        Json extra = member.extra ? *member.extra : Json::object();
        extra["seed"] = lobby.seed;
        member.extra = std::make_shared<const Json>(std::move(extra));
    }
}

// Must run while both members are still seated. If the first of two leaves, each gets a standing
// deal with the same seed, and the second's is marked leftBehind. A player has one such deal per
// edition, so one with another seed replaces it.
void Lobbies::TurnDown(const Lobby& lobby, const std::set<std::string>& leavers) {
    if (!lobby.IsFull())
        return;
    for (const Member& member : lobby.members) {
        const std::string& playerId = member.session->playerId;
        const auto earlier = std::ranges::find_if(standing_, [&](const StandingDeal& deal) {
            return deal.playerId == playerId && deal.edition == lobby.edition;
        });
        // A deal turned down once stands as it was, however often its seat is left again.
        if (earlier != standing_.end() && earlier->seed == lobby.seed)
            continue;
        if (earlier != standing_.end())
            standing_.erase(earlier);
        const std::string& partnerId = lobby.members[&member == &lobby.members.front() ? 1 : 0].session->playerId;
        standing_.push_back({.playerId = playerId,
                             .partnerId = partnerId,
                             .edition = lobby.edition,
                             .seed = lobby.seed,
                             .owner = &member == &lobby.members.front(),
                             .leftBehind = !leavers.contains(playerId),
                             .at = world_.Now()});
    }
}

// Join and UpdateReady both end here; the starting flag makes sure that the start is announced
// once.
void Lobbies::StartIfReady(Lobby& lobby) {
    if (lobby.starting || !lobby.IsFull() || !lobby.members[0].ready || !lobby.members[1].ready)
        return;
    lobby.starting = true;
    Tell(lobby, "STARTING", {{"lobby", Describe(lobby)}});
    if (world_.config.relayRooms)
        Tell(lobby, "ROOM_READY", world_.rooms.Open(lobby));
}

// The player must be a member. A starting lobby or a full friendly one fails for both, and a lobby
// with one member simply ends. Otherwise the one who stays keeps the lobby, moves to the first
// seat and must say again that they are ready.
void Lobbies::Leave(Lobby& lobby, const std::string& playerId) {
    TurnDown(lobby, {playerId});
    if (lobby.starting || (lobby.kind == Lobby::Kind::Friendly && lobby.IsFull()))
        return Disband(lobby, kFailedToStart);
    if (!lobby.IsFull())
        return Disband(lobby, kEndedNormally);

    // Both values are taken before the erase, which removes the member they describe. The event
    // goes out after it, so the leaver does not receive it.
    const bool ownerLeaves = lobby.Find(playerId) == &lobby.members.front();
    const Json leaver = Describe(*lobby.Find(playerId), ownerLeaves);
    lobby.members.erase(lobby.members.begin() + (ownerLeaves ? 0 : 1));
    lobby.members.front().ready = false;
    Tell(lobby, "MEMBER_LEFT", {{"lobby", Describe(lobby)}, {"member", leaver}, {"reason", {{"code", kMemberLeft}}}});
    // An open table ends with its owner: the guest is told MEMBER_LEFT and then DISBANDED.
    if (lobby.kind == Lobby::Kind::OpenTable && ownerLeaves)
        Disband(lobby, kEndedNormally);
}

// Compares the session and not just the player, so a seat held through another login of the same
// player stays.
void Lobbies::Withdraw(const Session& session) {
    LeaveWhere(session.playerId, [&](const Lobby&, const Member& member) { return member.session == &session; });
}

// The standing deals of both members in this edition are dropped, whoever the partner was, so a
// rematch draws a new seed. Disband comes last because it destroys the lobby being read.
void Lobbies::Conclude(Lobby& lobby) {
    std::erase_if(standing_,
                  [&](const StandingDeal& deal) { return deal.edition == lobby.edition && lobby.Find(deal.playerId); });
    Disband(lobby, kEndedNormally);
}

// An open table with only its owner has no time limit here. A standing deal ages from when it was
// first turned down, since TurnDown leaves one with the same seed untouched.
void Lobbies::EndOverdue() {
    std::erase_if(standing_, [&](const StandingDeal& deal) { return world_.Now() - deal.at > kDealStands; });
    for (auto next = lobbies_.begin(); next != lobbies_.end();) {
        Lobby& lobby = *next++;
        const Time waited = world_.Now() - lobby.changed;
        if (lobby.IsFull() && waited > kLongestStart) {
            // Whoever kept the match from beginning turned its deal down: the owner of a starting lobby, who did not
            // create it, or a member who never said they were ready.
            std::set<std::string> leavers;
            for (const Member& member : lobby.members)
                if (lobby.starting ? &member == &lobby.members.front() : !member.ready)
                    leavers.insert(member.session->playerId);
            TurnDown(lobby, leavers);
            Disband(lobby, kFailedToStart);
        } else if (lobby.kind == Lobby::Kind::Search && waited > kLongestSearch)
            Disband(lobby, kEndedNormally);
    }
}

// The seeker is moved out before their lobby is erased, and hears of the change through the
// MEMBER_JOIN of the other one. Join may erase further lobbies, so the scan starts again from the
// beginning. It ends because each pairing removes a lobby and none is added.
void Lobbies::PairWaiting() {
    for (auto lobby = lobbies_.begin(); lobby != lobbies_.end();) {
        Lobby* partner = lobby->IsSearching() ? FindPartner(*lobby->members.front().session) : nullptr;
        if (!partner) {
            ++lobby;
            continue;
        }
        Member seeker = std::move(lobby->members.front());
        lobbies_.erase(lobby);
        Join(*partner, std::move(seeker));
        lobby = lobbies_.begin();
    }
}

// The members are told before the erase, while the lobby still lists them. The lobby is found by
// its address, so it must be the element in the list and not a copy.
void Lobbies::Disband(Lobby& lobby, int reason) {
    Tell(lobby, "DISBANDED", {{"reason", {{"code", reason}}}});
    lobbies_.erase(
        std::find_if(lobbies_.begin(), lobbies_.end(), [&](const Lobby& other) { return &other == &lobby; }));
}

void Lobbies::Tell(const Lobby& lobby, const char* operation, Json data) {
    data["lobbyId"] = lobby.id;
    const Event event = MakeEvent("lobby", operation, std::move(data));
    for (const Member& member : lobby.members)
        world_.events.Send(*member.session, event);
}

} // namespace server
