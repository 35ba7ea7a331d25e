#pragma once

#include "server/core/Request.h"

namespace server {

Json Catalogue(Request& request);
/// Checks a receipt and delivers its product, once for each transaction however often it is presented.
Json VerifyPurchase(Request& request);

} // namespace server
