#pragma once

#include "foundation/events/IGlobalEvent.h"

/// The backend, or the internet itself, has become reachable or unreachable.
struct IConnectionStatus : virtual IGlobalEvent {
    virtual void ConnectionStatusBackend(bool /*isOnline*/) {}
    virtual void ConnectionStatusInternet(bool /*isOnline*/) {}
};

/// The player is changing from one login to another.
struct IConnectionStatusChangingCallback : virtual IGlobalEvent {
    virtual void OnConnectionStatusChanging(bool isConnecting) = 0;
};

/// A full-screen advert covers the app, or has stopped covering it.
struct IAdsInterstitialStatus : virtual IGlobalEvent {
    virtual void InterstitialOpened() {}
    virtual void InterstitialClosed() {}
};
