#pragma once

#include "engine/views/Widget.h"

namespace GameReloader {

/// Starts the app over: the scene "Intro" is replaced, and the start-up and the login run again. Nothing is torn down
/// before the end of the frame, so any callback may ask for it.
void ResetGame();

} // namespace GameReloader

/// Swaps the scene "Intro" behind a cover. It lives in the scene "BootIntro".
class SceneReloader : public engine::Widget {
public:
    SceneReloader();

    /// Does nothing while a swap is under way.
    void LoadIntro();

private:
    engine::Routine Swap();
    void OnIntroLoaded();
};
