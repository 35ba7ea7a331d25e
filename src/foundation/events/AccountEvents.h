#pragma once

#include "foundation/events/IGlobalEvent.h"

struct UserLogData;

/// Asks the backend layer to log the player in.
struct IBackendLoginRequest : virtual IGlobalEvent {
    virtual void OnBackendLoginRequested() = 0;
};

/// Follows every login and every reload of the account details.
struct IBackendLoginResponse : virtual IGlobalEvent {
    virtual void OnBackendLoginDataReceived(bool isOnline) = 0;
};

/// Asks the backend layer to reload the account details.
struct IBackendDataRequest : virtual IGlobalEvent {
    virtual void OnBackendDataRequest() = 0;
};

/// The account details have been copied into the player's state.
struct IBackendDataLoaded : virtual IGlobalEvent {
    virtual void OnDataLoaded() = 0;
};

/// Requests to the account management. All but `GetData` ask the player to confirm first.
struct IAccountStatusCallbacks : virtual IGlobalEvent {
    /// Copies the current login state into `data`.
    virtual void GetData(UserLogData& /*data*/) {}
    virtual void DeleteAccount() {}
    virtual void ConnectFacebook() {}
    virtual void DisconnectFacebook() {}
    virtual void ConnectApple() {}
    virtual void DisconnectApple() {}
};

/// An identity has been linked to the account or unlinked from it.
struct IAccountStatusChangeCallback : virtual IGlobalEvent {
    virtual void OnAccountStatusChange(const UserLogData& data) = 0;
};

struct IFacebookStatusChangeCallback : virtual IGlobalEvent {
    virtual void OnFacebookStatusChange(bool isConnected) = 0;
};

/// The player's own Facebook picture has arrived; `UserGlobals::GetFacebookImage` gives it.
struct IFacebookImageStatusCallback : virtual IGlobalEvent {
    virtual void OnImageDownloaded() = 0;
};

/// The account has been deleted: whatever is kept of it must go.
struct IDataDeletion : virtual IGlobalEvent {
    virtual void DeleteData() = 0;
};

/// Asks the backend layer for the daily prize calendar, or to redeem today's prize.
struct IDailyRewardsRequestCallbacks : virtual IGlobalEvent {
    virtual void OnDataRequest() = 0;
    virtual void OnRedeemRequest() = 0;
};
