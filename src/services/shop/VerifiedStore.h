#pragma once

#include "backend/contract/ResponseType.h"
#include "services/shop/StoreAccessory.h"

#include <deque>

struct EventResponseData;

/// Has the backend check and credit each purchase; only then is the store told and the success raised. The store keeps
/// what is unconfirmed and the backend credits a transaction once, so a purchase is neither lost nor doubled wherever
/// it is interrupted.
class VerifiedStore : public AndroidStore {
public:
    /// A purchase that nobody is waiting for is delivered at a quiet moment.
    void OnPurchaseStarted(const std::string& productId) override { expectedProduct_ = productId; }

    platform::PurchaseProcessingResult ProcessPurchase(platform::Store& store,
                                                       const platform::StorePurchase& purchase) override;

protected:
    void Update() override;

private:
    struct Delivery {
        platform::Store* store = nullptr;
        platform::StorePurchase purchase;
        bool awaited = false;
    };

    void Verify(const Delivery& delivery);
    void OnVerified(const Delivery& delivery, const EventResponseData& answer) const;
    void OnUnverified(Delivery delivery, ResponseType result);

    std::string expectedProduct_;
    std::deque<Delivery> postponed_;
    double nextAttemptAt_ = 0;
};
