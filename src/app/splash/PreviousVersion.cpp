/*
 * Translates old preferences into the current rule choices, and awards achievements for levels
 * already reached. The rules are converted at once, while the achievements take a chain of cloud
 * calls: read the level table, pick the earned ids, award them, then refresh the backend's data.
 */
#include "app/splash/PreviousVersion.h"

#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/requests/json/BCGSData.h"
#include "engine/io/Preferences.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/scene/ServiceLocator.h"
#include "platform/cloud/CloudClient.h"

namespace {

// "1" is short and "21" is long; anything else, an empty text included, is the middle length.
const char* LengthOf(const std::string& points) {
    if (points == "1")
        return "SHORT";
    return points == "21" ? "LONG" : "MIDDLE";
}

/// Logs how the call ended, and tells whether it succeeded.
bool Succeeded(std::string_view call, const platform::CloudReply& reply) {
    CLog::Log("Braincloud",
              reply.Ok() ? fmt::format("Success {}| {}", call, reply.text)
                         : fmt::format("Failed {}| {}  {}  {}", call, reply.status, reply.reasonCode, reply.text));
    return reply.Ok();
}

std::vector<std::string> EarnedAchievements(const std::string& replyText) {
    std::vector<std::string> earned;
    // A missing object or list is replaced by an empty one, so such a reply simply earns nothing.
    const auto levels = BCGSData(replyText).GetObject("data").value_or(BCGSData()).GetBCGSDataList("xp_levels");
    for (const BCGSData& entry : levels.value_or(std::vector<BCGSData>())) {
        const auto level = entry.GetInt("level");
        const std::string id = entry.GetObject("reward").value_or(BCGSData()).GetString("achievement");
        // The player's own level counts: at level 5, the entry for 5 is earned and the one for 6
        // is not. Entries without a level or an achievement id are skipped.
        if (level && *level <= GlobalsManager::Settings().UserLevel && !id.empty())
            earned.push_back(id);
    }
    return earned;
}

void AwardAchievements(const std::vector<std::string>& ids) {
    platform::Cloud().Achievements().AwardAchievements(ids, [](const platform::CloudReply& reply) {
        if (!Succeeded("AwardAchievements ", reply))
            return;
        if (auto* backend = ServiceLocator().Get<BraincloudBackendManager>())
            backend->RefreshAchievementsData();
    });
}

} // namespace

void PreviousVersion::ConvertRules() {
    UserGlobals& choices = GlobalsManager::Globals();
    choices.SetPointsType(LengthOf(engine::Preferences::GetString("optionsPoints")));
    choices.SetGameType(engine::Preferences::GetString("optionsMod"));
    // Raised after both setters, so that whoever saves the rules finds the converted values.
    EventSystem::Raise(&ISaveRulesRequest::SaveRules);
}

void PreviousVersion::RefreshAchievements() {
    // The callbacks capture nothing, so they do not depend on the splash screen still being there.
    platform::Cloud().Achievements().ReadXpLevels([](const platform::CloudReply& reply) {
        if (Succeeded("RefreshAchievements", reply))
            AwardAchievements(EarnedAchievements(reply.text));
    });
}
