#pragma once

#include "server/core/Request.h"

namespace server {

/// The level bonus, a table's unlock reward, a referral or the free product, by "type".
Json RedeemReward(Request& request);
Json RedeemOneTimeReward(Request& request);
Json FreeProductState(Request& request);
Json DailyPrizeState(Request& request);
Json RedeemDailyPrize(Request& request);

} // namespace server
