/*
 * Stores players, their progress in each edition and their unspun level wheels, mostly as JSON
 * text in database rows. A player's name and level have columns of their own and are absent from
 * the JSON, so each load puts them back after parsing. The save functions write the whole record,
 * so a caller loads, changes and saves without another save of that record in between, or the
 * earlier change is lost. `LoadCard` builds on the stored profile and filters it through `MayWear`
 * before others see it.
 */
#include "server/store/Players.h"

#include "server/core/Errors.h"
#include "server/store/Database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

// The try block spans the whole function, so text that is not JSON and members of the wrong type
// both end as `DamagedRecord`, naming the record and the player. Other exceptions pass through.
template <class Record>
Record Read(const std::string& stored, std::string_view what, const std::string& id) try {
    return nlohmann::json::parse(stored).get<Record>();
} catch (const nlohmann::json::exception& problem) {
    throw DamagedRecord(fmt::format("The {} of player {} is damaged: {}", what, id, problem.what()));
}

constexpr std::string_view kFacebookPicturePrefix = "fb_";

/// The app shows the Facebook picture of the card's id for these, and for the picture of a given id.
bool IsFacebookAvatar(const std::string& avatar) {
    return avatar == "newAvatar_fb" || avatar == "avatar_fb" || avatar.starts_with(kFacebookPicturePrefix);
}

} // namespace

// With the linked id 123, "fb_123" is allowed and "fb_124" is not. The test for an empty id
// matters because a bare "fb_" would otherwise equal the id of an unlinked account. "newAvatar_fb"
// and "avatar_fb" lack the prefix and are allowed to anyone.
bool MayWear(const Profile& profile, const std::string& avatar) {
    if (!avatar.starts_with(kFacebookPicturePrefix))
        return true;
    return !profile.facebookId.empty() && avatar.substr(kFacebookPicturePrefix.size()) == profile.facebookId;
}

// A match's outcome was once stored as whether it was won.
void to_json(nlohmann::json& stored, Outcome outcome) {
    // The enumerators' numbers are the stored format, so renumbering them would change the meaning
    // of matches already saved.
    stored = static_cast<int>(outcome);
}

void from_json(const nlohmann::json& stored, Outcome& outcome) {
    if (stored.is_boolean()) {
        outcome = stored.get<bool>() ? Outcome::Won : Outcome::Lost;
        return;
    }
    // A number other than 1 or 2 reads as lost, 7 for example. A value that is neither a number
    // nor a boolean throws, and `Read` reports the record as damaged.
    const int code = stored.get<int>();
    outcome = code == static_cast<int>(Outcome::Won) || code == static_cast<int>(Outcome::Drawn) ? Outcome{code}
                                                                                                 : Outcome::Lost;
}

// A member that a stored record lacks keeps its default, so adding one needs no new schema version.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, avatar, frame, frames, nameChanges, named, facebookId, email,
                                                createdBy, legacyId, migrationConsent, invitation, referralRedeemed,
                                                gifts, mailDay, mailsThatDay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TableProgress, played, unlocked, rewardTaken, stakePaid, paymentId,
                                                drawnRow, openedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Statistics, played, won, scopeTaken, scopeReceived, settebelli,
                                                bestPoints, daysPlayed, lastDay, lastResults)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, experience, statistics, tables, multipliableCoins,
                                                multipliableExperience, dailyPrizeDay, dailyPrizeStep, freeProductAt,
                                                wheelStep, goldOfferEnds, goldSpinsOwed, noAdsProduct, noAdsUntil,
                                                choices, chatEnabled, version, previousVersion, announcementsRead,
                                                onlineGamesUntil)

void InsertPlayer(Database& database, const std::string& id, const Profile& profile) {
    // The parameters only view the text, and the temporary from `dump()` lives until `Run`
    // returns, so it can be passed directly.
    database.Run("INSERT INTO players (id, name, profile) VALUES (?, ?, ?)",
                 {id, profile.name, nlohmann::json(profile).dump()});
}

bool PlayerExists(Database& database, const std::string& id) {
    return database.First("SELECT 1 FROM players WHERE id = ?", {id}).has_value();
}

