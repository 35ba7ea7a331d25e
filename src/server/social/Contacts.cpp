/*
 * Keeps each player's lists of other players, separately for each edition, as rows of one table,
 * and answers the requests that show or change them. A friendship is no record of its own: it
 * holds while each of the two has the other among their favourites. Asking leaves a row in the
 * asker's own list, which the other player's adding of the asker later uses up to complete the
 * pair. Blocking and favouring exclude each other within one player's lists, and a block set or
 * lifted is passed on to presence.
 */
#include "server/social/Contacts.h"

#include "server/core/Text.h"
#include "server/social/Inbox.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

// These names are stored in the `list` column, and this one and the next are also what clients
// send to `ChangeList`, so changing one loses sight of the rows already stored.
constexpr const char* kFavourites = "pref";
constexpr const char* kBlocked = "block";
constexpr const char* kRecent = "recent";
constexpr const char* kAsked = "asked"; // Players who were asked for their friendship.
constexpr int kRecentKept = 10;
constexpr int kAskedKept = 50;
constexpr int kSearchResults = 20;

/// One of a player's lists of other players, in one edition.
class ContactList {
public:
    ContactList(Database& database, std::string playerId, Edition edition, std::string name)
        : database_(database), playerId_(std::move(playerId)), segment_(Segment(edition)), name_(std::move(name)) {}
    ContactList(const Request& request, std::string name)
        : ContactList(request.database, request.playerId, request.edition, std::move(name)) {}

    /// Newest first.
    std::vector<Row> Ids() const {
        // The order is that of the row ids, not of a stored time; `AddDroppingOldest` relies on it
        // to find the oldest at the back.
        return database_.Query(
            "SELECT other FROM contacts WHERE player = ? AND edition = ? AND list = ? ORDER BY id DESC",
            {playerId_, segment_, name_});
    }

    bool Contains(const std::string& other) const {
        return database_
            .First("SELECT 1 FROM contacts WHERE player = ? AND edition = ? AND list = ? AND other = ?",
                   {playerId_, segment_, name_, other})
            .has_value();
    }

    // Someone already on the list passes even when it is full: with a capacity of 3 and three
    // entries, adding one of them again gives true, while a fourth player gives false and nothing
    // is written.
    bool AddIfRoom(const std::string& other, int capacity) {
        if (!Contains(other) && std::ssize(Ids()) >= capacity)
            return false;
        Add(other);
        return true;
    }

    // Adds first and trims after, so a player who is on the list already pushes nobody out. One
    // call adds at most one row, so one removal is enough: the eleventh recent opponent drops the
    // first.
    void AddDroppingOldest(const std::string& other, int capacity) {
        Add(other);
        if (const std::vector<Row> ids = Ids(); std::ssize(ids) > capacity)
            Remove(ids.back().Text(0));
    }

    // Gives whether a row was there, which callers use as a test and a removal in one step.
    bool Remove(const std::string& other) {
        return database_.Run("DELETE FROM contacts WHERE player = ? AND edition = ? AND list = ? AND other = ?",
                             {playerId_, segment_, name_, other}) > 0;
    }

private:
    // In SQLite, OR REPLACE deletes a row that conflicts on a unique key and inserts a new one, so
    // nothing else that the old row held is carried over.
    void Add(const std::string& other) {
        database_.Run("INSERT OR REPLACE INTO contacts (player, edition, list, other) VALUES (?, ?, ?, ?)",
                      {playerId_, segment_, name_, other});
    }

    Database& database_;
    std::string playerId_;
    std::string segment_;
    std::string name_;
};

bool IsSomeoneElse(Request& request, const std::string& id) {
    return id != request.playerId && PlayerExists(request.database, id);
}

// Keeps the order of the ids, and loads one card for each. Whether a player is online is asked for
// the caller's session, so the answer belongs to this caller only.
Json Describe(Request& request, const std::vector<Row>& ids) {
    Json players = Json::array();
    for (const Row& id : ids) {
        const PlayerCard card = LoadCard(request.database, id.Text(0), request.edition);
        players.push_back({{"playerId", card.id},
                           {"userName", card.name},
                           {"avatarName", card.avatar},
                           {"frameName", card.frame},
                           {"userLevel", card.level},
                           {"facebookId", card.facebookId},
                           {"pictureUrl", ""},
                           {"online", request.world.presence.IsOnlineFor(request.session, card.id)}});
    }
    return players;
}

