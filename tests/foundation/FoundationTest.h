/*
 * Gives each derived test a fresh player state and a console capture.
 */
#pragma once

#include "engine/core/Console.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

class FoundationTest : public EngineTest {
protected:
    FreshPlayerState player;
    engine::Console::Capture console;
};
