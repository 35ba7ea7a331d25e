/*
 * Sends purchases to the backend for verification and finishes them according to the answer. One
 * that the player is waiting for goes out at once; the others wait in `postponed_`, from which
 * `Update` takes one at a time at a quiet moment. `OnVerified` confirms the purchase at the store
 * and raises the success. `OnUnverified` tells a waiting player and, unless the backend refused,
 * puts the purchase back in the queue.
 */
#include "services/shop/VerifiedStore.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/core/Time.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/text/Lang.h"
#include "services/shop/PurchaseEvents.h"
#include "services/shop/ShopLog.h"
#include "ui/popups/DirectPopup.h"

namespace {

// The pause after a verification that brought no decision. It holds back the whole queue, not just
// that purchase.
constexpr double kRetrySeconds = 10;
/// Lets the home page open what it has to open first.
constexpr double kQuietSeconds = 2;

/// A delivery may open a chest or a popup, which must not break into a match or the start-up.
bool IsQuietMoment() {
    return (engine::Flow::IsAt("HomePage") || engine::Flow::IsAt("Shop")) && engine::Popup::Open().empty();
}

} // namespace

platform::PurchaseProcessingResult VerifiedStore::ProcessPurchase(platform::Store& store,
                                                                  const platform::StorePurchase& purchase) {
    // The exchange clears the expectation, so it serves one purchase: after
    // `OnPurchaseStarted("a")` a first "a" counts as awaited and a second one is postponed.
    const Delivery delivery{&store, purchase, std::exchange(expectedProduct_, "") == purchase.productId};
    if (delivery.awaited)
        Verify(delivery);
    else
        postponed_.push_back(delivery);
    // The base answers `Pending`, which keeps the purchase open until `OnVerified` confirms it.
    return AndroidStore::ProcessPurchase(store, purchase);
}

void VerifiedStore::Update() {
    if (postponed_.empty())
        return;
    const double now = engine::Time::Unscaled();
    if (!IsQuietMoment()) {
        // Keeps the next attempt at least two seconds away until the moment is quiet, without
        // shortening a longer retry pause: at 100 s, a deadline of 95 becomes 102 and one of 110
        // stays.
        nextAttemptAt_ = std::max(nextAttemptAt_, now + kQuietSeconds);
    } else if (now >= nextAttemptAt_) {
        // Spaces the deliveries, so that a chest or popup opened by one has time to show before
        // the next is considered.
        nextAttemptAt_ = now + kQuietSeconds;
        // Copied before the pop destroys the element; `Verify` may also push it back onto the
        // queue.
        const Delivery delivery = postponed_.front();
        postponed_.pop_front();
        Verify(delivery);
    }
}

void VerifiedStore::Verify(const Delivery& delivery) {
    auto* backend = FindBackendComponent<BackendDataManipulator>();
    // A missing backend counts as a delay, not a refusal, so the purchase is queued again.
    if (!backend)
        return OnUnverified(delivery, ResponseType::ServiceUnavailable);

    const platform::StorePurchase& purchase = delivery.purchase;
    // The delivery is captured by value, because the caller's object may be gone when the answer
    // arrives.
    backend->VerifyPurchase({purchase.productId, purchase.transactionId, purchase.receipt},
                            Guard([this, delivery](ResponseType result, std::shared_ptr<EventResponseData> answer) {
                                if (result == ResponseType::Success && answer)
                                    OnVerified(delivery, *answer);
                                else
                                    OnUnverified(delivery, result);
                            }));
}

void VerifiedStore::OnVerified(const Delivery& delivery, const EventResponseData& answer) const {
    delivery.store->ConfirmPendingPurchase(delivery.purchase);

    // The player's state may already hold an earlier credit, so it is fetched instead of being added to.
    const ShopProduct* product = GetProductData(delivery.purchase.productId);
    // An answer without the flag counts as a first credit.
    if (!product || answer.data.GetBoolean("alreadyCredited").value_or(false))
        return EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);

    EventSystem::Raise(&IInAppPurchaserStatusCallbacks::ProductPurchaseComplete, true, product, product->currency,
                       product->currencyType);
}

void VerifiedStore::OnUnverified(Delivery delivery, ResponseType result) {
    // A refused purchase stays unconfirmed too, which is what makes a store refund it.
    const bool refused = result == ResponseType::Fail;
    LogShop("Store Accessory: Purchase of {} {}", delivery.purchase.productId, refused ? "refused" : "postponed");

    // Clearing `awaited` makes later attempts silent, so the player hears of the failure once.
    if (std::exchange(delivery.awaited, false) && shopManager) {
        shopManager->OnPurchaseFailed(delivery.purchase.productId, "NotVerified");
        DirectPopup::Show(
            DirectPopup::Type::Singlebutton,
            {Lang::_L("Shop"), Lang::_L(refused ? "Shop_Purchase_Refused" : "Shop_Purchase_Delayed"), Lang::_L("OK")});
    }
    // A refusal is final and leaves the queue. Anything else goes to the back, behind purchases
    // that have not had their turn.
    if (!refused) {
        postponed_.push_back(delivery);
        nextAttemptAt_ = engine::Time::Unscaled() + kRetrySeconds;
    }
}
