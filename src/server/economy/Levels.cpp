/*
 * Turns experience into levels, and levels into bonus wheels and frames. GainExperience raises the
 * level in the player's progress, stores one drawn wheel for each level passed and puts the news
 * into the script data; RedeemLevelBonus later takes the oldest stored wheel and credits its
 * coins. The coins are fixed when a wheel is drawn, so a later change of the configured prizes
 * alters only how WheelOf shows it. The other functions list levels and frames for the app or
 * award the frames that it asks for.
 */
#include "server/economy/Levels.h"

#include "server/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace server {
namespace {

constexpr int kMaxExperience = 1'000'000'000;
constexpr std::size_t kMaxAwards = 100;

std::vector<int> WheelValues(const Config& config, int level) {
    // Level 2 is the first that can be reached, so it pays the configured values as they are. At
    // 10 percent per level, level 5 gives 130, and 250 coins become 325.
    const int percent = 100 + (level - 2) * config.levelWheelPercentPerLevel;
    std::vector<int> values;
    for (const int coins : config.levelWheel.values)
        values.push_back(static_cast<int>(std::int64_t{coins} * percent / 100));
    return values;
}

/// A wheel as the app shows it: the prizes of its level, landing on the coins that it pays. A wheel drawn under
/// other prizes, or carried from a record that kept only its coins, shows them where it lands.
struct Wheel {
    int level = 0;
    std::vector<int> values;
    int sector = 0;
};

Wheel WheelOf(const Config& config, const LevelBonus& bonus) {
    Wheel wheel{bonus.level, WheelValues(config, bonus.level), 0};
    const int sectors = static_cast<int>(wheel.values.size());
    // The stored sector may lie beyond a wheel that has fewer sectors now. The configuration must
    // hold at least one value, since clamp needs an upper bound that is not below 0.
    wheel.sector = std::clamp(bonus.sector, 0, sectors - 1);
    int& landing = wheel.values.at(static_cast<std::size_t>(wheel.sector));
    if (landing == bonus.coins)
        return wheel;
    // Another sector with the right coins is preferred to rewriting one. With prizes 100, 200, 300
    // and a bonus at sector 0, 300 coins move the landing to sector 2, while 250 coins replace the
    // 100.
    if (const auto found = std::find(wheel.values.begin(), wheel.values.end(), bonus.coins);
        found != wheel.values.end())
        wheel.sector = static_cast<int>(found - wheel.values.begin());
    else
        landing = bonus.coins;
    return wheel;
}

Json WheelsJson(const Config& config, const std::vector<LevelBonus>& owed) {
    Json list = Json::array();
    for (const LevelBonus& bonus : owed) {
        const Wheel wheel = WheelOf(config, bonus);
        list.push_back({{"level", wheel.level}, {"wheelValues", wheel.values}, {"wheelPrizeIdx", wheel.sector}});
    }
    return list;
}

/// Each level reached draws a wheel of its own, which waits until it is spun, however many come before it.
void DrawBonus(Request& request, int level) {
    // The index drawn from the weights is used in the values, so the two lists must run in
    // parallel.
    const int sector = request.DrawWeighted(request.config.levelWheel.weights);
    const int coins = WheelValues(request.config, level).at(static_cast<std::size_t>(sector));
    AddLevelBonus(request.database, request.playerId, request.edition, {level, sector, coins});
}

/// The script's data tells of the level reached, of the wheel that the next spin pays, and of all that are owed.
void TellOfBonuses(Request& request, Json& scriptData) {
    const std::vector<LevelBonus> owed = LoadLevelBonuses(request.database, request.playerId, request.edition);
    // Throws if nothing is owed, so a wheel must be stored first. The next wheel may belong to a
    // lower level than the one just reached: with level 3 still unspun at level 4, "newStatus" is
    // 4 but the wheel and the texts are those of level 3.
    const LevelBonus& next = owed.at(0);
    const Wheel wheel = WheelOf(request.config, next);
    scriptData["newStatus"] = request.MyProgress().level;
    scriptData["wheelValues"] = wheel.values;
    scriptData["wheelPrizeIdx"] = wheel.sector;
    scriptData["levelBonuses"] = WheelsJson(request.config, owed);
    for (const auto& text : request.config.levelUpTexts)
        scriptData["text_" + text.first] = Replaced(Replaced(text.second, "{level}", std::to_string(next.level)),
                                                    "{prize}", std::to_string(next.coins));
}

std::vector<std::string> AwardEarnedFrames(Request& request) {
    std::vector<std::string> awarded;
    // The level is tested first, so that insert runs only for frames already earned; its result
    // leaves out those the player holds.
    for (const Frame& frame : request.config.frames)
        if (frame.level <= request.MyProgress().level && request.MyProfile().frames.insert(frame.id).second)
            awarded.push_back(frame.id);
    return awarded;
}

} // namespace

