#pragma once

#include "foundation/startup/CInitialiser.h"
#include "platform/consent/ConsentService.h"

class AdsManager;

/// The start-up step that asks for consent to personalised adverts, when that is due and the ads timeline allows it,
/// and then starts the ads manager. It waits for the player, but never long for the service.
class ConsentManager : public CInitialiser {
public:
    /// 1 when the player has agreed; 0 when they have refused or never answered.
    static constexpr const char* PREFS_CONSENT = "consent";

    ConsentManager(platform::ConsentService& service, AdsManager& adsManager);

    /// Asks again, for the settings. Does nothing before the step has run.
    static void ShowNotice();

    void Init() override;

private:
    void InitialiseService(engine::Action onReady);
    void Show();
    void ReInit();
    void OnEvent(platform::ConsentEvent event, const std::string& detail);
    void ContinueAfter(float seconds);
    void Continue();

    static inline engine::Weak<ConsentManager> instance_;

    platform::ConsentService& service_;
    engine::Weak<AdsManager> adsManager_;
    bool continued_ = false;
};
