#pragma once

#include "platform/StandIn.h"
#include "platform/consent/ConsentService.h"

namespace engine {
class Popup;
}

namespace platform {

/// Stands in for the consent service with a notice of one page. The answer stays on the device.
class TestConsent : public ConsentService, public StandIn {
public:
    TestConsent() : StandIn("consent") {}

    void Initialise(const std::string& apiKey, const std::string& noticeId, engine::Action onReady) override;
    bool ShouldCollectConsent() const override;
    void ShowNotice() override;

private:
    void OpenNotice();
    void OnAnswered(ConsentEvent click);
    void ReportFailure() const;

    engine::Weak<engine::Popup> notice_;
};

} // namespace platform
