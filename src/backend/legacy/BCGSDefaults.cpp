/*
 * Reaches the shared cloud client and clears the request layer's listeners.
 */
#include "backend/legacy/BCGSDefaults.h"

#include "backend/requests/BCGSInstance.h"
#include "foundation/log/CLog.h"
#include "platform/cloud/CloudClient.h"

platform::CloudClient* BCGSDefaults::_bc() {
    return platform::HasCloud() ? &platform::Cloud() : nullptr;
}

void ResetBCGSInstance() {
    // `Instance()` creates the object when there is none, so a reset can be its first use.
    BCGSInstance::Instance().BrainCloudAvailable.Clear();
    BCGSInstance::Instance().BrainCloudAuthenticated.Clear();
}

void AuthenticationRefresh(int reasonCode) {
    CLog::Log("Authentication", "AuthenticationRefresh: code:" + std::to_string(reasonCode));
}
