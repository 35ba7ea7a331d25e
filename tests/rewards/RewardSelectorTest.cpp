/*
 * Spins the reward selector on its real QML widget and checks where it stops, then samples its
 * random draw. The end of a spin is observed through the client event, which the fixture counts
 * once it has subscribed.
 */
#include "engine/views/Widget.h"
#include "foundation/events/PlayerEvents.h"
#include "rewards/selector/RewardSelectorController.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <cmath>

namespace {

class RewardSelectorTest : public EngineTest, public IClientDataCallbacks {
protected:
    void OnRewardSelectorEnd(float) override { ++ends; }

    // Finds the row whose centre lies within one unit of the final label's centre. It returns an
    // empty text when the column has stopped between rows.
    std::string AmountInTheWindow() const {
        const float middle = widget.Find("finalLabel").CanvasRect().Centre().y;
        for (const engine::Item& label : widget.Find("column").Children())
            if (std::abs(label.CanvasRect().Centre().y - middle) < 1)
                return label.Get("amount").AsText();
        return "";
    }

    FreshPlayerState player;
    engine::Widget& widget =
        Spawn<engine::Widget>("Selector", "rewards/selector/RewardSelector.qml", engine::Layer::Views);
    int ends = 0;
};

TEST_F(RewardSelectorTest, StopsOnTheChosenRowEvenOnACurveThatOvershoots) {
    EventSystem::Subscribe(this);
    auto& selector = widget.Object().Add<RewardSelectorController>(
        widget.Root(), RewardSelectorValues::BuiltIn(),
        RewardSeletorSettings{.scrollAnimationCurve = [](float t) { return 1.3F * t; }});

    // Rows show amounts rounded to tens: 1234 appears as 1,230, and row 2 shows 1,850. Rows 5 and
    // -1 do not exist and end on the first row.
    const std::pair<int, const char*> cases[] = {{0, "1,230"}, {2, "1,850"}, {4, "3,700"}, {5, "1,230"}, {-1, "1,230"}};
    for (const auto& [row, amount] : cases) {
        ends = 0;
        selector.setSpinner(1234);
        selector.StartSpin(row, 1851);
        tester.Run(4);
        EXPECT_EQ(AmountInTheWindow(), amount) << "row " << row;
        EXPECT_EQ(widget.Find("finalLabel").Get("amount").AsText(), "1,851");
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(RewardSelectorTest, DrawsRowsByTheirWeights) {
    // The second number of each row is its weight. Weights 0, 3 and 1 give the middle row three
    // quarters of 4000 draws, or 3000, and the first row none.
    const auto& selector = widget.Object().Add<RewardSelectorController>(
        widget.Root(), RewardSelectorValues{{{1, 0, {}}, {2, 3, {}}, {3, 1, {}}}});
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i)
        ++drawn.at(static_cast<std::size_t>(selector.CalculateRandomIndex()));
    EXPECT_EQ(drawn[0], 0);
    EXPECT_NEAR(drawn[1], 3000, 150);
}

} // namespace
