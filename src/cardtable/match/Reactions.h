#pragma once

#include <array>
#include <string_view>

/// What the opponent's character reacts to, named from its own point of view.
enum class Animations {
    Victory,
    Defeated,
    Taken7Bello,
    Lost7Bello,
    ScopaFatta,
    ScopaSubita,
    Idle,
    Taken7,
    Lost7,
    PresaMultiplaTaken,
    PresaMultiplaLost,
    Min20Taken,
    Min20Lost,
    Min10Taken,
    Min10Lost,
    Min6Taken,
    Min6Lost,
};

using EGameManagerRelevantAction = Animations;

/// By id. A reaction's name is also the name of a switch of the character's animator.
inline constexpr std::array<std::string_view, 17> kReactionNames{
    "Victory",   "Defeated",   "Taken7Bello", "Lost7Bello",         "ScopaFatta",        "ScopaSubita",
    "Idle",      "Taken7",     "Lost7",       "PresaMultiplaTaken", "PresaMultiplaLost", "Min20Taken",
    "Min20Lost", "Min10Taken", "Min10Lost",   "Min6Taken",          "Min6Lost"};

/// "" for an id that is no reaction.
constexpr std::string_view ReactionName(Animations reaction) {
    const auto id = static_cast<size_t>(reaction);
    return id < kReactionNames.size() ? kReactionNames[id] : std::string_view();
}

constexpr bool EndsTheMatch(Animations reaction) {
    return reaction == Animations::Victory || reaction == Animations::Defeated;
}
