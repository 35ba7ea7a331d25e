#pragma once

#include "engine/core/Owner.h"

/// Tells the player that the backend has not granted a prize. `onClosed` may be empty.
void ReportPrizeNotRedeemed(engine::Action onClosed = {});
