/*
 * Builds a player's record from the local settings or from received data, and writes it out again.
 * Read and Write share their keys, so a field that is added or renamed in one has to change in the
 * other, or it silently falls back to its default.
 */
#include "multiplayer/manager/MemberProfile.h"

#include "foundation/player/GlobalsManager.h"
#include "multiplayer/manager/Protocol.h"

using namespace protocol;

MemberProfile MemberProfile::Mine(bool chat) {
    const UserSettings& player = GlobalsManager::Settings();
    const UserGlobals& choices = GlobalsManager::Globals();
    // Avatar and frame come from the globals, the rest from the settings, and chat from the
    // caller. Designated initialisers must follow the order in which the struct declares its
    // fields.
    return {.profileId = player.ProfileId,
            .name = player.UserName(),
            .displayName = player.DisplayName,
            .facebookId = player.LogData.idFacebook,
            .userLevel = player.UserLevel,
            .avatar = choices.ProfilePictureServerName(),
            .frame = choices.ProfileFrameServerName(),
            .chat = chat,
            .seed = 0,
            .userExperience = player.UserExperience,
            .userExperienceCurrentLevel = player.UserExperienceCurrentLevel,
            .userExperienceNextLevel = player.UserExperienceNextLevel};
}

// The fallbacks repeat the struct's own defaults and must be kept equal to them. A record with
// only a userLevel of 7 gives level 7, seed 0, no chat and a next level at 1 experience.
MemberProfile MemberProfile::Read(const BCGSData& record) {
    return {.profileId = TextOf(record, "profileId"),
            .name = TextOf(record, "name"),
            .displayName = TextOf(record, "displayName"),
            .facebookId = TextOf(record, "facebookId"),
            .userLevel = NumberOf(record, "userLevel").value_or(1),
            .avatar = TextOf(record, "avatar"),
            .frame = TextOf(record, "frame"),
            .chat = record.GetBoolean("chat").value_or(false),
            .seed = NumberOf(record, "seed").value_or(0),
            .userExperience = NumberOf(record, "userExperience").value_or(0),
            .userExperienceCurrentLevel = NumberOf(record, "userExperienceCurrentLevel").value_or(0),
            .userExperienceNextLevel = NumberOf(record, "userExperienceNextLevel").value_or(1)};
}

BCGSDictionary MemberProfile::Write() const {
    return {{"profileId", profileId},
            {"name", name},
            {"displayName", displayName},
            {"facebookId", facebookId},
            {"userLevel", userLevel},
            {"avatar", avatar},
            {"frame", frame},
            {"chat", chat},
            {"seed", seed},
            {"userExperience", userExperience},
            {"userExperienceCurrentLevel", userExperienceCurrentLevel},
            {"userExperienceNextLevel", userExperienceNextLevel}};
}

// Leaves out the id, name, seed and experience. Read accepts this record too, but gives those
// fields their defaults.
BCGSDictionary MemberProfile::WriteLooks() const {
    return {{"avatar", avatar},           {"frame", frame},           {"userLevel", userLevel},
            {"displayName", displayName}, {"facebookId", facebookId}, {"chat", chat}};
}
