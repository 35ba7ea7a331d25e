/*
 * Writes the tracking status it is given to the log.
 */
#include "app/accounts/AutAdsIOS.h"

#include "foundation/log/CLog.h"

void AutAdsIOS::AuthorizationTrackingReceived(int status) {
    CLog::Log("Game", "Tracking status received: " + std::to_string(status));
}
