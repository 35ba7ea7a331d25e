#pragma once

#include "backend/contract/links/LoginLinks.h"
#include "engine/core/Math.h"
#include "foundation/startup/CInitialiser.h"

#include <string>

/// The start-up step that captures the code of the address that opened the app. It also builds the link with which a
/// player invites a friend, and pays the friend who was invited.
class DeepLinkManager : public CInitialiser, public IDeepLinks {
public:
    static constexpr const char* CMD_REFERRAL = "RR";

    /// Empty until the step has run.
    static inline engine::Weak<DeepLinkManager> Instance;
    /// The captured code, perhaps with "|" and the inviter's name; empty when no link opened the app.
    static inline std::string deeplinkURL;

    void Init() override;
    static void onDeepLinkActivated(const std::string& address);

    Referral GenerateDeepLink(const std::string& commandCode) const override;
    std::string GetPendingLink() const override { return deeplinkURL; }
    void SetPendingLink(const std::string& link) override { deeplinkURL = link; }

    /// Offers the reward when the captured code is a referral and the account has not had one.
    void RedeemDeepLink() override;
    void ObtainAward();

private:
    void CreditAward() const;

    /// Where the offer's gems stood, for them to fly from after it has closed.
    engine::Rect popupRect_;
};
