/*
 * Requests a download address and passes it on; `found` is moved into the handler to outlive this
 * call and must not be empty.
 */
#include "backend/requests/ContentAddress.h"

#include "backend/requests/Requests.h"
#include "cardtable/tables/Constants.h"

void FindContentAddress(const std::string& shortCode, std::function<void(std::string)> found) {
    GetDownloadableRequest()
        .SetShortCode(shortCode)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST_GS)
        .Send([found = std::move(found)](const GetDownloadableResponse& reply) {
            if (!reply.HasErrors())
                found(reply.Url());
        });
}
