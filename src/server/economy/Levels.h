#pragma once

#include "server/core/Request.h"

namespace server {

/// The experience at which a level starts.
int ExperienceOfLevel(const EditionRules& rules, int level);

/// Adds experience. When it reaches a new level, draws the bonus wheel, awards the frames and tells of both in the
/// script's data.
void GainExperience(Request& request, int experience, Json& scriptData);

/// The bonus wheels that the player has not yet spun, oldest first, as the app reads them: level, prizes and the
/// sector to land on.
Json LevelBonusesJson(Request& request);
/// Pays the oldest wheel.
Json RedeemLevelBonus(Request& request);
Json ExperienceConfiguration(Request& request);
Json ReadLevels(Request& request);
Json ReadAchievements(Request& request);
Json AwardAchievements(Request& request);

} // namespace server
