#pragma once

#include "server/core/Edition.h"
#include "server/core/Inflows.h"
#include "server/core/Json.h"
#include "server/store/Wallet.h"

#include <map>
#include <memory>

namespace server {

inline constexpr std::string_view kFilesRoute = "/files/";

struct Table {
    std::string code;
    int matchesToUnlock = 0; ///< Played at the table before it.
    Amount stake;
    Amount prize; ///< The selector multiplies its coins.
    Amount unlockReward;
    bool fortuneCookie = false;
};

/// Values of which one is drawn, each as likely as it is heavy.
struct Lottery {
    std::vector<int> values;
    std::vector<int> weights;
};

struct EditionRules {
    int maxPoints = 0;
    int pointsPerExperienceRate = 1; ///< A match gives its rate for every so many points.
    int firstLevel = 0;              ///< Experience from level 1 to level 2.
    int levelGrowth = 0;             ///< How much more each further level takes.
    Time shortestMatch = 0;          ///< Seconds in which no whole match can be played; 0 for a test.
};

struct Frame {
    std::string id;
    std::string title;
    int level = 1;
};

struct LightWheelStep {
    int seconds = 0; ///< How long the gold wheel is offered, and the standard one rests, after a standard spin.
    std::vector<Amount> standard;
    std::vector<Amount> gold;
};

struct Product {
    std::string id;
    std::string storeId; ///< "{edition}" stands for "briscola" or "scopa".
    std::string category;
    std::string type;
    std::string picture;
    int cents = 0;
    Amount gives;
    bool secret = false; ///< The catalogue does not tell what it gives.
    int noAdsDays = 0;
    int goldSpins = 0;
};

/// A part of the configuration that the server passes on without reading it.
using Document = std::shared_ptr<const Json>;

struct Announcement {
    std::string id;
    std::string type;
    int afterWins = 0;
    Document texts;
};

/// Every price, prize and cooldown. default.json holds the values, and docs/server.md explains them.
struct Config {
    Amount startingBalance;
    int nicknamePrice = 0;
    int maxFriends = 0;
    int maxBlocked = 0;
    std::string supportAddress;
    bool relayRooms = false;
    /// What others may send a player, or post to a chat channel, in a window of time.
    ReceivingBudget received;
    /// How many accounts one address may make in `newAccountsWindow`; 0 for any number.
    int newAccountsPerAddress = 0;
    Time newAccountsWindow = 0;
    /// The header in which a reverse proxy on this machine names the address that it serves; empty when there is none.
    std::string addressHeader;

    std::vector<Table> tables;
    Lottery selectorPercents;
    int onlineWin = 0;
    int onlineLoss = 0;
    /// How long a member whose channel closed keeps their seat from the other's computer, while their app reconnects.
    Time reconnectWindow = 0;
    /// How long the awaited seat of a match may throw nothing, its channel open, before the other's computer may take
    /// it.
    Time idleWindow = 0;
    /// How long after the referee saw a game end the server pays a member who has not claimed it: long enough for any
    /// app to claim it itself, through a rejoin and a long outage.
    Time unclaimedGamePaidAfter = 0;
    /// The least time, in milliseconds, from a counted throw to a throw of a member's computer that counts after it:
    /// more than an honest app's table takes to show a throw, less than a player would wait for one.
    std::int64_t computerPaceMs = 0;
    /// How long the server waits for the throw of a seat that a member's computer holds, from the table's latest
    /// input, before it throws the shared computer's choice itself; only the table's pace while that member's channel
    /// is closed.
    Time computerWait = 0;
    Table friendlyTable;

    std::map<Edition, EditionRules> editions;
    int winRate = 0;
    int loseRate = 0;
    int leastExperience = 0;
    int multiplier = 1;
    int maxLevel = 1;
    Lottery levelWheel;
    int levelWheelPercentPerLevel = 0;
    std::map<std::string, std::string> levelUpTexts;
    std::vector<Frame> frames;

    std::vector<Amount> dailyPrizes;
    int freeProductGems = 0;
    int freeProductCooldown = 0;
    int referralGems = 0;
    int maxReferrals = 0;
    int welcomeCoins = 0;
    std::string welcomeFrame;
    int upgradeGems = 0;
    int upgradeFromVersion = 0;
    std::vector<LightWheelStep> lightWheel;
    std::vector<Product> products;

    std::vector<Announcement> announcements;
    int latestVersion = 0;
    std::map<std::string, std::string> downloads; ///< Short code to file name.
    std::map<std::string, std::string> files;     ///< File name to its path in the share folder.
    Document entities;
    Document updateTexts;
    Document fortuneCookies;
    Document remote;

    /// Null when no table against the computer has this code.
    const Table* FindTable(const std::string& code) const;
};

/// The text of default.json, which the build puts into the program.
std::string_view DefaultConfigJson();

/// The built-in configuration with a JSON merge patch applied. Throws when the result makes no sense.
Config LoadConfig(const std::string& patchJson);

} // namespace server
