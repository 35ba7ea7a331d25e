#pragma once

/// Carries over what a player of the previous version of the app had.
namespace PreviousVersion {

/// Adopts the rule variant and match length of the old preferences, and stores them on the backend.
void ConvertRules();
/// Awards the frames that the player's level has already earned. A failure is only logged.
void RefreshAchievements();

} // namespace PreviousVersion
