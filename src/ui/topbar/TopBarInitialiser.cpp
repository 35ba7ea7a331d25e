/*
 * Forwards a view's choice of items to the top bar, if there is one. Both Setup calls end in
 * Apply, which logs the view's name even without a bar.
 */
#include "ui/topbar/TopBarInitialiser.h"

#include "foundation/log/CLog.h"
#include "ui/topbar/TopBar.h"

void TopBarInitialiser::Setup() const {
    Apply(items, ignoreShowBackground);
}

void TopBarInitialiser::Setup(const TopBarItemsVisibility& itemsVisibility) const {
    // Passing false makes the background follow these items, even when ignoreShowBackground is
    // set.
    Apply(itemsVisibility, false);
}

void TopBarInitialiser::EnableTopBarBackButton(bool isEnabled) {
    if (const auto bar = TopBar::Instance())
        bar->EnableBackButton(isEnabled);
}

void TopBarInitialiser::Apply(const TopBarItemsVisibility& shown, bool keepBackground) const {
    CLog::Log("Setting up TopBar from " + viewName_);
    if (const auto bar = TopBar::Instance())
        bar->Setup(shown, keepBackground);
}
