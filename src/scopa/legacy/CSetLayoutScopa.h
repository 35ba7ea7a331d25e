#pragma once

#include "scopa/table/CSetLayoutScopaSingle.h"

namespace scopa {

/// The older Scopa table, with portraits, coloured counters, an upright deck that stays put and a quicker deal.
class CSetLayoutScopa : public CSetLayoutScopaSingle {
public:
    void AnimDeck(float, float) override {}
    void ChangePositionDeck() override {}
    float TableDealWait() const override { return 5 * GLOBAL_ANIMATION_SPEED; }

    engine::Color PlayersPointColor{1, 1, 1};
    engine::Color DeckPointsColor{0.95F, 0.71F, 0.2F};

protected:
    float SizeRatio(float shapeRatio) const override;
    void CreateObject(const TLayoutObject& data, float ratio) override;
    TableRows PortraitRows(engine::Vec2 screen) const override;
};

} // namespace scopa
