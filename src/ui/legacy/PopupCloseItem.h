#pragma once

#include "engine/views/Item.h"

/// Lets a popup's button hide or show an item, if one is set.
struct PopupCloseItem {
    void CloseItem() const { itemToClose.SetVisible(false); }
    void ShowItem() const { itemToClose.SetVisible(true); }

    engine::Item itemToClose;
};
