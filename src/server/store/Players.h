#pragma once

#include "server/core/Edition.h"
#include "server/core/Time.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

class Database;

/// What a player has in both editions.
struct Profile {
    std::string name;
    std::string avatar = "newAvatar_01";
    std::string frame = "frame_1";
    std::set<std::string> frames = {"frame_1"};
    int nameChanges = 0;
    bool named = false; ///< The app has given the account its first name, which is no change.
    std::string facebookId;
    std::string email;
    std::string createdBy; ///< The request id of the login that created the account.
    std::string legacyId;  ///< The player's id on the previous backend, once migrated.
    std::string migrationConsent;
    std::string invitation; ///< The referral that opened the app, until it is redeemed.
    bool referralRedeemed = false;
    std::set<std::string> gifts; ///< The one-time rewards already taken.
    std::int64_t mailDay = 0;
    int mailsThatDay = 0;

    bool operator==(const Profile&) const = default;
};

struct TableProgress {
    int played = 0;
    bool unlocked = false;
    bool rewardTaken = false;
    bool stakePaid = false;
    std::string paymentId; ///< The device's name for the stake that was paid last.
    int drawnRow = -1;     ///< The selector's row for the next match saved here; -1 without a draw.
    Time openedAt = 0;     ///< When the stake or the selector opened the match to be saved here; 0 when none is open.

    bool operator==(const TableProgress&) const = default;
};

/// How a match ended for the player, as the profile's last matches show it.
enum class Outcome : int { Lost = 0, Won = 1, Drawn = 2 };

struct Statistics {
    int played = 0;
    int won = 0;
    int scopeTaken = 0;
    int scopeReceived = 0;
    int settebelli = 0;
    int bestPoints = 0;
    int daysPlayed = 0;
    std::int64_t lastDay = 0;
    std::vector<Outcome> lastResults; ///< Oldest first.

    bool operator==(const Statistics&) const = default;
};

/// A bonus wheel that a new level brought and that is not spun yet: the sector that its spin lands on, and the coins
/// that it pays. Its other prizes follow from its level.
struct LevelBonus {
    int level = 0;
    int sector = 0;
    int coins = 0;

    bool operator==(const LevelBonus&) const = default;
};

/// What a player has in one edition.
struct Progress {
    int level = 1;
    int experience = 0;
    Statistics statistics;
    std::map<std::string, TableProgress> tables;

    /// When the player's last game saved online could have ended at the soonest: the next starts no sooner.
    Time onlineGamesUntil = 0;
    int multipliableCoins = 0; ///< What the last match paid, until the multiplier has been used on it.
    int multipliableExperience = 0;

    std::int64_t dailyPrizeDay = 0;
    int dailyPrizeStep = 0;
    Time freeProductAt = 0;
    int wheelStep = 1; ///< Of the last standard spin.
    Time goldOfferEnds = 0;
    int goldSpinsOwed = 0;
    std::string noAdsProduct;
    Time noAdsUntil = 0;

    std::map<std::string, std::string> choices; ///< Deck, rules and the like, under their wire names.
    bool chatEnabled = false;
    int version = 0;
    int previousVersion = 0;
    std::set<std::string> announcementsRead;

    bool operator==(const Progress&) const = default;
};

/// Whether the player may wear that avatar: the Facebook picture of an id ("fb_<id>") only when it is their linked
/// account's.
bool MayWear(const Profile& profile, const std::string& avatar);

/// What other players may see of someone. Their Facebook id is there only while their avatar is the picture of it.
struct PlayerCard {
    std::string id;
    std::string name;
    std::string avatar;
    std::string frame;
    std::string facebookId;
    int level = 1;
};

void InsertPlayer(Database& database, const std::string& id, const Profile& profile);
bool PlayerExists(Database& database, const std::string& id);
Profile LoadProfile(Database& database, const std::string& id);
void SaveProfile(Database& database, const std::string& id, const Profile& profile);
Progress LoadProgress(Database& database, const std::string& id, Edition edition);
void SaveProgress(Database& database, const std::string& id, Edition edition, const Progress& progress);
PlayerCard LoadCard(Database& database, const std::string& id, Edition edition);

/// The level wheels are kept beside the progress, which every call that changes something writes again: a player may
/// leave one unspun for each level reached. Oldest first.
std::vector<LevelBonus> LoadLevelBonuses(Database& database, const std::string& id, Edition edition);
void AddLevelBonus(Database& database, const std::string& id, Edition edition, const LevelBonus& bonus);
/// Removes the oldest, and gives it; nothing when none is owed.
std::optional<LevelBonus> TakeLevelBonus(Database& database, const std::string& id, Edition edition);

} // namespace server
