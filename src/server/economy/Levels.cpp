#include "server/economy/Levels.h"

#include "server/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace server {
namespace {

constexpr int kMaxExperience = 1'000'000'000;
constexpr std::size_t kMaxAwards = 100;

std::vector<int> WheelValues(const Config& config, int level) {
    const int percent = 100 + (level - 2) * config.levelWheelPercentPerLevel;
    std::vector<int> values;
    for (const int coins : config.levelWheel.values)
        values.push_back(static_cast<int>(std::int64_t{coins} * percent / 100));
    return values;
}

/// Each level reached draws a wheel of its own, which waits until it is spun, however many come before it.
void DrawBonus(Request& request, int level) {
    const int sector = request.DrawWeighted(request.config.levelWheel.weights);
    request.MyProgress().levelBonuses.push_back({level, WheelValues(request.config, level), sector});
}

/// The script's data tells of the level reached, of the wheel that the next spin pays, and of all that are owed.
void TellOfBonuses(Request& request, Json& scriptData) {
    const LevelBonus next = OwedLevelBonuses(request).front();
    scriptData["newStatus"] = request.MyProgress().level;
    scriptData["wheelValues"] = next.values;
    scriptData["wheelPrizeIdx"] = next.sector;
    scriptData["levelBonuses"] = LevelBonusesJson(request);
    for (const auto& text : request.config.levelUpTexts)
        scriptData["text_" + text.first] = Replaced(Replaced(text.second, "{level}", std::to_string(next.level)),
                                                    "{prize}", std::to_string(next.Coins()));
}

std::vector<std::string> AwardEarnedFrames(Request& request) {
    std::vector<std::string> awarded;
    for (const Frame& frame : request.config.frames)
        if (frame.level <= request.MyProgress().level && request.MyProfile().frames.insert(frame.id).second)
            awarded.push_back(frame.id);
    return awarded;
}

} // namespace

int ExperienceOfLevel(const EditionRules& rules, int level) {
    const std::int64_t steps = level - 1;
    const std::int64_t experience = steps * rules.firstLevel + steps * (steps - 1) / 2 * rules.levelGrowth;
    return static_cast<int>(std::min<std::int64_t>(experience, kMaxExperience));
}

void GainExperience(Request& request, int experience, Json& scriptData) {
    Progress& progress = request.MyProgress();
    const EditionRules& rules = request.config.editions.at(request.edition);
    progress.experience += std::min(experience, kMaxExperience - progress.experience);

    const int before = progress.level;
    while (progress.level < request.config.maxLevel &&
           progress.experience >= ExperienceOfLevel(rules, progress.level + 1))
        ++progress.level;
    if (progress.level == before)
        return;

    for (int level = before + 1; level <= progress.level; ++level)
        DrawBonus(request, level);
    TellOfBonuses(request, scriptData);
    if (const std::vector<std::string> frames = AwardEarnedFrames(request); !frames.empty()) {
        scriptData["newFrame"] = frames.back();
        scriptData["listAchievements"] = frames;
    }
}

const std::vector<LevelBonus>& OwedLevelBonuses(Request& request) {
    Progress& progress = request.MyProgress();
    if (const int coins = std::exchange(progress.levelBonus, 0); coins > 0) {
        // The older record kept only the coins: the wheel of the present level is shown, landing on them.
        LevelBonus bonus{progress.level, WheelValues(request.config, progress.level), 0};
        const auto found = std::find(bonus.values.begin(), bonus.values.end(), coins);
        if (found == bonus.values.end())
            bonus.values.front() = coins;
        else
            bonus.sector = static_cast<int>(found - bonus.values.begin());
        progress.levelBonuses.insert(progress.levelBonuses.begin(), std::move(bonus));
    }
    return progress.levelBonuses;
}

Json LevelBonusesJson(Request& request) {
    Json list = Json::array();
    for (const LevelBonus& bonus : OwedLevelBonuses(request))
        list.push_back({{"level", bonus.level}, {"wheelValues", bonus.values}, {"wheelPrizeIdx", bonus.sector}});
    return list;
}

Json RedeemLevelBonus(Request& request) {
    RefuseUnless(!OwedLevelBonuses(request).empty(), "NOT_EARNED");
    std::vector<LevelBonus>& owed = request.MyProgress().levelBonuses;
    const int coins = owed.front().Coins();
    owed.erase(owed.begin());
    request.wallet.Credit({coins}, "Level bonus");
    return ScriptData({{"currency1", coins}});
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
        Json entry = {{"level", level}, {"experience", ExperienceOfLevel(rules, level)}};
        for (const Frame& frame : request.config.frames)
            if (frame.level == level)
                entry["reward"] = {{"achievement", frame.id}};
        levels.push_back(std::move(entry));
    }
    return {{"xp_levels", std::move(levels)}};
}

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
