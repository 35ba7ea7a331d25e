/*
 * Runs the callbacks that a switcher leaves on a screen when it changes and closes.
 */
#include "ui/legacy/GameScreenBase.h"

#include "engine/scene/SceneObject.h"

#include <utility>

void GameScreenBase::ChangeScreen() {
    // The member is emptied before the call, so a repeated `ChangeScreen` does nothing until a new
    // callback is set.
    if (const engine::Action change = std::exchange(OnScreenChange, nullptr))
        change();
}

void GameScreenBase::Exit() {
    if (const engine::Action close = OnClose)
        close();
    Object().Destroy();
}
