#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

/// Shows another picture on a button while it cannot be pressed.
class ButtonDisabledSpriteSwapper : public engine::Component {
public:
    /// What `image` shows when this wakes is the button's usual picture.
    ButtonDisabledSpriteSwapper(engine::Button button, engine::Image image, engine::Picture spriteDisabled,
                                bool isEnabled = true);

    void UpdateSprite();

protected:
    void Awake() override;

private:
    engine::Button button_;
    engine::Image image_;
    engine::Picture spriteDisabled_;
    std::string baseSprite_;
    bool isEnabled_;
    bool isInitialised_ = false;
};