/// Adding someone who has asked is the acceptance, and makes the friendship mutual.
void AcceptFriendship(Request& request, const std::string& other) {
    // This is the asker's list, not the caller's, and the removal succeeds only if they had asked.
    // The caller then joins the asker's favourites if there is room; the caller's own side was
    // added by `ChangeList` before.
    if (ContactList(request.database, other, request.edition, kAsked).Remove(request.playerId))
        ContactList(request.database, other, request.edition, kFavourites)
            .AddIfRoom(request.playerId, request.config.maxFriends);
}

} // namespace

bool HasBlocked(Database& database, const std::string& playerId, Edition edition, const std::string& otherId) {
    return ContactList(database, playerId, edition, kBlocked).Contains(otherId);
}

// Both directions are needed: if one has added the other and was not added back, they are not
// friends.
bool AreFriends(Database& database, Edition edition, const std::string& oneId, const std::string& otherId) {
    return ContactList(database, oneId, edition, kFavourites).Contains(otherId) &&
           ContactList(database, otherId, edition, kFavourites).Contains(oneId);
}

bool EitherHasBlocked(Database& database, Edition edition, const std::string& oneId, const std::string& otherId) {
    return HasBlocked(database, oneId, edition, otherId) || HasBlocked(database, otherId, edition, oneId);
}

bool ArePlayingTogether(Database& database, Edition edition, const std::string& oneId, const std::string& otherId,
                        Time now) {
    // Far longer than any turn of a match that somebody still plays takes: the computer takes an empty seat sooner.
    constexpr Time kQuietestMatch = 10 * kMinute;
    // A match counts whichever of the two owns it, if it was created or had its latest turn less
    // than ten minutes ago. One created 12 minutes ago with a turn 3 minutes ago counts; without
    // turns it does not. COALESCE is needed because MAX over no turns is NULL, which would make
    // the comparison fail even for a match just created.
    return database
        .First("SELECT 1 FROM matches m WHERE edition = ?1 AND NOT ended AND "
               "((owner = ?2 AND guest = ?3) OR (owner = ?3 AND guest = ?2)) AND "
               "MAX(created, COALESCE((SELECT MAX(t.created) FROM match_turns t WHERE t.match = m.id), 0)) > ?4",
               {Segment(edition), oneId, otherId, now - kQuietestMatch})
        .has_value();
}

// Looks the rows up from the blocked side, which `ContactList` cannot do, as it starts from the
// list's owner. If A has blocked B, this gives A for B, and `BlockedBy` gives B for A.
std::set<std::string> BlockersOf(Database& database, Edition edition, const std::string& playerId) {
    std::set<std::string> blockers;
    for (const Row& row : database.Query("SELECT player FROM contacts WHERE other = ? AND edition = ? AND list = ?",
                                         {playerId, Segment(edition), kBlocked}))
        blockers.insert(row.Text(0));
    return blockers;
}

std::set<std::string> BlockedBy(Database& database, Edition edition, const std::string& playerId) {
    std::set<std::string> blocked;
    for (const Row& row : ContactList(database, playerId, edition, kBlocked).Ids())
        blocked.insert(row.Text(0));
    return blocked;
}

// The caller's own id or that of an unknown player is passed over without an error.
void RememberOpponent(Request& request, const std::string& opponentId) {
    if (IsSomeoneElse(request, opponentId))
        ContactList(request, kRecent).AddDroppingOldest(opponentId, kRecentKept);
}

Json Friends(Request& request) {
    return ScriptData({{"friends", Describe(request, ContactList(request, kFavourites).Ids())},
                       {"blocked", Describe(request, ContactList(request, kBlocked).Ids())}});
}

