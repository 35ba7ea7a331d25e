#pragma once

#include "platform/StandIn.h"
#include "platform/webview/WebView.h"

#include <string_view>

namespace engine {
class Popup;
}

namespace platform {

/// Stands in for the web view with a panel that shows the pages installed with the app, whose addresses are
/// "pages/<language>/<name>.md". Any other address goes to the device's browser.
class BundledPages : public WebView, public StandIn {
public:
    BundledPages() : StandIn("webview") {}

    static bool IsBundled(std::string_view address);

    void Load(const std::string& address) override;

private:
    void Open(const std::string& address);

    engine::Weak<engine::Popup> panel_;
};

} // namespace platform
