#include "scopa/table/TableRows.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "scopa/table/CSetLayout.h"

#include <fmt/core.h>

#include <algorithm>

namespace scopa {
namespace {

/// Short side over long side.
constexpr float kPhoneShape = 0.5F;
constexpr double kTabletShape = 0.64;

float ShapeOf(engine::Vec2 screen) {
    return std::min(screen.x, screen.y) / std::max(screen.x, screen.y);
}

} // namespace

RowFile RowFile::Parse(std::string_view text) {
    std::string padded;
    for (const std::string& line : engine::Text::Split(text, CLayoutLoader::LINESEPARATOR))
        padded += line + (engine::Text::Contains(line, "|") ? "|||\n" : "\n");
    CLayoutLoader layout;
    layout.ProcessData(padded);

    const auto positionOf = [&](std::string_view name) {
        const TLayoutObject* object = layout.Find(name);
        return object ? object->position.XY() : engine::Vec2{1, 1};
    };
    return {positionOf("card_desk_1"), positionOf("card_desk_2").x, positionOf("card_desk_6").y, layout.ScreenSize};
}

RowFile RowFile::Load(std::string_view name) {
    return Parse(engine::Resources::Text(fmt::format("{}/{}", CSetLayout::kLayoutFolder, name)).value_or(""));
}

TableRows TableRows::Scaled(const RowFile& file, float scale) {
    return {.stepXPositionFluid = (file.secondX - file.first.x) / 2 * scale,
            .offesetX_Fluid = file.first.x * scale,
            .cY_Fuid_OneRow = file.MiddleY() * scale,
            .cY1_Fluid_TwoRow = file.first.y * scale,
            .cY2_Fluid_TwoRow = file.sixthY * scale};
}

TableRows TableRows::Portrait(const RowFile& file, engine::Vec2 screen) {
    const float shape = ShapeOf(screen);
    const float scale = shape / file.DesignAspect();
    TableRows rows = Scaled(file, screen.x <= screen.y ? scale : CSetLayoutBase::CorrectionRatio(scale));
    if (shape <= kPhoneShape)
        return rows;

    // A wider screen spreads the places out but is no taller, so the rows are drawn back together.
    const float flattening = 1 - (shape - kPhoneShape);
    const bool isTablet = shape >= kTabletShape;
    rows.cY_Fuid_OneRow *= isTablet ? 0.7F : 1;
    rows.cY1_Fluid_TwoRow *= flattening * (isTablet ? 0.94F : 0.95F);
    rows.cY2_Fluid_TwoRow *= flattening * (isTablet ? 0.75F : 0.95F);
    return rows;
}

TableRows TableRows::Landscape(const RowFile& file, engine::Vec2 screen) {
    // A wider screen spreads the places out but is no taller; a narrower one draws them together as the cards shrink.
    const float scale = 1 / ShapeOf(screen) / file.DesignAspect();
    TableRows rows = Scaled(file, scale);
    const float upright = std::min(scale, 1.0F) / scale;
    rows.cY_Fuid_OneRow *= upright;
    rows.cY1_Fluid_TwoRow *= upright;
    rows.cY2_Fluid_TwoRow *= upright;
    rows.NUM_MAX_CARDS_FOR_ROW = kLandscapeRow;
    return rows;
}

RowPlace TableRows::PlaceOf(int index, int count) const {
    const int full = NUM_MAX_CARDS_FOR_ROW;
    const bool isLower = index >= full;
    const int place = isLower ? index - full : index;
    const int inRow = isLower ? count - full : std::min(count, full);

    // Up to 13 cards can lie on the table. An overfull row is fanned, so that none of them leaves the screen.
    const float squeeze = inRow > full ? static_cast<float>(full - 1) / static_cast<float>(inRow - 1) : 1;
    const float centre = offesetX_Fluid + stepXPositionFluid * static_cast<float>(full - 1);
    const float x = centre + stepXPositionFluid * squeeze * static_cast<float>(2 * place - (inRow - 1));
    const float upperY = count > full ? cY1_Fluid_TwoRow : cY_Fuid_OneRow;
    return {isLower ? 2 : 1, place + 1, {x, isLower ? cY2_Fluid_TwoRow : upperY}};
}

} // namespace scopa
