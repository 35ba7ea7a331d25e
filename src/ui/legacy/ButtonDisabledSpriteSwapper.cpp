/*
 * Swaps a button's picture by name each time its interactable state changes.
 */
#include "ui/legacy/ButtonDisabledSpriteSwapper.h"

ButtonDisabledSpriteSwapper::ButtonDisabledSpriteSwapper(engine::Button button, engine::Image image,
                                                         engine::Picture spriteDisabled, bool isEnabled)
    : button_(std::move(button)), image_(std::move(image)), spriteDisabled_(std::move(spriteDisabled)),
      isEnabled_(isEnabled) {}

void ButtonDisabledSpriteSwapper::Awake() {
    if (!isEnabled_)
        return;
    // Read before the first `UpdateSprite`, which may already replace the picture with the
    // disabled one.
    baseSprite_ = image_.Get("name").AsText();
    isInitialised_ = true;
    button_.On("interactableChanged", *this, [this] { UpdateSprite(); });
    UpdateSprite();
}

void ButtonDisabledSpriteSwapper::UpdateSprite() {
    // Before waking, or when built with `isEnabled` false, `baseSprite_` holds no picture's name
    // yet.
    if (isInitialised_)
        image_.SetArt(button_.IsInteractable() ? baseSprite_ : spriteDisabled_.Name());
}
