/*
 * Turns service requests into JSON calls and delivers their results frame by frame. Call pushes
 * onto the queue in State and Wake books one Update, which runs deferred callbacks, then the
 * queue, then the real-time channel, and books the next while work remains. The queue reads
 * accessToken_ by reference when a call's turn comes, so a login or logout affects calls still
 * waiting. Each call's outcome passes NoteOutcome before its own callback.
 */
#include "platform/cloud/CloudClient.h"

#include "engine/core/Console.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/cloud/CallQueue.h"
#include "platform/cloud/CloudJson.h"

#include <stdexcept>

namespace platform {
namespace {

// Stands in order of construction. The destructor removes its own entry, so Cloud then falls back
// to the next youngest client.
std::vector<CloudClient*> liveClients;

} // namespace

struct CloudClient::State {
    struct Deferred {
        long long frame;
        std::function<void()> callback;
    };

    CallQueue calls;
    std::deque<Deferred> deferred;
    int downloads = 0;
    unsigned logouts = 0;
    bool awake = false;
    engine::Owner owner;
};

// The queue keeps references to link_ and accessToken_, so state_ must be built after them and
// destroyed before them, as the member order in the class ensures.
CloudClient::CloudClient(std::unique_ptr<CloudTransport> transport)
    : link_(std::move(transport)),
      state_(new State{CallQueue(link_, accessToken_, [this](const auto& token, const auto& reply, bool timedOut) {
          NoteOutcome(token, reply, timedOut);
      })}) {
    liveClients.push_back(this);
}

CloudClient::~CloudClient() {
    realTime_.Shut();
    std::erase(liveClients, this);
}

void CloudClient::Authenticate(const CloudLogin& login, CloudCallback onDone) {
    // The request id lets the server know a repeat of the login that created the account, which is still a new one.
    const CloudJson data = {{"id", login.id},
                            {"token", login.token},
                            {"forceCreate", login.forceCreate},
                            {"extra", ParseArgument(login.extraJson)},
                            {"requestId", engine::Random::Guid()}};
    // The logout count is copied when the login is requested. If 0 was copied and a Logout raises
    // it to 1 before the answer, the mismatch turns even a success into a network failure and its
    // token is not adopted.
    Call("authentication", NameOf(login.type), data,
         [this, logouts = state_->logouts, onDone = std::move(onDone)](const CloudReply& answer) {
             CloudReply reply = answer;
             if (logouts != state_->logouts)
                 reply = CloudReply::NetworkFailure("The login was overtaken by a logout");
             else if (answer.Ok())
                 reply = AdoptLogin(answer);
             if (onDone)
                 onDone(reply);
         });
}

// Replaces the login only when the answer carries a token, so a success without one leaves the
// present login in place. The rebuilt reply takes the default status 200.
CloudReply CloudClient::AdoptLogin(const CloudReply& reply) {
    CloudJson answer = ParseCloudJson(reply.text);
    const std::string token = TextOf(MemberOf(answer, "data"), "accessToken");
    if (token.empty())
        return CloudReply::NetworkFailure("The server's answer holds no login");
    realTime_.Disable();
    accessToken_ = token;
    // A non-empty token proves that "data" is an object, so this indexing neither inserts a member
    // nor throws.
    profileId_ = TextOf(answer["data"], "userId");
    answer["data"].erase("accessToken");
    return {.text = DumpCloudJson(answer)};
}

void CloudClient::Logout() {
    // Must come before the token is cleared, or the waiting calls would go out with an empty one.
    state_->calls.KeepTokenForWaitingCalls();
    ++state_->logouts;
    realTime_.Disable();
    ForgetLogin();
}

void CloudClient::ForgetLogin() {
    accessToken_.clear();
    profileId_.clear();
    realTime_.Drop();
}

void CloudClient::NoteOutcome(const std::string& accessToken, const CloudReply& reply, bool timedOut) {
    // Only the loss of the present login counts; a call tied to another token leaves the stored
    // login alone.
    if (reply.reasonCode == reason::kLoginLost && accessToken == accessToken_)
        ForgetLogin();
    // A socket whose far end has vanished stays open for ever; the silence is the only sign of it.
    if (timedOut)
        realTime_.Drop();
}

void CloudClient::DeletePlayer(CloudCallback onDone) {
    Call("player", "delete", CloudJson::object(), [this, onDone = std::move(onDone)](const CloudReply& reply) {
        if (reply.Ok())
            Logout();
        if (onDone)
            onDone(reply);
    });
}

void CloudClient::RunScript(const std::string& name, const std::string& bodyJson, CloudCallback onDone) {
    Call("script", "run", {{"name", name}, {"body", ParseArgument(bodyJson)}}, std::move(onDone));
}

void CloudClient::RunScriptUntilAnswered(const std::string& name, const std::string& bodyJson, CloudCallback onDone) {
    CallUntilAnswered("script", "run", {{"name", name}, {"body", ParseArgument(bodyJson)}}, std::move(onDone));
}

void CloudClient::FetchRemoteConfig(CloudCallback onDone) {
    Call("config", "read", CloudJson::object(), std::move(onDone));
}

void CloudClient::Download(const std::string& address, DownloadCallback onDone) {
    ++state_->downloads;
    const auto finish = state_->owner.Guard([this, onDone = std::move(onDone)](std::optional<std::string> bytes) {
        --state_->downloads;
        // Even the immediate failure of a refused address goes through Defer, which keeps the
        // callback on a later frame.
        if (onDone)
            Defer([onDone, bytes = std::move(bytes)]() mutable { onDone(std::move(bytes)); });
    });
    CloudTransport::AnswerHandler handler = finish;
    if (address.starts_with("/files/"))
        link_.Download(address, std::move(handler));
    else
        handler(std::nullopt);
}

void CloudClient::Call(const std::string& service, const std::string& operation, const CloudJson& data,
                       CloudCallback onDone) {
    state_->calls.Push(DumpCloudJson({{"service", service}, {"operation", operation}, {"data", data}}),
                       std::move(onDone));
    Wake();
}

void CloudClient::CallUntilAnswered(const std::string& service, const std::string& operation, const CloudJson& data,
                                    CloudCallback onDone) {
    state_->calls.Push(DumpCloudJson({{"service", service}, {"operation", operation}, {"data", data}}),
                       std::move(onDone), CallQueue::Patience::UntilAnswered);
    Wake();
}

bool CloudClient::IsIdle() const {
    return state_->calls.IsEmpty() && state_->deferred.empty() && state_->downloads == 0 && !realTime_.HasWork();
}

void CloudClient::Defer(std::function<void()> callback) {
    state_->deferred.push_back({engine::Time::Frame(), std::move(callback)});
    Wake();
}

void CloudClient::Wake() {
    if (!std::exchange(state_->awake, true))
        state_->owner.InvokeUnscaled("Update", 0, [this] { Update(); });
}

void CloudClient::Update() {
    // Cleared first, so that a callback that makes a call can book the next Update through Wake.
    // The check at the end then books no second one.
    state_->awake = false;
    auto& deferred = state_->deferred;
    // A callback deferred in frame 10 waits while the frame is 10 and runs in frame 11. One that
    // it defers carries 11 and stops the loop, so the loop cannot feed itself.
    while (!deferred.empty() && deferred.front().frame != engine::Time::Frame()) {
        const std::function<void()> callback = std::move(deferred.front().callback);
        deferred.pop_front();
        engine::Shielded(callback);
    }
    state_->calls.Update();
    realTime_.Update();
    if (!IsIdle())
        Wake();
}

CloudClient& Cloud() {
    if (liveClients.empty())
        throw std::logic_error("There is no cloud client");
    return *liveClients.back();
}

bool HasCloud() {
    return !liveClients.empty();
}

} // namespace platform
