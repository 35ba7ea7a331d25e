/*
 * Turns a sign-in into a session and manages the identities that lead to an account. A login is
 * checked, looked up by the hash of its id, and given a new player if nobody owns it and the
 * caller asks for one; its details then go into the profile before a session is opened. Attaching
 * uses the same check and lookup, while detaching and deleting work on the rows directly. The
 * identities table links all of these, and its rows decide who owns what.
 */
#include "server/accounts/Login.h"

#include "server/core/Secrets.h"
#include "server/online/Channels.h"
#include "server/social/Referrals.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr const char* kDevice = "universal";
// These texts are stored as `kind` in the identities table, and `ChangeUserDetails` spells
// 'facebook' out in its own SQL, so the two must stay equal.
constexpr const char* kFacebook = "facebook";
constexpr const char* kApple = "apple";
constexpr std::size_t kMaxTokenBytes = 4096;

// Holds the id and token as the client sent them. `Link` stores only their hashes, though a
// Facebook id is also copied to the profile.
struct Identity {
    std::string kind;
    std::string id;
    std::string token;

    bool IsDevice() const { return kind == kDevice; }
};

/// A provider's token is checked here; a device's is checked against the hash stored at its first login.
Identity ReadIdentity(const World& world, const std::string& kind, const Fields& data) {
    // With other kinds refused here, `AuthTypes` may take whatever is neither a device nor
    // Facebook for Apple.
    Require(kind == kDevice || kind == kFacebook || kind == kApple, error::kNotFound, "Unknown kind of identity");
    Identity identity{kind, data.Text("id"), data.Text("token", kMaxTokenBytes)};
    Require(!identity.id.empty() && !identity.token.empty(), error::kBadRequest, "An id and a token are needed");
    if (!identity.IsDevice()) {
        Require(world.options.sandbox, error::kTokenRefused, "This server accepts no test sign-ins");
        // For kind "apple" and id "42" the one token accepted is "test-signin:apple:42".
        Require(SecretsMatch(identity.token, fmt::format("test-signin:{}:{}", kind, identity.id)), error::kTokenRefused,
                "UNRECOGNISED token");
    }
    return identity;
}

// Gives nothing when the identity is not linked, which is no error: the caller decides whether to
// create or link. A device with a known id but another token is refused.
std::optional<std::string> FindOwner(Database& database, const Identity& identity) {
    const auto row = database.First("SELECT player, token_hash FROM identities WHERE kind = ? AND id_hash = ?",
                                    {identity.kind, HashOf(identity.id)});
    if (!row)
        return std::nullopt;
    Require(!identity.IsDevice() || SecretsMatch(row->Text(1), HashOf(identity.token)), error::kTokenRefused,
            "UNRECOGNISED token");
    return row->Text(0);
}

void Link(Database& database, const Identity& identity, const std::string& playerId) {
    // The values follow the table's column order. A row that clashes with a constraint is ignored
    // rather than failing the statement, so the count of added rows is what tells of the clash.
    const int added = database.Run("INSERT OR IGNORE INTO identities VALUES (?, ?, ?, ?)",
                                   {identity.kind, HashOf(identity.id), HashOf(identity.token), playerId});
    Require(added == 1, error::kIdentityTaken, "The account already has an identity of this kind");
}

/// Every account begins with coins and gifts, so an address may make only so many in a while. The app's own backend
/// names no address.
void CountNewAccount(World& world, std::string_view address) {
    // A budget of 0 turns the limit off.
    if (address.empty() || world.config.newAccountsPerAddress == 0)
        return;
    WindowTally& made = world.newAccounts[std::string(address)];
    made.Renew(world.Now(), world.config.newAccountsWindow);
    Require(made.Allows(0, world.config.newAccountsPerAddress, 0), error::kTooManyAccounts,
            "Too many new accounts have been made from this network: please try again later");
    // `messages` counts accounts here. It rises only after the check, so a refused attempt uses up
    // nothing.
    ++made.messages;
}

std::string CreatePlayer(World& world, const Identity& identity, const std::string& requestId) {
    std::string playerId = NewId();
    Profile profile{.name = fmt::format("Player {}", 1000 + RandomBelow(9000)), .createdBy = requestId};
    if (identity.kind == kFacebook)
        profile.facebookId = identity.id;
    InsertPlayer(world.database, playerId, profile);
    Link(world.database, identity, playerId);
    // There is no `Request` during a login, so the wallet is made by hand for this one credit.
    Wallet(world.database, playerId, world.Now()).Credit(world.config.startingBalance, "New account");
    return playerId;
}

