#pragma once

#include <string>

/// The button at the right end of the top bar.
enum class TopBarFunctionButton { None, Menu, Settings, Close };

/// Which items the top bar shows.
struct TopBarItemsVisibility {
    bool ShowBack = false;
    bool ShowAvatar = false;
    bool ShowCoins = false;
    bool ShowGems = false;
    bool ShowBackground = false;
    TopBarFunctionButton FunctionButton = TopBarFunctionButton::None;
    /// Off where a visit to the shop would end what the player is doing.
    bool CountersOpenShop = true;
};

/// One view's set-up of the top bar. Every call does nothing while there is no bar.
class TopBarInitialiser {
public:
    TopBarInitialiser(std::string viewName, TopBarItemsVisibility visibility)
        : items(visibility), viewName_(std::move(viewName)) {}

    void Setup() const;
    /// Applies other items than the view's own, this once.
    void Setup(const TopBarItemsVisibility& itemsVisibility) const;
    static void EnableTopBarBackButton(bool isEnabled);

    TopBarItemsVisibility items;
    /// Leaves the bar's background as it is.
    bool ignoreShowBackground = false;

private:
    void Apply(const TopBarItemsVisibility& shown, bool keepBackground) const;

    std::string viewName_;
};
