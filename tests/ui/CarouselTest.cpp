/*
 * Exercises the strip of tables through simulated drags, taps and keys, and through direct calls
 * on the picker. The fixture fills the shared `ConfigTables::dictTables` with four tables and then
 * initialises the picker from them. Most checks read the chosen table from the shared
 * `TYPE_TABLE_SINGLE` after running the app long enough for the strip to settle. Tests that change
 * a table's data call `Initialize` again before they look at the labels.
 */
#include "engine/views/View.h"
#include "support/FreshCardTable.h"
#include "ui/UiTest.h"
#include "ui/carousel/CarouselTable.h"

using testing::HasSubstr;

namespace {

class CarouselTest : public UiTest {
protected:
    // The distance between neighbouring slots, in the units of the pointer's coordinates.
    static constexpr float kSlot = 196;

    CarouselTest() {
        // Indexes follow this order, from 0 for "free" to 3 for "premium3". The last two are left
        // locked.
        ConfigTables::dictTables = {MakeTable("free", 0, 0), MakeTable("premium1", 4, 5000),
                                    MakeTable("premium2", 8, 15000), MakeTable("premium3", 12, 40000)};
        Table("free").isUnlocked = true;
        Table("premium1").isUnlocked = true;
        Table("premium1").gamePlayed = 2;
        picker.Initialize(0);
    }

    static std::shared_ptr<DataTables> MakeTable(const char* code, int unlockValue, int bet) {
        return std::make_shared<DataTables>(code, unlockValue, bet, 0, 0, "", 1, "", "", 3200, 0);
    }
    static DataTables& Table(std::string_view code) { return *ConfigTables::GetTableData(code); }

    /// Gives the table that is chosen once the strip has settled.
    std::string Swipe(float slots) {
        // Starting near the edge opposite to the movement leaves room for long drags: -2.1 slots
        // is 411.6 units, from 440 to 28.4.
        const float start = slots < 0 ? 440 : 10;
        tester.Drag({start, 350}, {start + slots * kSlot, 350});
        tester.Run(1.5);
        return Shared::CGlobals::TYPE_TABLE_SINGLE;
    }

    std::string Markup(std::string_view label) const { return picker.Find<engine::Label>(label).Text(); }

