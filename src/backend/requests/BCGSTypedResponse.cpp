/*
 * Unwraps a reply, keeping it whole when either layer is no object.
 */
#include "backend/requests/BCGSTypedResponse.h"

BCGSTypedResponse::BCGSTypedResponse(const BCGSData& reply)
    : response_(reply.GetBCGSData("data").value_or(BCGSData()).GetBCGSData("response").value_or(reply)) {}
