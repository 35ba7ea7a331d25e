#pragma once

#include "engine/core/Owner.h"
#include "ui/topbar/TopBar.h"

/// While a view holds an unsaved choice, the back button asks whether to `save`; otherwise it is a plain one.
inline void AskToSaveOnBack(bool hasChanges, engine::Action save = {}) {
    if (hasChanges)
        TopBar::Instance()->SetupBackSaveChanges(std::move(save));
    else
        TopBar::Instance()->SetupBack(true);
}
