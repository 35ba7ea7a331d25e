#include "server/Server.h"

#include "server/core/Dispatcher.h"
#include "server/online/Channels.h"
#include "server/online/Matches.h"

#include <fmt/format.h>

#include <utility>

namespace server {
namespace {

constexpr Time kIdleSessionLifetime = 10 * kMinute;

void Report(const char* what, const std::exception& problem) {
    fmt::print(stderr, "server: {}: {}\n", what, problem.what());
}

std::string InternalErrorAnswer() {
    return ErrorAnswer(CallError(error::kInternal, "The server could not carry out the call"));
}

} // namespace

/// The world, and the calls that wait for its open transaction.
class Server::Core {
public:
    explicit Core(Options options) : world(std::move(options)) {}

    void Call(std::string_view accessToken, std::string_view call, AnswerHandler onAnswer) {
        std::string answer;
        if (!Try([&] { answer = Dispatch(world, accessToken, call); }))
            answer = InternalErrorAnswer();
        waiting_.push_back({std::move(answer), std::move(onAnswer)});
    }

    void Flush() {
        if (!Commit())
            Abandon();
        world.events.Release();
        for (Waiting& call : std::exchange(waiting_, {}))
            call.onAnswer(std::move(call.answer));
    }

    /// Runs work in the open transaction. Gives false when it failed for a reason that is no caller's fault.
    template <typename Work>
    bool Try(Work work) {
        try {
            if (!std::exchange(begun_, true))
                world.database.Run("BEGIN");
            // Once SQLite has given the transaction up, further writes would be durable although reported as failed.
            if (!world.database.InTransaction())
                return false;
            work();
            return true;
        } catch (const std::exception& problem) {
            Report("a call failed", problem);
            return false;
        }
    }

    World world;

private:
    struct Waiting {
        std::string answer;
        AnswerHandler onAnswer;
    };

    bool Commit() try {
        if (std::exchange(begun_, false))
            world.database.Run("COMMIT");
        return true;
    } catch (const std::exception& problem) {
        Report("could not write to the database", problem);
        return false;
    }

    void Abandon() {
        world.events.DiscardFrom(0);
        for (Waiting& call : waiting_)
            call.answer = InternalErrorAnswer();
        try {
            if (world.database.InTransaction())
                world.database.Run("ROLLBACK");
            for (Session* session : world.sessions.All())
                world.sessions.Restore(*session);
        } catch (const std::exception& problem) {
            Report("could not read the database", problem);
        }
    }

    std::vector<Waiting> waiting_;
    bool begun_ = false;
};

Server::Server(Options options) : core_(std::make_unique<Core>(std::move(options))) {}

Server::~Server() = default;

void Server::Call(std::string_view accessToken, std::string_view call, AnswerHandler onAnswer) {
    core_->Call(accessToken, call, std::move(onAnswer));
}

void Server::Flush() {
    core_->Flush();
}

bool Server::IsLoggedIn(std::string_view accessToken) {
    World& world = core_->world;
    const Session* session = nullptr;
    core_->Try([&] { session = world.sessions.Find(accessToken, world.Now()); });
    return session && !session->playerId.empty();
}

std::optional<Server::ChannelId> Server::OpenChannel(std::string_view accessToken, std::shared_ptr<EventSink> sink) {
    World& world = core_->world;
    std::optional<ChannelId> channel;
    core_->Try([&] {
        Session* session = world.sessions.Find(accessToken, world.Now());
        if (!session || session->playerId.empty())
            return;
        channel = session->id;
        Connect(world, *session, std::move(sink));
    });
    return channel;
}

void Server::CloseChannel(ChannelId channel, const EventSink& sink) {
    Session* session = core_->world.sessions.FindById(channel);
    if (session && session->channel.get() == &sink)
        Disconnect(core_->world, *session);
}

std::optional<std::filesystem::path> Server::FindFile(std::string_view address) const {
    const World& world = core_->world;
    if (!address.starts_with(kFilesRoute))
        return std::nullopt;
    address.remove_prefix(kFilesRoute.size());
    const auto found = world.config.files.find(std::string(address.substr(0, address.find('?'))));
    if (found == world.config.files.end())
        return std::nullopt;
    return world.options.shareFolder / found->second;
}

void Server::Sweep() {
    World& world = core_->world;
    core_->Try([&] {
        const Time now = world.Now();
        world.lobbies.EndOverdue();
        world.lobbies.PairWaiting();
        world.rooms.EndOverdue();
        for (Session* session : world.sessions.All()) {
            const bool idle = !session->channel && now - session->lastUsed > kIdleSessionLifetime;
            if (idle || session->expires <= now) {
                LeaveEverything(world, *session);
                world.sessions.Unload(*session);
            }
        }
        world.sessions.DeleteExpired(now);
        DeleteOldMatches(world);
    });
}

} // namespace server
