/*
 * Turns the account and login replies into records and moves part of their content into the
 * player's shared state. The account path picks out the script data, the player object and the
 * current edition's game object, then lets small readers fill one part of the record each.
 * Optional fields fall back to defaults, while a missing object that the record depends on throws.
 * Gold spins, level bonuses, messages and the previous rank are handed on only after those readers
 * have finished.
 */
#include "backend/braincloud/convert/BraincloudDataConverter.h"

#include "backend/braincloud/convert/ReplyReading.h"
#include "backend/contract/links/MessageLinks.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "engine/core/Text.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"

#include <algorithm>
#include <limits>

using namespace reply;

namespace {

void ReadExperience(AccountDetailsData& account, const BCGSData& script) {
    using Limits = std::numeric_limits<int>;
    account.userExperience = Number(script, "scoreExperience");
    account.userExperienceMissing = Number(script, "nextLevelMissingPoints");
    // The sum is taken in 64 bits and then held within int, so two large values cannot overflow.
    // With 1200 points and 300 missing, the next level starts at 1500.
    account.userExperienceNextLevel = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{account.userExperience} + account.userExperienceMissing, Limits::min(), Limits::max()));
    account.userExperienceCurrentLevel = Number(script, "currentLevelMinPoints");
}

void ReadPlayer(AccountDetailsData& account, const BCGSData& player) {
    account.authType = player.GetStringList("authType").value_or(std::vector<std::string>());
    account.avatarName = player.GetString("avatar");
    account.frameName = player.GetString("frame");
    account.email = player.GetString("email");
    // A reply without this key counts as 1, unlike most numbers here, which fall back to 0. A key
    // that is present but unreadable throws.
    account.UsernameChanged = NumberOr(player, "userNameChanged", 1);
}

void ReadGame(AccountDetailsData& account, const BCGSData& game) {
    account.userLevel = Number(game, "status");
    account.hasUserLeveledUp = Flag(game, "newStatus");
    account.favouriteDeck = game.GetString("deck");
    account.gameRules = game.GetString("gameStyle");
    account.pointsType = game.GetString("gameLength");
    account.isOnlineChatEnabled = Flag(game, "userChatEnabled");
    account.maxBlockedOpponents = Number(game, "block");
    account.maxFavouriteOpponents = Number(game, "pref");
    account.NoAdsForceRemove = Number(game, "forceRemoveAds");
    // The presence of the key is the answer; its value is not looked at, so even a stored false
    // counts as rated.
    account.has_rated_android = game.ContainsKey("ratedAndroid");
    account.has_rated_ios = game.ContainsKey("ratedIos");
}

void ReadVersions(AccountDetailsData& account, const BCGSData& script) {
    // The object must exist, but a missing version inside it gives 0.
    account.currentVersion = Number(RequiredObject(script, "customData"), "version");
    account.lastVersion = Number(script, "versionPrevious");
    account.isVersionChanged = Flag(script, "versionChanged");
}

// Accepts an empty object, which leaves the removal disabled.
void ReadAdRemoval(AccountDetailsData& account, const BCGSData& removal) {
    account.NoAdsEnabled = FlagOrFalse(removal, "enabled");
    account.NoAdsShortcode = removal.GetString("shortCode");
}

StatisticsData ReadStatistics(const BCGSData& game, const BCGSData& stats) {
    StatisticsData statistics;
    statistics.totalGames = Number(game, "total");
    statistics.gamesWonPercentage = Number(game, "won_perc");
    // From here the numbers come from the user statistics and must be present, whereas the two
    // totals above settle for 0. The lists of recent games may be absent and are then empty.
    statistics.scopeTaken = RequiredNumber(stats, "scopeTaken");
    statistics.scopeReceived = RequiredNumber(stats, "scopeReceived");
    statistics.lastGamesStatus = stats.GetBooleanList("last5").value_or(std::vector<bool>());
    statistics.lastGamesDrawn = stats.GetBooleanList("last5Drawn").value_or(std::vector<bool>());
    statistics.settebelloTakenPercentage = RequiredNumber(stats, "settebello");
    statistics.totalDaysBriscola = RequiredNumber(stats, "days");
    statistics.maxPointsBriscola = RequiredNumber(stats, "maxPoints");
    return statistics;
}