    FreshCardTable cardTable;
    CarouselTable& picker = Spawn<CarouselTable>("Picker", Place("ui/carousel/CarouselTable.qml"));
};

TEST_F(CarouselTest, TheStripFollowsThePointerAndSnapsRoundTheRing) {
    float farthest = 0;
    const engine::Item free = picker.SelectedSlot()->Root();
    // Measured before each frame, because by the time `Swipe` returns the strip has already
    // snapped back. The slot's centre should stray 0.4 * 196 = 78.4 units to the left of 225.
    tester.beforeFrame = [&] { farthest = std::max(farthest, 225 - free.CanvasRect().Centre().x); };
    EXPECT_EQ(Swipe(-0.4F), "free");
    EXPECT_NEAR(farthest, 0.4F * kSlot, 1);
    EXPECT_NEAR(free.CanvasRect().Centre().x, 225, 0.01);

    // Past half a slot the strip moves on by one. To the right that leads from index 0 round to 3,
    // and the next swipe leads back.
    EXPECT_EQ(Swipe(0.6F), "premium3");
    EXPECT_EQ(Swipe(-0.6F), "free");
    // Each swipe rounds to two places on: from 0 to 2, from 2 round to 0, then to 2 again.
    for (const char* expected : {"premium2", "free", "premium2"})
        EXPECT_EQ(Swipe(-2.1F), expected);
    // Children left behind by the turns would raise this count.
    EXPECT_EQ(picker.Object().ChildCount(), 5);
}

TEST_F(CarouselTest, StepsAddUpAndASlotThatComesRoundAgainIsSelectedAnew) {
    picker.GetCarousel().MoveTo(-2);
    tester.Run(0.1);
    // The second move comes while the first is still under way. Together they make five places,
    // which on a ring of four ends at index 1; three places alone would end elsewhere.
    picker.GetCarousel().MoveTo(-3);
    tester.Run(2);

    EXPECT_EQ(Shared::CGlobals::TYPE_TABLE_SINGLE, "premium1");
    EXPECT_EQ(Markup("tableName"), "The Old Master");
}

TEST_F(CarouselTest, TheArrowsTurnTheStripUnlessItIsHeldOrCovered) {
    tester.Key("Right");
    tester.Run(1.5);
    EXPECT_EQ(Shared::CGlobals::TYPE_TABLE_SINGLE, "premium1");
    tester.Key("Left");
    // Two presses with no time between them must both count: from 1 to 0, then round to 3.
    tester.Key("Left");
    tester.Run(1.5);
    EXPECT_EQ(Shared::CGlobals::TYPE_TABLE_SINGLE, "premium3") << "round the ring";

    picker.GetCarousel().SetDragEnabled(false);
    tester.Key("Right");
    // Gives a turn time to show, should the key be obeyed while dragging is off. Either of the two
    // presses, if obeyed, would move the strip off "premium3".
    tester.Run(1.5);
    picker.GetCarousel().SetDragEnabled(true);
    Spawn<engine::View>("Cover", engine::Route{"Test", "Cover"}, "engine/Kit/Page.qml").InstantShow();
    tester.Key("Right");
    tester.Run(1.5);
    EXPECT_EQ(Shared::CGlobals::TYPE_TABLE_SINGLE, "premium3");
}

TEST_F(CarouselTest, ATapBringsANeighbourToTheCentreAndEachOpeningPlaysTheNextAnimation) {
    // The taps land on the neighbours' centres, about 225 + 196 and 225 - 196. The second tap
    // returns to "free", so that the next pass opens the same table again and should find the next
    // animation.
    for (const int expected : {0, 1}) {
        tester.TapAt({420, 380});
        tester.Run(1.5);
        EXPECT_EQ(picker.SelectedSlot()->ItemIndex(), 1);
        EXPECT_EQ(picker.GetLastAnimation("CarouselCharacterMaestro"), expected);
        tester.TapAt({30, 380});
        tester.Run(1.5);
    }
}

TEST_F(CarouselTest, OnboardingHoldsTheStripAndThenReturnsToTheRememberedTable) {
    picker.SetOnboardingMode(true);
    EXPECT_EQ(Swipe(-1), "free");

    // Set behind the picker's back, so only leaving the onboarding mode can bring the strip to
    // index 2.
    Shared::CGlobals::TYPE_TABLE_SINGLE = "premium2";
    picker.SetOnboardingMode(false);
    EXPECT_EQ(picker.SelectedSlot()->ItemIndex(), 2);
    EXPECT_TRUE(picker.SelectedSlotTable()->IsLocked());
}

TEST_F(CarouselTest, TheParchmentTellsTheTermsOrWhatIsInTheWay) {
    EXPECT_EQ(tester.TextOf("Host/entry"), "Free entry");

    // Table 2 asks for 8 matches at the table before it, where the fixture has 2 played: hence
    // "2/8" and 0.25.
    picker.Initialize(2);
    EXPECT_THAT(tester.TextOf("Host/lockedText"), HasSubstr("8 matches at The Old Master"));
    EXPECT_EQ(tester.TextOf("Host/progressText"), "2/8");
    EXPECT_FLOAT_EQ(picker.Find("progress").Get("value").AsFloat(), 0.25F);

    Table("premium1").rewardExtra = "cookie=1";
    picker.Initialize(1);
    EXPECT_THAT(Markup("entry"), testing::StartsWith("Stake 5,000 <sprite"));
    // An assertion, since without the popup there would be no first text to look at below.
    ASSERT_TRUE(tester.Tap("Host/info"));
    EXPECT_THAT(PopupTexts().at(0), HasSubstr("FORTUNE COOKIE"));

    // Table 1 is unlocked, so what stands in the way now is the mode alone, and there is no
    // progress to tell.
    picker.SetOnlineMode(false);
    EXPECT_EQ(Markup("lockedText"), "Offline");
    EXPECT_EQ(Markup("progressText"), "");
    picker.Initialize(0);
    EXPECT_TRUE(picker.Find("unlockedPage").IsVisible());
}

TEST_F(CarouselTest, OddValuesFromTheBackendAreShownHarmlessly) {
    Table("premium1").currency = 7;
    // The tag has to appear as plain characters in the text and not be taken as markup.
    Table("premium1").betExtra = "currency2=<b>5";
    picker.Initialize(1);
    EXPECT_EQ(Markup("prize"), "3,200");
    EXPECT_THAT(tester.TextOf("Host/entry"), HasSubstr("Stake\n5,000 <b>5"));

    // With nothing required, the share would be 2 matches divided by 0; the bar has to show 0.
    Table("premium2").unlockValue = 0;
    picker.Initialize(2);
    EXPECT_EQ(picker.Find("progress").Get("value").AsFloat(), 0);
}

} // namespace
