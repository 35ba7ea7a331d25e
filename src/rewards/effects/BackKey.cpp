/*
 * Routes the back key to a button of the screen.
 */
#include "rewards/effects/BackKey.h"

#include "engine/system/Input.h"
#include "ui/views/ViewBase.h"

void TakeBackKey(ViewBase& screen, engine::Button button) {
    engine::Input::OnBackKey(screen, engine::Layer::Views, [&screen, button = std::move(button)] {
        if (!screen.IsOpen())
            return false;
        // A hidden button is not pressed, yet the key still counts as handled.
        if (button.IsVisible())
            button.Call("click");
        return true;
    });
}
