#pragma once

#include "backend/requests/json/BCGSData.h"

/// What one player tells the other about themselves: the "extra" of a lobby member and of a friend's challenge. The
/// server puts back the name, level, experience, avatar and frame as it holds them, and the seed that it drew for the
/// match once both are seated; only the chat is the device's.
struct MemberProfile {
    /// The signed-in player, with seed 0.
    static MemberProfile Mine(bool chat);
    /// A value that is missing, or of the wrong kind, keeps its default.
    static MemberProfile Read(const BCGSData& record);
    BCGSDictionary Write() const;
    /// The shorter record of a player at an open table.
    BCGSDictionary WriteLooks() const;

    std::string profileId;
    std::string name;
    std::string displayName;
    std::string facebookId;
    int userLevel = 1;
    std::string avatar;
    std::string frame;
    bool chat = false;
    int seed = 0;
    int userExperience = 0;
    int userExperienceCurrentLevel = 0;
    int userExperienceNextLevel = 1;
};
