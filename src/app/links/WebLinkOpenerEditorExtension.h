/*
 * Looks up a link by its id, or a store page by its game, in a table held by value, by default a
 * copy of the built-in one, and has the platform open the address.
 */
#pragma once

#include "app/links/WebLinkContainer.h"
#include "platform/webview/WebView.h"

#include <string_view>

/// Opens the entries of a link table.
struct WebLinkOpenerEditorExtension {
    void OpenStorePage(std::string_view gameName) const {
        platform::OpenAddress(webLinkContainer.GetStorePageLink(gameName));
    }
    void OpenLink(std::string_view id) const { platform::OpenAddress(webLinkContainer.GetLocalizedLink(id)); }

    WebLinkContainer webLinkContainer = WebLinkContainer::BuiltIn();
};
