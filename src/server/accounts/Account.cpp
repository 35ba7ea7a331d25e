#include "server/accounts/Account.h"

#include "server/accounts/Login.h"
#include "server/core/PlayerText.h"
#include "server/core/Text.h"
#include "server/economy/Levels.h"
#include "server/economy/LightWheel.h"
#include "server/economy/Tables.h"
#include "server/social/Leaderboards.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kMaxChoiceBytes = 64;
constexpr int kFreeNameChanges = 2;
/// Without it the app would take the previous rank for 0, and show a first rank as a fall.
constexpr int kNoPreviousRank = -1000;
constexpr const char* kChoices[] = {"deck",  "gameStyle",       "gameLength", "ratedAndroid",
                                    "table", "bundleNameTable", "ratedIos"};

int Percent(int part, int whole) {
    return whole == 0 ? 0 : static_cast<int>((part * 100LL + whole / 2) / whole);
}

void NoteVersion(Request& request) {
    Progress& progress = request.MyProgress();
    const int version = request.data.Object("scriptData").CountOr("version", progress.version);
    if (version == progress.version)
        return;
    request.session.versionChanged = progress.version != 0;
    progress.previousVersion = progress.version;
    progress.version = version;
}

Json GameData(Request& request) {
    const Progress& progress = request.MyProgress();
    Json owed = LevelBonusesJson(request);
    Json game = {{"status", progress.level},
                 {"newStatus", !owed.empty()},
                 {"levelBonuses", std::move(owed)},
                 {"deck", "napoletane"},
                 {"gameStyle", "classica"},
                 {"gameLength", "SHORT"},
                 {"userChatEnabled", progress.chatEnabled},
                 {"block", request.config.maxBlocked},
                 {"pref", request.config.maxFriends},
                 {"forceRemoveAds", 0},
                 {"total", progress.statistics.played},
                 {"won_perc", Percent(progress.statistics.won, progress.statistics.played)}};
    for (const auto& choice : progress.choices)
        game[choice.first] = choice.second;
    game["prevRanks"] = {{"MLDRBRD-4", PreviousOnlineRank(request).value_or(kNoPreviousRank)}};
    return game;
}

Json PlayerData(Request& request) {
    const Profile& profile = request.MyProfile();
    return {{"authType", AuthTypes(request)},
            {"avatar", profile.avatar},
            {"frame", profile.frame},
            {"email", profile.email},
            {"userNameChanged", profile.nameChanges},
            {"gameData", {{Segment(request.edition), GameData(request)}}}};
}

Json UserStats(const Statistics& statistics) {
    // "last5" tells a win from anything else, as it always has; "last5Drawn" picks the draws out of the rest.
    Json won = Json::array();
    Json drawn = Json::array();
    for (const Outcome outcome : statistics.lastResults) {
        won.push_back(outcome == Outcome::Won);
        drawn.push_back(outcome == Outcome::Drawn);
    }
    return {{"scopeTaken", statistics.scopeTaken},
            {"scopeReceived", statistics.scopeReceived},
            {"last5", std::move(won)},
            {"last5Drawn", std::move(drawn)},
            {"settebello", Percent(statistics.settebelli, statistics.played)},
            {"days", statistics.daysPlayed},
            {"maxPoints", statistics.bestPoints}};
}

/// The app reads the reason from the response itself, and would not find it if there were a "scriptData". A name
/// that the rules refuse also says which rule.
Json NameRefused(const char* reason, const char* rule = nullptr) {
    Json refusal = {{"message", reason}};
    if (rule)
        refusal["rule"] = rule;
    return {{"error", {{"USERNAME", std::move(refusal)}}}};
}

/// A name that would pass for the house's.
constexpr const char* kReservedRule = "RESERVED";

} // namespace

