#pragma once

#include "foundation/startup/CInitialiser.h"

namespace platform {
class AnalyticsSdk;
}

/// Registers the analytics service for as long as the scene lasts.
class AnalyticsInitialiser : public CInitialiser {
public:
    explicit AnalyticsInitialiser(platform::AnalyticsSdk& sdk) : sdk_(sdk) {}

    void Init() override;

protected:
    void OnDestroy() override;

private:
    platform::AnalyticsSdk& sdk_;
};

/// Finds out whether the analytics service can run, and sets `Constants::FIREBASE_READY`. Start-up goes on either way.
class FirebaseHandler : public CInitialiser {
public:
    static constexpr float kTimeout = 5;

    explicit FirebaseHandler(platform::AnalyticsSdk& sdk) : sdk_(sdk) {}

    void Init() override;

private:
    void Conclude(bool available, std::string_view status);

    platform::AnalyticsSdk& sdk_;
    bool concluded_ = false;
};

/// Logs the device, publishes the app's version and chooses the frame rate.
class PlatformSpecificModifier : public CInitialiser {
public:
    void Init() override;
};

/// Counts the starts of the app in the preference "sessionFromInstallation".
class SessionChecker : public CInitialiser {
public:
    void Init() override;
};
