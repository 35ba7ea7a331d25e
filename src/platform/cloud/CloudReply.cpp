/*
 * Builds replies for failures that the client reports itself, keeping status and reason code equal
 * in the fields and in the JSON text.
 */
#include "platform/cloud/CloudReply.h"

#include <nlohmann/json.hpp>

namespace platform {

CloudReply CloudReply::Failure(int status, int reasonCode, const std::string& message) {
    const nlohmann::ordered_json answer = {
        {"status", status}, {"reason_code", reasonCode}, {"status_message", message}};
    return {status, reasonCode, answer.dump()};
}

CloudReply CloudReply::NetworkFailure(const std::string& message) {
    return Failure(kNetworkFailure, reason::kNoNetwork, message);
}

} // namespace platform