Json AccountDetails(Request& request) {
    NoteVersion(request);
    const Progress& progress = request.MyProgress();
    const std::string segment = Segment(request.edition);
    const EditionRules& rules = request.config.editions.at(request.edition);
    const bool noAds = progress.noAdsUntil > request.now;

    Json scriptData = {
        {"playerData", PlayerData(request)},
        {"customData", {{"version", progress.version}}},
        {"userStats", UserStats(progress.statistics)},
        {"scoreExperience", progress.experience},
        {"currentLevelMinPoints", ExperienceOfLevel(rules, progress.level)},
        {"nextLevelMissingPoints", std::max(0, ExperienceOfLevel(rules, progress.level + 1) - progress.experience)},
        {"versionPrevious", progress.previousVersion},
        {"versionChanged", request.session.versionChanged},
        {"referralRedeemed", request.MyProfile().referralRedeemed},
        {"tablesStats" + segment, TableStatistics(request)},
        {"removeAds" + segment, {{"enabled", noAds}, {"shortCode", noAds ? progress.noAdsProduct : ""}}}};
    scriptData.update(LightWheelState(request));

    const Amount balance = request.wallet.Balance();
    return {{"userId", request.playerId},
            {"displayName", request.MyProfile().name},
            {"currency1", balance.coins},
            {"currency2", balance.gems},
            {"scriptData", std::move(scriptData)}};
}

Json ChangeUserDetails(Request& request) {
    const Fields changes = request.data.Object("scriptData");
    Profile& profile = request.MyProfile();
    if (changes.TextOr("type", "STD") == "REM_FB_FROM_PR") {
        request.database.Run("DELETE FROM identities WHERE player = ? AND kind = 'facebook'", {request.playerId});
        RefuseUnless(!AuthTypes(request).empty(), "LAST_IDENTITY");
        profile.facebookId.clear();
        return ScriptData({});
    }

    for (const char* choice : kChoices)
        if (changes.Has(choice))
            request.MyProgress().choices[choice] = changes.Text(choice, kMaxChoiceBytes);
    if (changes.Has("userChatEnabled"))
        request.MyProgress().chatEnabled = changes.Flag("userChatEnabled");
    if (changes.Has("serverMigrationAccepted"))
        profile.migrationConsent = changes.Text("serverMigrationAccepted", kMaxChoiceBytes);
    if (changes.Has("avatar")) {
        profile.avatar = changes.Text("avatar", kMaxChoiceBytes);
        RefuseUnless(MayWear(profile, profile.avatar), "AVATAR_NOT_YOURS");
    }
    if (changes.Has("frame")) {
        profile.frame = changes.Text("frame");
        RefuseUnless(profile.frames.contains(profile.frame), "FRAME_LOCKED");
    }
    return ScriptData({});
}

Json ChangeName(Request& request) {
    const NameCheck check = CheckNickname(Trimmed(request.data.TextOr("newName", "", Server::kMaxCallBytes)));
    if (check.problem)
        return NameRefused("INVALID_NAME", NameOfProblem(*check.problem));
    const std::string& name = check.name;
    Profile& profile = request.MyProfile();
    // Keeping one's name is no change: it costs nothing and uses up none of the free ones.
    if (name == profile.name)
        return ScriptData({{"displayName", name}, {"free", true}});
    // The app shows its word for a name that cannot be used, as for any rule that it does not know.
    if (IsReservedName(name))
        return NameRefused("INVALID_NAME", kReservedRule);
    // The name that the app gives a new account at its first start replaces the server's own, and is nobody's choice:
    // it takes none of the free changes. It is taken so only once, and never after a change.
    const bool isFirstName = request.data.Flag("firstName") && !profile.named && profile.nameChanges == 0;
    const bool isFree = isFirstName || (request.data.Flag("forFree") && profile.nameChanges < kFreeNameChanges);
    if (!isFree && !request.wallet.Charge({request.config.nicknamePrice}, "Nickname"))
        return NameRefused("NO_COINS");
    profile.name = name;
    profile.named = true;
    if (!isFirstName)
        ++profile.nameChanges;
    return ScriptData({{"displayName", name}, {"free", isFree}});
}

Json MigratePlayer(Request& request) {
    const std::string legacyId = request.data.Text("gsPlayerId");
    Profile& profile = request.MyProfile();
    RefuseUnless(!legacyId.empty(), "UNKNOWN_PLAYER");
    RefuseUnless(profile.legacyId.empty() || profile.legacyId == legacyId, "ALREADY_MIGRATED");
    profile.legacyId = legacyId;
    return ScriptData({{"migrated", true}});
}

/// Reminders are scheduled on the device and the server pushes nothing, so it has no reason to keep the token.
Json RegisterForPush(Request& request) {
    RefuseUnless(!request.data.Text("pushId", Fields::kMaxRecordBytes).empty(), "INVALID_TOKEN");
    return ScriptData({});
}

} // namespace server
