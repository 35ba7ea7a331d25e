#pragma once

#include "engine/views/Item.h"
#include "support/Tester.h"

/// An effect that loops for ever runs only while its `Lively` says so: what it draws moves while it is fresh, stands
/// still once the player has not stirred for the lively time and the effect has ended the motion that it had begun,
/// and moves again when the player stirs. The check reads the pixels that `item` and everything within it cover, so
/// it holds however the effect is drawn; `untilStill` is the time from the check's start to the still screen.
void ExpectRestsUntilStirred(Tester& tester, const engine::Item& item, double untilStill = 6);
