/*
 * Tests the shop screen against a store layer played by the fixture itself. ShopTest subscribes to
 * the event system, answers requests for products and categories from its own fields, and notes
 * each purchase in a list. A test fills those fields, calls Announce so that the screen asks
 * again, and reads the result from the buttons. The weekly product is checked through its save
 * file, and the timer, light and motes through the view model and the properties of the screen's
 * items.
 */
#include "app/saves/SaveHandlerJSON.h"
#include "backend/braincloud/BackendDates.h"
#include "engine/core/Time.h"
#include "screens/shop/ShopLightController.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/WeeklyRotation.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"
#include "support/RestCheck.h"
#include "ui/views/ViewModels.h"

#include <fmt/chrono.h>
#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Leaves the price text unset, so a product has an amount to sort by but nothing to show until a
// test fills it in.
ShopProduct Product(const std::string& id, const std::string& category, int cents = 100) {
    ShopProduct product;
    product.id = product.platformId = id;
    product.category = category;
    product.priceValue = cents;
    return product;
}

/// The shop view in front of a store layer that the test fills.
class ShopTest : public EngineTest, public IInAppPurchaserCallbacks {
protected:
    // The members are built before this body runs, so the shop already exists here. The
    // subscription comes before the view is shown, so that its requests find an answer, and the
    // view model is cleared because it is shared beyond this fixture.
    ShopTest() {
        EventSystem::Subscribe(this);
        model = {};
        shop.View().InstantShow();
    }

    void BuyProduct(const std::string& productId) override { bought.push_back(productId); }
    void GetCatalogueData(std::vector<ShopProduct>& products) override { products = catalogue; }
    void GetCategoriesData(ShopCategories& all) override { all = categories; }

    void Announce() {
        EventSystem::Raise(&IShopCatalogueChanged::OnCatalogueChanged);
        tester.Run(0.5);
    }
    std::vector<std::string> Tiles() {
        std::vector<std::string> tiles;
        // Buttons for products are named "buy/" and the id, so cutting four characters turns
        // "buy/cheap" into "cheap". The order is the one in which the screen lists them.
        for (const engine::Item& button : shop.Root().Buttons())
            if (button.Name().starts_with("buy/"))
                tiles.push_back(button.Name().substr(4));
        return tiles;
    }

    FreshPlayerState player;
    std::vector<ShopProduct> catalogue;
    ShopCategories categories;
    std::vector<std::string> bought;
    ShopViewModel& model = UIViewExtensions::GetViewModel<ShopViewModel>();
    ShopScreen& shop = Spawn<ShopScreen>("Shop", std::vector<AutopromoTemplate>());
};

TEST_F(ShopTest, AShopOpenedTooEarlyFillsAsTheCatalogueCategoriesAndPricesCome) {
    EXPECT_NE(tester.TextOf("Shop/emptyMessage"), "");
    catalogue = {Product("dear", "GEM", 300), Product("hidden", "MISC"), Product("cheap", "GEM", 100),
                 Product("", "GEM"), Product("coins", "CURRENCY BASE", 200)};
    Announce();
    // Products without categories show no tiles, and cycling the weekly product must cope with
    // that.
    shop.DebugCycleWeeklyProduct();
    EXPECT_THAT(Tiles(), ElementsAre());

    categories = *ShopCategories::FromEntities(BCGSData(R"({"entityList":[{"data":{
        "GEM":{"Is Created In Shop":"true"}, "MISC":{"Is Created In Shop":true}, "NONE":{"Is Created In Shop":"true"},
        "CURRENCY BASE":{"Is Created In Shop":"true"}}}]})"));
    Announce();
    // Within GEM the cheaper product comes first. The one without an id is left out, and so is
    // "hidden", whose category has the flag as a boolean and not as the text "true". NONE has no
    // products and gets no section, which leaves two.
    EXPECT_THAT(Tiles(), ElementsAre("cheap", "dear", "coins"));
    EXPECT_EQ(shop.Find("sections").Children().size(), 2U);
    EXPECT_EQ(tester.TextOf("Shop/emptyMessage"), "");

    // Without a price text the tap opens a message and buys nothing. The same tap buys once the
    // price has come, so the list ends with one entry and not two.
    ASSERT_TRUE(tester.Tap("Shop/buy/cheap"));
    tester.Run(0.5);
    ASSERT_TRUE(tester.Tap("PopupSingleButton/confirm"));
    catalogue[2].price = "1,00 €";
    Announce();
    tester.Tap("Shop/buy/cheap");
    EXPECT_THAT(bought, ElementsAre("cheap"));

    // This result is for "dear", while the purchase of "cheap" is still under way and keeps its
    // tile locked.
    EventSystem::Raise(&IInAppPurchaserStatusCallbacks::ProductPurchaseComplete, false, &catalogue[0], -1,
                       ShopProduct::CurrencyType::Base);
    EXPECT_FALSE(tester.CanTap("Shop/buy/cheap")) << "another product's result must not free this tile";
}

