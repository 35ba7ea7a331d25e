/*
 * Checks the refusals of the shop: a purchase that comes too early, and products whose category
 * and id do not fit together.
 */
#include "platform/store/TestStore.h"
#include "services/shop/ShopPurchaseHandler.h"
#include "services/shop/SuiteShopManager.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace {

class StoreTest : public EngineTest, public IInAppPurchaserStatusCallbacks {
protected:
    void ProductPurchaseComplete(bool success, const ShopProduct* product, int, ShopProduct::CurrencyType) override {
        // The product is null when a purchase fails before one was found, so it is tested before
        // use.
        results.push_back(fmt::format("{} {}", success, product ? product->id : "none"));
    }

    FreshPlayerState player;
    platform::TestStore store;
    std::vector<std::string> results;
};

TEST_F(StoreTest, BuyingBeforeTheStoreIsReadyFailsAtOnce) {
    EventSystem::Subscribe(this);
    Spawn<SuiteShopManager>("Store", store).Object().Add<ShopPurchaseHandler>();
    // Raised before any time has run, so the store has had no chance to get ready. The single
    // result shows that the request is not kept for later.
    EventSystem::Raise(&IInAppPurchaserCallbacks::BuyProduct, "coins_pack_1");
    tester.Run(1);
    EXPECT_EQ(results, std::vector<std::string>{"false none"});
}

TEST_F(StoreTest, ProductsThatAreNotKnownExactlyHaveNoEffect) {
    for (const auto& [category, id] :
         {std::pair{"MISC", "push_win_gold"}, {"WEEKLY", "coins_pack_1"}, {"Gem", "gems_pack_1"}}) {
        ShopProduct product;
        product.category = category;
        product.id = id;
        // No store is needed here, as the type is worked out from the product alone.
        EXPECT_FALSE(ShopPurchaseHandler::GetPurchaseType(product)) << category;
    }
}

} // namespace
