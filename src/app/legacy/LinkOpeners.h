#pragma once

#include "engine/views/Item.h"
#include "platform/webview/WebView.h"

#include <string>

// Addresses that a button can be bound to.

struct LinkOpenerComponent {
    void OpenLink() const { OpenLink(url); }
    static void OpenLink(const std::string& address) { platform::OpenAddress(address); }

    std::string url;
};

struct StoreLinkOpenerComponent {
    void OpenLink() const { platform::OpenAddress(GetLink()); }
    const std::string& GetLink() const { return playStoreLink; }

    std::string playStoreLink;
    std::string appStoreLink;
};

/// Opens the link of a label's text that is tapped.
class LinkOpener : public engine::Owner {
public:
    explicit LinkOpener(const engine::Item& label) {
        label.On("linkActivated", *this,
                 [](const engine::Value::List& link) { platform::OpenAddress(link.at(0).AsText()); });
    }
};
