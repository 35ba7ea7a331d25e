/*
 * Runs the consent step of the start-up: it prepares the consent service, shows the notice if one
 * is due, stores the player's answer and then lets the ads manager start. A single named timer,
 * "Continue", carries the step past a service that stays silent, and service events cancel it or
 * end the step early. Whichever way the step ends, it passes through Continue, which acts once.
 */
#include "app/consent/ConsentManager.h"

#include "app/consent/ConsentEventText.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "services/ads/AdsLog.h"
#include "services/ads/AdsManager.h"

using platform::ConsentEvent;

namespace {

/// For the service to get ready, and again for its notice to appear.
constexpr float kPatience = 5;
constexpr const char* kContinue = "Continue";

// The text goes in as an argument and not as the format, so braces in a detail from the service
// are not read as placeholders.
void MessageToLog(const std::string& text) {
    LogAds("{}", text);
    EventSystem::Raise(&IAnalyticsCallbacks::OnConsent, text);
}

// The stored value serves the next start, the static one the ads code of this run; both must
// change together.
void SavePreferenceConsent(int value) {
    engine::Preferences::SetInt(ConsentManager::PREFS_CONSENT, value);
    AdsManager::CONSENT = value;
}

} // namespace

ConsentManager::ConsentManager(platform::ConsentService& service, AdsManager& adsManager)
    : service_(service), adsManager_(adsManager) {}

void ConsentManager::ShowNotice() {
    if (instance_)
        instance_->ReInit();
}

void ConsentManager::Init() {
    instance_ = this;
    AdsManager::CONSENT = engine::Preferences::GetInt(PREFS_CONSENT);
    // Connected before the service is initialised, so that events raised during initialisation are
    // not missed.
    service_.happened.Connect(*this, [this](ConsentEvent event, const std::string& detail) { OnEvent(event, detail); });
    // Armed before the service is called, because Show may replace this timer as soon as the
    // service is ready.
    ContinueAfter(kPatience);
    InitialiseService([this] {
        MessageToLog("Ready");
        // Too late, the notice would break into play; it is asked for again at the next start.
        if (!continued_)
            Show();
    });
}

void ConsentManager::InitialiseService(engine::Action onReady) {
    using engine::Resources::Setting;
    service_.Initialise(Setting("CONSENT_APIKEY"), Setting("CONSENT_NOTICEID"), Guard(std::move(onReady)));
}

void ConsentManager::Show() {
    bool showable = true;
    AdsManager::CheckTimeline(AdsManager::kConsentNotice, showable);
    const bool required = service_.ShouldCollectConsent();
    if (required && showable) {
        // The wait starts afresh: if the service was ready after 4 seconds, the step goes on at 9
        // unless the notice has appeared by then.
        ContinueAfter(kPatience);
        service_.ShowNotice();
    } else {
        LogAds("No consent notice needed: required {}, showable {}", FlagText(required), FlagText(showable));
        ContinueAfter(0);
    }
}

// The player's answer stands until they give another: a notice left unanswered, even by quitting, asks nothing at the
// next start.
void ConsentManager::ReInit() {
    InitialiseService([this] {
        MessageToLog("Ready re-init");
        service_.ShowNotice();
    });
}

void ConsentManager::OnEvent(ConsentEvent event, const std::string& detail) {
    MessageToLog(ConsentEventText(event) + detail);
    switch (event) {
    case ConsentEvent::NoticeClickAgree:
    case ConsentEvent::PreferencesClickAgreeToAll: return SavePreferenceConsent(1);
    case ConsentEvent::PreferencesClickDisagreeToAll: return SavePreferenceConsent(0);
    // Once the notice is on screen the player may take any length of time; HideNotice then ends
    // the step.
    case ConsentEvent::ShowNotice: LogAds("Cancel auto-continue"); return CancelInvoke(kContinue);
    case ConsentEvent::HideNotice: return Continue();
    default: return;
    }
}

void ConsentManager::ContinueAfter(float seconds) {
    CancelInvoke(kContinue);
    InvokeUnscaled(kContinue, seconds, [this] { Continue(); });
}

void ConsentManager::Continue() {
    // HideNotice also arrives for a notice reopened from the settings, when the ads manager has
    // long been started.
    if (std::exchange(continued_, true))
        return;
    LogAds("Continue...");
    if (adsManager_)
        adsManager_->Init();
    Done();
}
