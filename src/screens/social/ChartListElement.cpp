/*
 * Copies a leaderboard entry into the properties of its row and makes the row visible.
 */
#include "screens/social/ChartListElement.h"

#include "engine/core/Text.h"

void ChartListElement::SetUp(int index, const LeaderboardEntryData& entry) {
    profileId_ = entry.username;
    Root().Set("name", entry.username);
    Root().Set("position", entry.position);
    Root().Set("points", entry.points);
    // The level comes as text; one that is not a number is shown as 0.
    Root().Set("level", engine::Text::ToInt(entry.level).value_or(0));
    // The first row has index 0 and so counts as even.
    Root().Set("odd", index % 2 == 1);
    if (entry.trend >= -1 && entry.trend <= 1)
        Root().Set("trend", entry.trend);
    Root().SetVisible(true);
}
