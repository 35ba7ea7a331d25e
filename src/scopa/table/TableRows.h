#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace scopa {

/// The three reference places of a row file, in world units on the screen that it was designed for.
struct RowFile {
    engine::Vec2 first{1, 1}; ///< "card_desk_1", the leftmost place of the upper row.
    float secondX = 1;        ///< "card_desk_2", its neighbour.
    float sixthY = 1;         ///< "card_desk_6", in the lower row.
    engine::Vec2 designSize{1, 1};

    /// A layout file whose object lines need only a name and a position.
    static RowFile Parse(std::string_view text);
    /// Reads the file of that name in the layout folder.
    static RowFile Load(std::string_view name);

    float DesignAspect() const { return designSize.x / designSize.y; }
    float MiddleY() const { return (first.y + sixthY) / 2; }
};

struct RowPlace {
    int row = 1;           ///< 1 for the upper or only row, 2 for the lower.
    int positionFluid = 1; ///< Within the row, from 1.
    engine::Vec2 position;
};

/// Where the table's cards lie: in one centred row while they fit, else in a full row with the rest centred below it.
struct TableRows {
    static constexpr int kPortraitRow = 5;
    static constexpr int kLandscapeRow = 9;

    int NUM_MAX_CARDS_FOR_ROW = kPortraitRow;
    float stepXPositionFluid = 0; ///< Half the distance between neighbours.
    float offesetX_Fluid = 0;     ///< The leftmost place of a full row.
    float cY_Fuid_OneRow = 0;
    float cY1_Fluid_TwoRow = 0;
    float cY2_Fluid_TwoRow = 0;

    /// The file's places multiplied by `scale`.
    static TableRows Scaled(const RowFile& file, float scale);
    /// `screen` is in pixels.
    static TableRows Portrait(const RowFile& file, engine::Vec2 screen);
    static TableRows Landscape(const RowFile& file, engine::Vec2 screen);

    /// The place of the card with that index, from 0, on a table of `count` cards.
    RowPlace PlaceOf(int index, int count) const;
};

} // namespace scopa