/// Keeps what the login tells of the player, and gives what the app is to follow up.
Json NoteLoginDetails(Database& database, const std::string& playerId, Profile& profile, const Fields& extra) {
    // A text without "@" leaves the stored address as it was.
    if (const std::string email = extra.TextOr("email", ""); email.find('@') != std::string::npos)
        profile.email = email;
    // Read with the larger record limit, then ignored if longer than `kMaxTextBytes`: a link
    // between the two limits is dropped and the login goes on.
    const std::string link = extra.Object("scriptData").TextOr("deepLink", "", Fields::kMaxRecordBytes);
    if (!profile.referralRedeemed && link.size() <= Fields::kMaxTextBytes && IsInvitation(database, link, playerId))
        profile.invitation = link;

    Json scriptData = {{"customData", Json::object()}};
    // The stored invitation is given at each login while the profile holds one, not just at the
    // login that brought it.
    if (!profile.invitation.empty())
        scriptData["customData"]["deepLink"] = profile.invitation;
    // The id is only handed back here. `MigratePlayer` stores it, and from then on this is
    // skipped.
    if (profile.legacyId.empty() && extra.Has("gsPlayerId"))
        scriptData["gsPlayerId"] = extra.Text("gsPlayerId");
    return scriptData;
}

} // namespace

Json LogIn(World& world, const std::string& kind, const Fields& data, std::string_view address) {
    const Identity identity = ReadIdentity(world, kind, data);
    const std::string requestId = data.TextOr("requestId", "");
    const std::optional<std::string> owner = FindOwner(world.database, identity);
    Require(owner || data.Flag("forceCreate"), error::kUnknownIdentity, "No account has this identity");
    if (!owner)
        CountNewAccount(world, address);
    const std::string playerId = owner ? *owner : CreatePlayer(world, identity, requestId);

    const Fields extra = data.Object("extra");
    const std::string segment = extra.Object("scriptData").Object("segments").TextOr("GAME", "");
    const Edition edition = EditionOfSegment(segment).value_or(Edition::Briscola);
    // Both records are read before anything is written, so that a damaged one stops the login and leaves the file as
    // it is.
    const Profile stored = LoadProfile(world.database, playerId);
    LoadProgress(world.database, playerId, edition);
    Profile profile = stored;
    Json scriptData = NoteLoginDetails(world.database, playerId, profile, extra);
    // A login that brings nothing new leaves the profile unwritten.
    if (profile != stored)
        SaveProfile(world.database, playerId, profile);

    // An app that missed the first answer may repeat its request. If "r1" created the account,
    // "r1" again finds an owner yet still reports a new player, while "r2" does not. An empty id
    // never counts, or accounts created without one would look new each time.
    const bool repeatsCreation = !requestId.empty() && requestId == profile.createdBy;
    return {{"userId", playerId},
            {"newPlayer", !owner || repeatsCreation},
            {"accessToken", world.sessions.Open(playerId, edition, world.Now())},
            {"scriptData", std::move(scriptData)}};
}

Json AttachIdentity(Request& request) {
    const Identity identity = ReadIdentity(request.world, request.data.Text("type"), request.data);
    const std::optional<std::string> owner = FindOwner(request.database, identity);
    Require(!owner || *owner == request.playerId, error::kIdentityTaken, "The identity belongs to another account");
    // Attaching an identity that the account already has succeeds without adding a row.
    if (!owner)
        Link(request.database, identity, request.playerId);
    if (identity.kind == kFacebook)
        request.MyProfile().facebookId = identity.id;
    return {{"userId", request.playerId}, {"newPlayer", false}};
}

Json DetachIdentity(Request& request) {
    const std::string kind = request.data.Text("type");
    const int removed = request.database.Run("DELETE FROM identities WHERE kind = ? AND id_hash = ? AND player = ?",
                                             {kind, HashOf(request.data.Text("id")), request.playerId});
    Require(removed == 1, error::kNotFound, "The account does not have this identity");
    // Asked after the deletion, because `AuthTypes` reads the table and would otherwise still
    // count the row being removed.
    Require(!AuthTypes(request).empty(), error::kNotAllowed, "An account keeps at least one identity");
    if (kind == kFacebook)
        request.MyProfile().facebookId.clear();
    return {};
}

Json DeletePlayer(Request& request) {
    // The sessions leave everything while the player's row still exists, and are detached only
    // once it is gone.
    for (Session* session : request.world.sessions.OfPlayer(request.playerId))
        LeaveEverything(request.world, *session);
    request.database.Run("DELETE FROM players WHERE id = ?", {request.playerId});
    for (Session* session : request.world.sessions.OfPlayer(request.playerId))
        request.world.sessions.DetachPlayer(*session);
    return {};
}

std::vector<std::string> AuthTypes(Request& request) {
    std::vector<std::string> types;
    // Descending order gives "universal", "facebook", "apple", so the answer runs "DE", "FB",
    // "AP".
    for (const Row& row : request.database.Query("SELECT kind FROM identities WHERE player = ? ORDER BY kind DESC",
                                                 {request.playerId})) {
        const std::string kind = row.Text(0);
        types.emplace_back(kind == kDevice ? "DE" : kind == kFacebook ? "FB" : "AP");
    }
    return types;
}

} // namespace server