Profile LoadProfile(Database& database, const std::string& id) {
    // `value()` throws `std::bad_optional_access` when there is no such player; where the id may
    // be unknown, ask `PlayerExists` first.
    const Row row = database.First("SELECT name, profile FROM players WHERE id = ?", {id}).value();
    auto profile = Read<Profile>(row.Text(1), "profile", id);
    profile.name = row.Text(0);
    return profile;
}

void SaveProfile(Database& database, const std::string& id, const Profile& profile) {
    // Creates no player: for an unknown id the update matches no row.
    database.Run("UPDATE players SET name = ?, profile = ? WHERE id = ?",
                 {profile.name, nlohmann::json(profile).dump(), id});
}

Progress LoadProgress(Database& database, const std::string& id, Edition edition) {
    const auto row =
        database.First("SELECT level, state FROM progress WHERE player = ? AND edition = ?", {id, Segment(edition)});
    // No row means that the edition has not been saved for this player yet; the defaults then
    // apply, starting at level 1.
    if (!row)
        return {};
    auto progress = Read<Progress>(row->Text(1), fmt::format("{} progress", Segment(edition)), id);
    progress.level = row->Int(0);
    return progress;
}

void SaveProgress(Database& database, const std::string& id, Edition edition, const Progress& progress) {
    // Inserts on the first save and overwrites after that. The numbered parameters let the update
    // reuse the level and state already bound.
    database.Run("INSERT INTO progress (player, edition, level, state) VALUES (?1, ?2, ?3, ?4) "
                 "ON CONFLICT DO UPDATE SET level = ?3, state = ?4",
                 {id, Segment(edition), progress.level, nlohmann::json(progress).dump()});
}

PlayerCard LoadCard(Database& database, const std::string& id, Edition edition) {
    const Profile profile = LoadProfile(database, id);
    // Reads only the level column, so the card neither parses the progress nor fails when that
    // JSON is damaged.
    const auto row =
        database.First("SELECT level FROM progress WHERE player = ? AND edition = ?", {id, Segment(edition)});
    // A picture of another account, worn before it was refused or after the link was undone, is not shown.
    const bool mayWear = MayWear(profile, profile.avatar);
    const bool showsFacebook = mayWear && IsFacebookAvatar(profile.avatar);
    // The values follow the order of the members of `PlayerCard`, so reordering those would mix up
    // the texts unnoticed. A refused avatar becomes the default one and leaves the Facebook id
    // empty.
    return {id,
            profile.name,
            mayWear ? profile.avatar : Profile{}.avatar,
            profile.frame,
            showsFacebook ? profile.facebookId : "",
            row ? row->Int(0) : 1};
}

std::vector<LevelBonus> LoadLevelBonuses(Database& database, const std::string& id, Edition edition) {
    std::vector<LevelBonus> owed;
    for (const Row& row : database.Query("SELECT level, sector, coins FROM level_bonuses "
                                         "WHERE player = ? AND edition = ? ORDER BY number",
                                         {id, Segment(edition)}))
        owed.push_back({row.Int(0), row.Int(1), row.Int(2)});
    return owed;
}

void AddLevelBonus(Database& database, const std::string& id, Edition edition, const LevelBonus& bonus) {
    // Gives no `number`, the column by which loading and taking find the oldest, so the table has
    // to supply rising ones.
    database.Run("INSERT INTO level_bonuses (player, edition, level, sector, coins) VALUES (?, ?, ?, ?, ?)",
                 {id, Segment(edition), bonus.level, bonus.sector, bonus.coins});
}

std::optional<LevelBonus> TakeLevelBonus(Database& database, const std::string& id, Edition edition) {
    // Finding, deleting and returning the wheel is a single statement, so the same wheel cannot be
    // handed out twice. With wheels for levels 3 and 4 added in that order, the first call gives
    // 3, the second 4 and the third nothing.
    const auto row = database.First("DELETE FROM level_bonuses WHERE number = (SELECT number FROM level_bonuses "
                                    "WHERE player = ? AND edition = ? ORDER BY number LIMIT 1) "
                                    "RETURNING level, sector, coins",
                                    {id, Segment(edition)});
    if (!row)
        return std::nullopt;
    return LevelBonus{row->Int(0), row->Int(1), row->Int(2)};
}

} // namespace server