// The same cards as in `Describe`, but under other keys, with the level as text and without the
// online state.
Json RecentOpponents(Request& request) {
    Json opponents = Json::array();
    for (const Row& id : ContactList(request, kRecent).Ids()) {
        const PlayerCard card = LoadCard(request.database, id.Text(0), request.edition);
        opponents.push_back({{"OPP_ID", card.id},
                             {"OPP_USERNAME", card.name},
                             {"OPP_AVATAR", card.avatar},
                             {"OPP_FRAME", card.frame},
                             {"OPP_LEVEL", std::to_string(card.level)},
                             {"OPP_FACEBOOKID", card.facebookId}});
    }
    return ScriptData({{"lastGames", std::move(opponents)}});
}

Json SearchPlayers(Request& request) {
    request.CountMessage();
    const std::string text = AsciiLower(Trimmed(request.data.Text("text")));
    // Names where the text comes earlier go first, then shorter ones: "ann" gives Anna, Annabel,
    // Joanna. With `instr` instead of LIKE, % and _ in the text are plain characters. SQLite's own
    // `lower` folds ASCII letters only, which matches `AsciiLower`.
    const auto ids = request.database.Query("SELECT id FROM players WHERE ?1 != '' AND instr(lower(name), ?1) > 0 "
                                            "AND id != ?2 ORDER BY instr(lower(name), ?1), length(name), name LIMIT ?3",
                                            {text, request.playerId, kSearchResults});
    return ScriptData({{"players", Describe(request, ids)}});
}

Json ChangeList(Request& request) {
    const std::string type = request.data.Text("type");
    const std::string name = request.data.Text("list");
    const std::string other = request.data.Object("playerObj").Text("playerId");
    // Only these two lists are open to clients; the recent and asked ones change through the
    // server's own steps.
    RefuseUnless((type == "add" || type == "remove") && (name == kFavourites || name == kBlocked), "UNKNOWN_LIST");
    ContactList list(request, name);
    const bool blocking = name == kBlocked;
    if (type == "remove") {
        // Removing someone who is not on the list also answers REMOVED, but presence is told only
        // when a block was really lifted.
        if (list.Remove(other) && blocking)
            request.world.presence.Retell(request.playerId, request.edition, other);
        return ScriptData({{"result", "REMOVED"}});
    }

    RefuseUnless(IsSomeoneElse(request, other), "UNKNOWN_PLAYER");
    // Comes before any other change, so that a full list leaves the opposite list and the askings
    // as they were.
    if (!list.AddIfRoom(other, blocking ? request.config.maxBlocked : request.config.maxFriends))
        return ScriptData({{"result", "LIST_IS_OVER_MAX_SIZE"}});
    // `Remove` has to stand left of `&&`: it must run when blocking too, or a blocked player would
    // stay among the favourites. The result is true only when adding a favourite lifted a block.
    const bool wasBlocked = ContactList(request, blocking ? kFavourites : kBlocked).Remove(other) && !blocking;
    // Withdraws the caller's own asking. If it stayed, the blocked player could still accept it
    // and so put themselves back among the caller's favourites.
    if (blocking)
        ContactList(request, kAsked).Remove(other);
    else
        AcceptFriendship(request, other);
    if (blocking || wasBlocked)
        request.world.presence.Retell(request.playerId, request.edition, other);
    return ScriptData({{"result", "ADDED"}});
}

Json AskFriendship(Request& request) {
    const std::string other = request.data.Text("toProfileId");
    RefuseUnless(IsSomeoneElse(request, other), "UNKNOWN_PLAYER");
    request.CountMessage();
    // This row is what `AcceptFriendship` looks for later; the message alone would not make the
    // friendship mutual. The asker's favourites are not touched yet. Beyond 50 askings the oldest
    // is dropped, and being added by that player then no longer counts as an acceptance.
    ContactList(request, kAsked).AddDroppingOldest(other, kAskedKept);

    const PlayerCard me = request.MyCard();
    DeliverMessage(request, other,
                   {{"command", "REQUEST_FRIENDSHIP"},
                    {"category", "mail"},
                    {"title", "friend_request_tt"},
                    {"body", "Friendship_Request_Body"},
                    {"textButton", "OK"},
                    {"avatarName", me.avatar},
                    {"frameName", me.frame},
                    {"userLevel", me.level},
                    {"facebookId", me.facebookId},
                    {"pictureUrl", ""}});
    return ScriptData({{"sent", true}});
}

} // namespace server
