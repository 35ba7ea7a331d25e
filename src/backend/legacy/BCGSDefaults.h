#pragma once

#include <string>

namespace platform {
class CloudClient;
}

/// The defaults of the previous backend's client; times are in milliseconds. The cloud client keeps its own.
struct BCGSDefaults {
    static constexpr int RetryBase = 2000;
    static constexpr int RetryMax = 60000;
    static constexpr int RequestTimeout = 15000;
    static constexpr int DurableConcurrentRequests = 1;
    static constexpr int DurableDrainInterval = 100;
    static constexpr int HandshakeOffset = 2000;

    static inline std::string PersistentDataPath;
    static inline std::string UserId;
    static inline bool ShouldConnect = true;

    /// The shared cloud client; null while there is none.
    static platform::CloudClient* _bc();
};

/// That client's settings, each 0 until it is set. A value that is too small gives the default.
class BCGSSettings {
    template <int kDefault, int kLeast = 1>
    class Setting {
    public:
        int Get() const { return value_; }
        void Set(int value) { value_ = value < kLeast ? kDefault : value; }

    private:
        int value_ = 0;
    };

public:
    Setting<BCGSDefaults::RetryBase> RetryBase;
    Setting<BCGSDefaults::RetryMax, BCGSDefaults::RetryBase> RetryMax;
    Setting<BCGSDefaults::RequestTimeout> RequestTimeout;
    Setting<BCGSDefaults::DurableConcurrentRequests> DurableConcurrentRequests;
    Setting<BCGSDefaults::DurableDrainInterval> DurableDrainInterval;
    Setting<BCGSDefaults::HandshakeOffset> HandshakeOffset;
};

/// Removes every listener of the `BCGSInstance`.
void ResetBCGSInstance();
/// Only logs the reason code: a lost login is made again, not refreshed.
void AuthenticationRefresh(int reasonCode);
