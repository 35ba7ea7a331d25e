#pragma once

#include "server/core/Request.h"

namespace server {

// A standard spin starts a countdown, during which the gold wheel of the same step is on offer and the standard one
// rests. When it ends the player is one step higher; after the last step, or a day without a spin, back at the first.

Json LightWheelConfiguration(Request& request);
/// The members that tell the step, the countdown and the gold spins that were bought and not yet spun.
Json LightWheelState(Request& request);
Json RedeemLightWheel(Request& request);

} // namespace server
