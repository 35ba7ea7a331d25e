#pragma once

#include "platform/adverts/HouseAdverts.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/config/CloudRemoteConfig.h"
#include "platform/consent/TestConsent.h"
#include "platform/notifications/TestNotifications.h"
#include "platform/push/TestPush.h"
#include "platform/share/TestShare.h"
#include "platform/signin/TestApple.h"
#include "platform/signin/TestFacebook.h"
#include "platform/store/TestStore.h"
#include "platform/webview/WebView.h"

/// What the app uses for the services of other companies. They last for the whole run, full reloads included.
struct OutsideServices {
    platform::AnalyticsFile analytics;
    platform::CloudRemoteConfig remoteConfig;
    platform::TestConsent consent;
    platform::HouseAdverts adverts;
    platform::TestStore store;
    platform::TestFacebook facebook;
    platform::TestApple apple;
    platform::WebView& webView = platform::InAppWebView();
    platform::TestNotifications notifications;
    platform::TestPush push;
    platform::TestShare share;
};
