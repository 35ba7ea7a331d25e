#pragma once

#include "engine/core/Owner.h"

/// Tells the player what went wrong, in that key's words. `onClosed` may be empty.
void ReportUnavailable(std::string_view messageKey, engine::Action onClosed = {});

inline void ReportPrizeNotRedeemed(engine::Action onClosed = {}) {
    ReportUnavailable("Reward_NotRedeemed", std::move(onClosed));
}
