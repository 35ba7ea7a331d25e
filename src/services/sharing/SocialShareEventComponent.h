/*
 * Declares a button component whose type selects what a click shares. Both fields are public and
 * are read at the click, so they may change until then.
 */
#pragma once

#include "ui/ItemComponent.h"

enum class SocialShareType { GameWin, NewLevel, NewFrame, FBShareUrl };

/// Makes a button share something.
class SocialShareEventComponent : public ItemComponent {
public:
    SocialShareEventComponent(engine::Item button, SocialShareType type)
        : ItemComponent(std::move(button)), socialShareType(type) {}

    void Share() const;

    SocialShareType socialShareType;
    std::string shareUrl; ///< What `FBShareUrl` shares.

protected:
    void Awake() override;
};
