#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace platform {

/// Shows a page over the app.
class WebView {
public:
    virtual ~WebView() = default;

    /// Shows the page once it has loaded. One that cannot be shown is `hidden` without having been `shown`.
    virtual void Load(const std::string& address) = 0;

    engine::Signal<> loadStarted;
    engine::Signal<> shown;
    engine::Signal<> hidden;
};

/// The app's one web view.
WebView& InAppWebView();

/// Hands an address to the device and waits for nothing. A bundled page, which no browser knows, opens in the web view.
void OpenAddress(const std::string& address);

} // namespace platform