TEST_F(ShopTest, TheWeeklyProductMovesOnAfterSevenDays) {
    const auto ago = [](std::chrono::hours age) {
        // The saved date is in local time, so the offset is added by hand and gmtime formats the
        // sum without adding it again.
        const auto then = engine::Time::UtcNow() + engine::Time::UtcOffset() - age;
        return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(then)));
    };
    const struct {
        WeeklyProductData saved;
        int index;
        // With three products, 167 hours keep index 2 and 168 hours, seven full days, wrap it to
        // 0. After 900 hours it still moves by one step, not five. An unreadable date starts a new
        // week. Indexes out of range are clamped, 9 to 2 and -4 to 0.
        bool newWeek;
    } cases[] = {{{2, ago(167h)}, 2, false}, {{2, ago(168h)}, 0, true}, {{0, ago(900h)}, 1, true},
                 {{2, "lunedì"}, 0, true},   {{9, ago(1h)}, 2, false},  {{-4, ago(1h)}, 0, false}};
    for (const auto& it : cases) {
        SCOPED_TRACE(it.saved.ToJson());
        SaveHandlerJSON::SaveDataAt(it.saved, WeeklyProductData::kFileName);
        EXPECT_EQ(CheckWeeklyProduct(3), it.index);
        // Within the same week the file must stay as it was, even if its index had to be clamped
        // for the answer.
        const WeeklyProductData expected = it.newWeek ? WeeklyProductData{it.index, SortableLocalNow()} : it.saved;
        EXPECT_EQ(SaveHandlerJSON::LoadDataFrom<WeeklyProductData>(WeeklyProductData::kFileName)->ToJson(),
                  expected.ToJson());
    }
}

TEST_F(ShopTest, TheFreeSpotCountsDownInWholeHoursAndThenOpens) {
    // Hours run past 99 instead of turning into days. The extra half second is dropped from the
    // display and leaves room for the time the frame takes.
    model.freeProductUnlockDate = engine::Time::UtcNow() + 100h + 5min + 9500ms;
    tester.Frame();
    EXPECT_EQ(tester.TextOf("Shop/freeTimer"), "100:05:09");

    model.freeProductUnlockDate = engine::Time::UtcNow() + 1s;
    tester.Run(0.9);
    EXPECT_FALSE(shop.CanFreeProductsBePurchased() || tester.CanTap("Shop/free"));
    tester.Run(0.2);
    EXPECT_TRUE(shop.CanFreeProductsBePurchased() && tester.CanTap("Shop/free"));
}

TEST_F(ShopTest, TheLightFollowsTheTimeOfDay) {
    // Night falls evenly from 1 at time 0 to 0 at 0.5 and rises again, so both quarters give 0.5,
    // and neither counts as day.
    for (const auto& [time, night, day] :
         {std::tuple{0.F, 1.F, false}, {0.25F, 0.5F, false}, {0.5F, 0.F, true}, {0.75F, 0.5F, false}}) {
        shop.Object().Get<ShopLightController>()->UpdateValues(time);
        EXPECT_FLOAT_EQ(shop.Root().Get("nightLevel").AsFloat(), night) << time;
        EXPECT_EQ(shop.Root().Get("isDay").AsBool(), day) << time;
    }
}

TEST_F(ShopTest, TheMotesFadeOutAtRestAndFloatOnFromWhereTheyWereWhenThePlayerStirs) {
    const engine::Item front = shop.Root().Find("front");
    const auto phase = [&] { return front.Get("phase").AsFloat(); };
    tester.Run(1);
    EXPECT_FLOAT_EQ(front.Get("glint").AsFloat(), 1) << "fresh";
    ExpectRestsUntilStirred(tester, front);

    tester.Run(6);
    // The phase stands still at rest, so this value is where the motes must start again. A phase
    // taken straight from the clock would jump ahead by the whole pause.
    const float rested = phase();
    EXPECT_FLOAT_EQ(front.Get("glint").AsFloat(), 0) << "no mote hangs still in the air";

    tester.Key("Left");
    tester.Run(0.2);
    EXPECT_GT(phase(), rested) << "stirred";
    EXPECT_LT(phase(), rested + 0.5F) << "stirred, without a jump back";
    EXPECT_GT(front.Get("glint").AsFloat(), 0) << "stirred";
}

} // namespace