int ExperienceOfLevel(const EditionRules& rules, int level) {
    const std::int64_t steps = level - 1;
    // Each step costs levelGrowth more than the one before. With firstLevel 100 and levelGrowth
    // 50, level 4 starts at 3 * 100 + 3 * 50 = 450, which is 100 + 150 + 200.
    const std::int64_t experience = steps * rules.firstLevel + steps * (steps - 1) / 2 * rules.levelGrowth;
    return static_cast<int>(std::min<std::int64_t>(experience, kMaxExperience));
}

void GainExperience(Request& request, int experience, Json& scriptData) {
    Progress& progress = request.MyProgress();
    const EditionRules& rules = request.config.editions.at(request.edition);
    // The gain is cut before it is added, so the sum cannot pass the bound: at 999,999,990 a gain
    // of 25 adds 10.
    progress.experience += std::min(experience, kMaxExperience - progress.experience);

    const int before = progress.level;
    // One gain can pass several levels.
    while (progress.level < request.config.maxLevel &&
           progress.experience >= ExperienceOfLevel(rules, progress.level + 1))
        ++progress.level;
    if (progress.level == before)
        return;

    // Going from level 3 to 5 draws wheels for 4 and 5, in that order. TellOfBonuses reads them
    // back, so it has to come after.
    for (int level = before + 1; level <= progress.level; ++level)
        DrawBonus(request, level);
    TellOfBonuses(request, scriptData);
    if (const std::vector<std::string> frames = AwardEarnedFrames(request); !frames.empty()) {
        scriptData["newFrame"] = frames.back();
        scriptData["listAchievements"] = frames;
    }
}

Json LevelBonusesJson(Request& request) {
    return WheelsJson(request.config, LoadLevelBonuses(request.database, request.playerId, request.edition));
}

Json RedeemLevelBonus(Request& request) {
    const std::optional<LevelBonus> oldest = TakeLevelBonus(request.database, request.playerId, request.edition);
    RefuseUnless(oldest.has_value(), "NOT_EARNED");
    // Pays the coins stored at the draw, which are also those that WheelOf lands on.
    request.wallet.Credit({oldest->coins}, "Level bonus");
    return ScriptData({{"currency1", oldest->coins}});
}

Json ExperienceConfiguration(Request& request) {
    Json list = Json::array();
    for (const char* kind : {"MULTI", "BEGINNER", "INTERMEDIATE", "EXPERT"})
        list.push_back({{"shortCode", Segment(request.edition) + "_EXP_" + kind}, {"exp", request.config.winRate}});
    return ScriptData({{"listConf", std::move(list)}});
}

Json ReadLevels(Request& request) {
    const EditionRules& rules = request.config.editions.at(request.edition);
    Json levels = Json::array();
    for (int level = 1; level <= request.config.maxLevel; ++level) {
        // Where several frames share a level, the last one configured is the reward shown.
        Json entry = {{"level", level}, {"experience", ExperienceOfLevel(rules, level)}};
        for (const Frame& frame : request.config.frames)
            if (frame.level == level)
                entry["reward"] = {{"achievement", frame.id}};
        levels.push_back(std::move(entry));
    }
    return {{"xp_levels", std::move(levels)}};
}

// The status follows the frames that the player holds, not their level.
Json ReadAchievements(Request& request) {
    Json achievements = Json::array();
    for (const Frame& frame : request.config.frames)
        achievements.push_back({{"achievementId", frame.id},
                                {"title", frame.title},
                                {"description", "Reach level " + std::to_string(frame.level)},
                                {"level", frame.level},
                                {"status", request.MyProfile().frames.contains(frame.id) ? "AWARDED" : "NOT_AWARDED"},
                                {"imageUrl", std::string(kFilesRoute) + frame.id + ".png"}});
    return {{"achievements", std::move(achievements)}};
}

Json AwardAchievements(Request& request) {
    const std::vector<std::string> wanted = request.data.Texts("achievements", kMaxAwards);
    Json awarded = Json::array();
    // Going through the configured frames drops unknown and repeated ids from the request. A frame
    // already held is listed again.
    for (const Frame& frame : request.config.frames) {
        if (frame.level > request.MyProgress().level ||
            std::find(wanted.begin(), wanted.end(), frame.id) == wanted.end())
            continue;
        request.MyProfile().frames.insert(frame.id);
        awarded.push_back(frame.id);
    }
    return {{"achievements", std::move(awarded)}};
}

} // namespace server
