/*
 * Builds the older table's named objects and fits its scale and rows to the screen's shape. Names
 * that CreateObject does not know go on to the base class, so the base's versions of the known
 * names are never reached from here. Both size overrides rest on fixed thresholds of the screen
 * ratio.
 */
#include "scopa/legacy/CSetLayoutScopa.h"

#include "cardtable/match/CGlobalsScopa.h"
#include "engine/system/Screen.h"
#include "foundation/util/ScreenRatio.h"

namespace scopa {

// A shape ratio above 1 is replaced by 0.96, while 1 itself stays 1. Very narrow or very wide
// screens ignore it and get a fixed factor. A square screen counts as landscape.
float CSetLayoutScopa::SizeRatio(float shapeRatio) const {
    const float ratio = shapeRatio > 1 ? 0.96F : shapeRatio;
    if (engine::Screen::Height() > engine::Screen::Width())
        return ScreenRatio::RATIO_SCREEN_PORTRAIT < 0.52F ? 0.76F : ratio;
    return ScreenRatio::RATIO_SCREEN_LANDSCAPE > 1.92F ? 1.1F : ratio;
}

void CSetLayoutScopa::CreateObject(const TLayoutObject& data, float ratio) {
    const auto counter = [&](engine::Color color) -> CPoints& {
        return CreatePoints(data, true, ratio, color, CPoints::CPointsType::None);
    };
    if (data.name == "deck") {
        placeHolderDeck = CreateUprightPlaceHolder(data, ratio);
    } else if (data.name == "points_user") {
        points[POINT_USER] = counter(PlayersPointColor);
    } else if (data.name == "points_foe") {
        points[POINT_FOE] = counter(PlayersPointColor);
    } else if (data.name == "deck_counter") {
        points[POINT_COUNTER] = counter(DeckPointsColor);
    } else if (data.name == "portrait_user") {
        portraits[POINT_USER] = CreatePortrait(data, true, ratio);
        portraits[POINT_USER]->SetImage(CGlobalsScopa::User ? CGlobalsScopa::User->Avatar : engine::Picture());
    } else if (data.name == "portrait_foe") {
        portraits[POINT_FOE] = CreatePortrait(data, true, ratio);
    } else {
        CSetLayoutScopaSingle::CreateObject(data, ratio);
    }
}

TableRows CSetLayoutScopa::PortraitRows(engine::Vec2) const {
    const RowFile file = RowFile::Load("paramLayoutFluid_Portrait");
    const float shape = ScreenRatio::RATIO_SCREEN_PORTRAIT;
    TableRows rows = TableRows::Scaled(file, shape / file.DesignAspect());
    // These factors come on top of the scaling above: a shape of 0.70 multiplies the single row by
    // 0.84, 0.75 by 0.8, and 0.6 leaves it alone.
    if (shape > 0.67F) {
        const bool isWidest = shape > 0.72F;
        rows.cY_Fuid_OneRow *= isWidest ? 0.8F : 0.84F;
        rows.cY1_Fluid_TwoRow *= isWidest ? 0.85F : 0.93F;
        rows.cY2_Fluid_TwoRow *= isWidest ? 0.93F : 0.99F;
    }
    return rows;
}

} // namespace scopa
