/*
 * Raises one shared flag before each menu call, and swaps two menus by closing the old one before
 * the new one opens.
 */
#pragma once

#include "scopa/chooser/Menu.h"

namespace scopa {

/// Opens and closes the table's menus in pairs.
class HandleTransitionsMenu : public engine::Component {
public:
    void OpenTransition(Menu& menu, std::string id) {
        isTransitioning = true;
        // The id is stored first, so that it is already in place when OpenMenu runs.
        menu.idMenu = std::move(id);
        menu.OpenMenu();
    }

    void CloseTransition(Menu& menu) {
        isTransitioning = true;
        menu.CloseMenu();
    }

    void OpenCloseTransitions(Menu& toOpen, std::string id, Menu& toClose) {
        CloseTransition(toClose);
        OpenTransition(toOpen, std::move(id));
    }

    bool isTransitioning = false;
};

} // namespace scopa
