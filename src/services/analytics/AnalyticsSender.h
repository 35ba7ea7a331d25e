#pragma once

#include "backend/contract/events/ProfileEvents.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/ShareEvents.h"
#include "foundation/events/Subscribed.h"
#include "services/shop/PurchaseEvents.h"

/// Overhears logins, new nicknames, shares and purchases on the bus, and reports them to analytics.
class AnalyticsSender : public SubscribedComponent,
                        public IChangeNicknameResponse,
                        public IBackendLoginResponse,
                        public IShareContent,
                        public IInAppPurchaserStatusCallbacks {
public:
    void OnNicknameChanged(bool success, NicknameError error) override;
    void OnBackendLoginDataReceived(bool isOnline) override;
    void ShareView(EShareView view) override;
    void ShareReferral(const std::string& message, const std::string& link, const engine::Picture& picture) override;
    void ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                 ShopProduct::CurrencyType currencyType) override;

private:
    /// The kind of login that was reported last.
    std::string platform_;
};
