#pragma once

#include "platform/StandIn.h"
#include "platform/store/Store.h"

namespace platform {

/// Stands in for the store with a purchase sheet that takes no money. Like a real one it keeps a purchase, in the data
/// folder, from the moment it is paid until the app confirms it.
class TestStore : public Store, public StandIn {
public:
    TestStore() : StandIn("store") {}

    void Initialise(std::vector<ProductDefinition> products, engine::Weak<StoreListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;

    /// Paid for and not yet confirmed, the oldest first.
    static std::vector<StorePurchase> OpenPurchases();

private:
    void ReportReady();
    void OpenSheet(const std::string& productId);
    void Pay(const std::string& productId);
    void Report(const StorePurchase& purchase);
    void Fail(const std::string& productId, const std::string& reason) const;

    std::vector<ProductDefinition> products_;
    engine::Weak<StoreListener> listener_;
};

} // namespace platform
