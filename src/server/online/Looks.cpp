/*
 * Builds the records that players see of each other by overwriting identity fields with values
 * loaded from the database; LobbyExtra first filters the device's keys, then passes the remainder
 * through WithTrueLooks.
 */
#include "server/online/Looks.h"

#include "server/economy/Levels.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

/// Whether the device shows the match's chat. The deal is the server's.
bool IsDeviceKey(const std::string& key, const Json& value) {
    return key == "chat" && value.is_boolean();
}

} // namespace

Json WithTrueLooks(Request& request, const std::string& playerId, Json record) {
    const PlayerCard card = LoadCard(request.database, playerId, request.edition);
    const Progress progress = LoadProgress(request.database, playerId, request.edition);
    const EditionRules& rules = request.config.editions.at(request.edition);
    // Erasing a key from null, an array or a string throws, so such a record starts again as an
    // empty object.
    if (!record.is_object())
        record = Json::object();
    record.erase("pictureUrl"); // An address for the other's app to fetch is not the sender's to give.
    // Keys not overwritten here stay as the sender wrote them, so a new identity field must be set
    // here too.
    record["name"] = card.name;
    record["displayName"] = card.name;
    record["userLevel"] = card.level;
    record["avatar"] = card.avatar;
    record["frame"] = card.frame;
    record["facebookId"] = card.facebookId;
    record["userExperience"] = progress.experience;
    // A level 4 card gets the values for levels 4 and 5.
    record["userExperienceCurrentLevel"] = ExperienceOfLevel(rules, card.level);
    record["userExperienceNextLevel"] = ExperienceOfLevel(rules, card.level + 1);
    return record;
}

Json LobbyExtra(Request& request, const std::string& playerId, const Json& claimed) {
    Json extra = Json::object();
    // Claiming {"chat": true, "userLevel": 99} leaves only chat; {"chat": "yes"} leaves nothing.
    if (claimed.is_object())
        for (const auto& [key, value] : claimed.items())
            if (IsDeviceKey(key, value))
                extra[key] = value;
    extra = WithTrueLooks(request, playerId, std::move(extra));
    extra["profileId"] = playerId;
    return extra;
}

} // namespace server
