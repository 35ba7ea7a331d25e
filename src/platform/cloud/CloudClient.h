#pragma once

#include "platform/cloud/CloudLink.h"
#include "platform/cloud/CloudReply.h"
#include "platform/cloud/CloudServices.h"
#include "platform/cloud/RealTimeChannel.h"

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct CloudLogin {
    IdentityType type = IdentityType::Universal;
    std::string id;
    std::string token;
    bool forceCreate = false;
    std::string extraJson; ///< Its "scriptData"."segments"."GAME" names the edition.
};

/// The app's only door to the backend. It sends one call at a time, in order, repeats a call that times out, and
/// ends each in exactly one callback on a later frame. One client serves the whole run, reloads included, and
/// follows the engine's frames by itself, in unscaled time.
class CloudClient {
public:
    /// The first part of a chat channel's id.
    static constexpr const char* kAppId = "fenwaldo";

    explicit CloudClient(std::unique_ptr<CloudTransport> transport);
    ~CloudClient();

    /// The answer's data holds "userId" and "newPlayer". A refused login leaves the current one in place; a
    /// successful one closes the real-time channel of the previous login.
    void Authenticate(const CloudLogin& login, CloudCallback onDone);
    /// False before the login, after `Logout` or `DeletePlayer`, and once the server has forgotten the login.
    bool IsAuthenticated() const { return !accessToken_.empty(); }
    const std::string& ProfileId() const { return profileId_; }
    /// Forgets the login and closes the channel. Calls made before it still go out under that login.
    void Logout();
    void DeletePlayer(CloudCallback onDone);

    /// Runs a script such as "events/SCORE". The answer's data holds "response".
    void RunScript(const std::string& name, const std::string& bodyJson, CloudCallback onDone);
    /// The same, repeated as `CallUntilAnswered` repeats a call.
    void RunScriptUntilAnswered(const std::string& name, const std::string& bodyJson, CloudCallback onDone);
    /// Needs no login. The answer's data is the object of remote keys.
    void FetchRemoteConfig(CloudCallback onDone);
    /// Fetches an address that an answer gave as "/files/<name>", beside the calls; any other address fails.
    void Download(const std::string& address, DownloadCallback onDone);
    /// Any call, as it goes over the wire.
    void Call(const std::string& service, const std::string& operation, const nlohmann::ordered_json& data,
              CloudCallback onDone);
    /// The same, repeated under its number through a restart of the server or a short outage, so that it is carried
    /// out once however often it goes out. The calls behind it wait meanwhile.
    void CallUntilAnswered(const std::string& service, const std::string& operation, const nlohmann::ordered_json& data,
                           CloudCallback onDone);

    RealTimeChannel& RealTime() { return realTime_; }
    IdentityService Identity() { return IdentityService(*this); }
    AchievementService Achievements() { return AchievementService(*this); }
    MessagingService Messaging() { return MessagingService(*this); }
    LobbyService Lobby() { return LobbyService(*this); }
    MatchService Match() { return MatchService(*this); }
    PresenceService Presence() { return PresenceService(*this); }
    ChatService Chat() { return ChatService(*this); }
    RelayService Relay() { return RelayService(*this); }

    /// Where a test spoils the network.
    CloudLink& Link() { return link_; }
    /// True when no call, download or callback is pending.
    bool IsIdle() const;

private:
    friend class RealTimeChannel;
    struct State;

    void Wake();
    void Update();
    void Defer(std::function<void()> callback);
    void ForgetLogin();
    CloudReply AdoptLogin(const CloudReply& reply);
    void NoteOutcome(const std::string& accessToken, const CloudReply& reply, bool timedOut);

    CloudLink link_;
    RealTimeChannel realTime_{*this};
    std::string accessToken_;
    std::string profileId_;
    std::unique_ptr<State> state_;
};

/// The youngest client that exists. Throws when there is none.
CloudClient& Cloud();
bool HasCloud();

} // namespace platform
