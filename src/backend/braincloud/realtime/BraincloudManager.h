#pragma once

#include "backend/braincloud/BraincloudService.h"
#include "backend/braincloud/realtime/RelayPayload.h"
#include "cardtable/match/CurrentInstance.h"
#include "foundation/startup/CInitialiser.h"

namespace platform {
struct CloudReply;
}

/// The first backend start-up step. It creates the service, keeps the real-time channel open while the player is
/// logged in, announces a lost login, and hands each real-time event to the handler in its slot.
class BraincloudManager : public CInitialiser, public CurrentInstance<BraincloudManager> {
public:
    /// Receives an event as JSON text. The slots outlive scene objects: bind a handler to its owner.
    using Handler = std::function<void(const std::string&)>;

    static constexpr RelayEncoding MSG_ENCODED = RelayEncoding::Either;

    static inline Handler OnEventCallback; ///< Presence events too.
    /// While it is empty, `DefaultMessageCallback` stands in.
    static inline Handler OnMessageCallback;
    static inline Handler OnLobbyCallback;
    static inline Handler OnRelaySystemCallback;
    static inline Handler OnRelayCallback;
    static inline Handler OnAsyncCallback;
    static inline Handler OnChatCallback;

    /// The channel is open, or should be: when it is not, the next frame opens it again.
    static inline bool isRTTStarted = false;
    /// A login has succeeded and has not been lost or ended since.
    static inline bool isBCStarted = false;
    /// The id of the channel's connection, by which another player can invite this one.
    static inline std::string userContextId;

    /// Empties the seven slots, for a full reload.
    static void ResetRTTCallback();
    /// Stops watching the login and the channel, so that a deliberate logout is not announced as a loss.
    static void EndSession();
    /// Raises `OnGameInProgress` when the stored match's opponent says that the match is still going on.
    static void DefaultMessageCallback(const std::string& text);

    /// Null until the step has started.
    std::shared_ptr<BraincloudService> Backend() const { return backend_; }
    /// A match view of an online match is open: an outage then holds the table until the channel is back.
    static bool IsOnlineMatchOpen();
    /// Closes the channel and opens it again; the slots keep their handlers.
    void RestartConnection();

    void Init() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Outage { None, Waiting, Announced };

    static void setupRTTCallback();

    void OnAuthenticated(const std::string& playerId);
    void WatchSession();
    void WatchChannel();
    void StopWaiting();
    void ForgetOutage();
    void setupRTT();
    void OnChannelOpened(const std::string& replyText);
    void OnChannelRefused(const platform::CloudReply& reply);
    void showWaitPopup();
    void hideWaitPoup();

    std::shared_ptr<BraincloudService> backend_;
    /// Owns the answer and the retry of the latest opening, so that a newer one silences them.
    std::unique_ptr<engine::Owner> opening_;
    Outage outage_ = Outage::None;
    int failedOpenings_ = 0; ///< In a row, since the channel was last open.
    bool isWaiterShown_ = false;
};