UserGlobals::TableDataMap ReadTables(const BCGSData& tables) {
    UserGlobals::TableDataMap progress;
    for (const auto& entry : tables.BaseData()) {
        // Each key is a table's code and its value must be an object; anything else rejects the
        // whole reply. A table with no fields reads as never played, locked and unredeemed.
        const BCGSData table = RequiredObject(tables, entry.first);
        progress[entry.first] = {.gamesPlayed = NumberOr(table, "tot", 0),
                                 .isUnlocked = FlagOrFalse(table, "unlock"),
                                 .isUnlockRewardRedeemed = FlagOrFalse(table, "unlockRewardRedeem")};
    }
    return progress;
}

void HandOnMessages(const BCGSData& script) {
    const auto messages = script.GetBCGSDataList("messages");
    // The inbox may not be there yet and the list is optional; without either, nothing is
    // delivered.
    if (auto* inbox = IRemoteMessageInbox::Current(); inbox && messages)
        inbox->ParseMessages(*messages);
}

} // namespace

AccountDetailsData BraincloudDataConverter::ConvertAccountDetails(const AccountDetailsResponse& response) {
    const Edition edition = Edition::Current();
    const BCGSData script = RequiredScriptData(response);
    const BCGSData player = RequiredObject(script, "playerData");
    const BCGSData game = RequiredObject(RequiredObject(player, "gameData"), edition.Segment());

    AccountDetailsData account;
    account.username = response.DisplayName();
    account.userId = response.UserId();
    account.currency1 = response.Currency1().value_or(0);
    account.currency2 = response.Currency2().value_or(0);
    account.referralRedeemed = Flag(script, "referralRedeemed");
    ReadExperience(account, script);
    ReadPlayer(account, player);
    ReadGame(account, game);
    ReadVersions(account, script);
    // An absent key gives an empty object, but a key that holds something other than an object
    // throws.
    ReadAdRemoval(account, ObjectOrEmpty(script, edition.RemoveAdsKey()));
    account.statistics = ReadStatistics(game, RequiredObject(script, "userStats"));
    account.tablesData = ReadTables(ObjectOrEmpty(script, edition.TableStatsKey()));

    // The wheel's state goes into the record, while the gold spins go straight to the globals.
    const PushWinData wheel = ReadLightWheel(script);
    account.PushWinWheelStep = wheel.PushWinWheelStep;
    account.PushWinWheelCountdown = wheel.PushWinWheelCountdown;
    account.PushWinWheelUtcNow = wheel.PushWinWheelUtcNow;
    GlobalsManager::Globals().PushWinGoldSpinsOwed = wheel.goldSpinsOwed;
    // Here the bonuses lie in the edition's game object, not at the top of the script data as in a
    // level-up answer.
    AdoptLevelBonuses(game);

    HandOnMessages(script);
    // Without this key the stored rank stays as it was. ConvertToLeaderBoardEntriesData later
    // measures the online trend against it.
    if (game.ContainsKey("prevRanks"))
        GlobalsManager::Settings().previousRankMultiplayer = Number(RequiredObject(game, "prevRanks"), "MLDRBRD-4");
    return account;
}

AuthenticationData BraincloudDataConverter::ConvertAuthenticationDetails(const AuthenticationResponse& response) {
    const BCGSData& fields = response.BaseData();
    AuthenticationData login;
    // An empty reply is marked with code 1, so that it differs from a reply that merely lacks a
    // code, which gives 0.
    login.code = fields.BaseData().empty() ? 1 : Number(fields, "code");
    login.legacyPlayerId = response.ScriptData().value_or(BCGSData()).GetString("gsPlayerId");
    // The flag is accepted as a boolean or as the text "true" in any letter case.
    login.isNewPlayer =
        Flag(fields, "newPlayer") || engine::Text::EqualsIgnoringCase(fields.GetString("newPlayer"), "true");
    login.data = fields;
    GlobalsManager::Globals().isNewPlayer = login.isNewPlayer;
    return login;
}
