#pragma once

#include "engine/io/Picture.h"

#include <string>
#include <vector>

/// Something that the player can choose and the backend stores by name.
struct IServerRepresentable {
    std::string name;
    std::string serverName; ///< Also the entry's key in its catalogue.

    const std::string& GetServerName() const { return serverName; }
};

/// A deck style. Its server name, in lower case, names the deck's pictures.
struct CardsType : IServerRepresentable {
    std::string localizationKey; ///< Of its title.
    engine::Picture image;       ///< The preview.
    engine::Picture back;
    engine::Picture card1;
    engine::Picture card7;
    engine::Picture card10;
};

/// A Scopa rule variant.
struct GameType : IServerRepresentable {
    std::string localizationKey;         ///< Of its title; with "_Description" added, of its explanation.
    std::vector<engine::Picture> images; ///< One icon for each of its special rules: one to three.
};

/// A match length. Its `name` is its point target in digits.
struct PointsType : IServerRepresentable {
    std::string localizationKey;
    engine::Picture image;
};

/// A profile avatar or frame.
struct ListItemType : IServerRepresentable {
    static constexpr const char* kAwarded = "AWARDED";
    static constexpr const char* kNotAwarded = "NOT_AWARDED";

    engine::Picture image;
    std::string requirements; ///< How a frame is earned.
    std::string status;       ///< Whether the player owns a frame.
    int id = 0;               ///< A frame's number.
};

enum class ItemType { Cards, Game, Points, Frame };
