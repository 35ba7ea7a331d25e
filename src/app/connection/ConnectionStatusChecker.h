#pragma once

#include "backend/contract/links/PopupLinks.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/Subscribed.h"
#include "platform/cloud/CloudTransport.h"

#include <optional>

namespace engine {
class Popup;
}

/// Tells the player when the connection is lost and when it is back, and then offers the full reload. A player who has
/// an account can put the offline popup away and play the free table. At an online table it keeps quiet until the
/// table is left: the match's own popup waits for the channel, and the match goes on once it is back.
class ConnectionStatusChecker : public SubscribedComponent,
                                public IConnectionStatus,
                                public IAdsInterstitialStatus,
                                public IConnectionWatch {
public:
    /// In seconds: between two looks at the device's network, and between two tries of a backend that is down.
    static constexpr float kHeartbeat = 2;
    static constexpr float kRetrySeconds = 30;

    /// The file that the backend inside the app cannot use, and why. When set, it is reported in place of an outage.
    static inline std::string unreadableDatabase;
    static inline platform::SaveProblem databaseProblem = platform::SaveProblem::Damaged;
    /// The latest changes that the backend inside the app could not read back at start, to be told once.
    static inline std::optional<platform::DroppedChanges> droppedChanges;
    /// The backend would make no account for this device, as its network has made too many: said in place of an
    /// outage while the device has none.
    static inline bool accountsRefused = false;

    /// Whether the device had a network when last looked at.
    bool IsConnected() const { return isConnected_; }
    /// While it is off, no popup is shown.
    void Enable(bool enabled) { isEnabled_ = enabled; }
    bool IsPopupVisible() const override;

    void ConnectionStatusBackend(bool isOnline) override { ShowPopup(isOnline); }
    void ConnectionStatusInternet(bool isOnline) override { ShowPopup(isOnline); }
    void InterstitialOpened() override;
    void InterstitialClosed() override;

protected:
    void Awake() override;

private:
    engine::Routine Watch();
    void CheckInternetConnection();
    void ShowPopup(bool isOnline);
    void ShowDeferredPopup();
    void ShowOnlinePopup();
    void ShowOfflinePopup();
    void ShowDatabasePopup();
    void ShowDroppedChangesPopup();
    void Retry();
    void TryBackend();

    engine::Weak<engine::Popup> uiPopup_;
    /// What the connection became while an online table was open, to be told once it is left.
    std::optional<bool> deferred_;
    /// When the backend may next be tried without the player asking, in unscaled time.
    double nextQuietTry_ = 0;
    bool isTrying_ = false;
    bool isConnected_ = true;
    bool isConnectedPopup_ = true;
    bool isEnabled_ = true;
};
