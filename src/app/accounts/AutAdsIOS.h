#pragma once

/// Where a phone asks whether the player may be tracked for adverts.
struct AutAdsIOS {
    /// Only iOS has such a question, so there is nothing to ask here.
    static void CheckAuthorization() {}
    static void AuthorizationTrackingReceived(int status);
};
