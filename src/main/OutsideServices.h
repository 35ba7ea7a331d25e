#pragma once

#include "platform/analytics/AnalyticsFile.h"
#include "platform/config/CloudRemoteConfig.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/consent/TestConsent.h"
#include "platform/store/TestStore.h"

/// What the app uses for the services of other companies. They last for the whole run, full reloads included.
struct OutsideServices {
    platform::AnalyticsFile analytics;
    platform::CloudRemoteConfig remoteConfig;
    platform::TestConsent consent;
    platform::HouseAdverts adverts;
    platform::TestStore store;
};
