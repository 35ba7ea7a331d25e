#include "server/Server.h"

#include "server/core/Dispatcher.h"
#include "server/economy/Results.h"
#include "server/online/Channels.h"
#include "server/online/Matches.h"

#include <fmt/format.h>

#include <utility>

namespace server {
namespace {

constexpr Time kIdleSessionLifetime = 10 * kMinute;
constexpr auto kReminderInterval = std::chrono::minutes(1);

std::string InternalErrorAnswer() {
    return ErrorAnswer(CallError(error::kInternal, "The server could not carry out the call"));
}

/// A failure that no caller caused: another program holding the database, or any other fault of the machine.
std::string FailureAnswer(bool lockedOut) {
    return lockedOut ? ErrorAnswer(CallError(error::kDatabaseInUse, "Another program is using the database"))
                     : InternalErrorAnswer();
}

/// Tells the operator of a run of failures, such as a full disk, without a line for every call: the first failure, a
/// count of the others once a minute while they go on, and the count again once the calls go through.
class OperatorLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    OperatorLog(std::function<void(const std::string&)> write, Clock clock)
        : write_(std::move(write)), clock_(std::move(clock)) {}

    void Failed(const std::string& problem) {
        const auto now = clock_();
        if (!failing_) {
            failing_ = true;
            lastLine_ = now;
            return Write(problem);
        }
        ++more_;
        if (now - lastLine_ >= kReminderInterval) {
            lastLine_ = now;
            Write(MoreSince(std::exchange(more_, 0)) + ", and still failing");
        }
    }

    /// A call has written again.
    void Cleared() {
        if (!std::exchange(failing_, false))
            return;
        const int more = std::exchange(more_, 0);
        Write(more == 0 ? std::string("the calls go through again")
                        : MoreSince(more) + ", and now the calls go through again");
    }

    /// A line of its own, outside any run.
    void Write(const std::string& text) const {
        const std::string line = "server: " + text;
        if (write_)
            write_(line);
        else
            fmt::print(stderr, "{}\n", line);
    }

private:
    static std::string MoreSince(int count) {
        return fmt::format("{} more failure{} since", count, count == 1 ? "" : "s");
    }

    std::function<void(const std::string&)> write_;
    Clock clock_;
    bool failing_ = false;
    int more_ = 0;
    std::chrono::system_clock::time_point lastLine_;
};

} // namespace

/// The world, and the calls that wait for its open transaction.
class Server::Core {
public:
    explicit Core(Options options)
        : world(std::move(options)),
          log_(world.options.log, world.options.clock ? world.options.clock : std::chrono::system_clock::now) {
        RebuildMatches(world);
    }

    void Call(std::string_view accessToken, std::string_view call, AnswerHandler onAnswer) {
        std::string answer;
        const auto dispatch = [&] {
            try {
                answer = Dispatch(world, accessToken, call);
            } catch (const DamagedRecord& damage) {
                // Not a fault of the machine, and no use trying again: the operator must mend or restore the record.
                log_.Write(damage.what());
                answer = ErrorAnswer(CallError(error::kDamagedRecord, "A stored record is damaged"));
            }
        };
        if (!Try(dispatch))
            answer = FailureAnswer(std::exchange(lockedOut_, false));
        waiting_.push_back({std::move(answer), std::move(onAnswer)});
    }

    void Flush() {
        // A write that is durable again ends a run of failures; a read proves nothing on a full disk.
        const bool wrote = begun_ && world.database.ChangeCount() > changesAtBegin_;
        const bool committed = Commit();
        if (!committed)
            Abandon(std::exchange(lockedOut_, false));
        if (!std::exchange(failedSinceFlush_, false) && committed && wrote)
            log_.Cleared();
        world.events.Release();
        for (Waiting& call : std::exchange(waiting_, {}))
            call.onAnswer(std::move(call.answer));
    }

    /// Runs work in the open transaction. Gives false when it failed for a reason that is no caller's fault.
    template <typename Work>
    bool Try(Work work) {
        try {
            if (!std::exchange(begun_, true)) {
                world.database.Run("BEGIN");
                changesAtBegin_ = world.database.ChangeCount();
            }
            // Once SQLite has given the transaction up, further writes would be durable although reported as failed.
            if (!world.database.InTransaction()) {
                Report("a call failed", "the database has given up the transaction");
                return false;
            }
            work();
            return true;
        } catch (const std::exception& problem) {
            lockedOut_ = Database::IsLockedOut(problem);
            Report("a call failed", problem.what());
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
        lockedOut_ = Database::IsLockedOut(problem);
        Report("could not write to the database", problem.what());
        return false;
    }

    void Abandon(bool lockedOut) {
        world.events.DiscardFrom(0);
        for (Waiting& call : waiting_)
            call.answer = FailureAnswer(lockedOut);
        try {
            if (world.database.InTransaction())
                world.database.Run("ROLLBACK");
            for (Session* session : world.sessions.All())
                world.sessions.Restore(*session);
            // Nor does the referee count the inputs that were lost: the apps send them again.
            RebuildMatches(world);
        } catch (const std::exception& problem) {
            Report("could not read the database", problem.what());
        }
    }

    void Report(std::string_view what, std::string_view problem) {
        failedSinceFlush_ = true;
        log_.Failed(fmt::format("{}: {}", what, problem));
    }

    std::vector<Waiting> waiting_;
    bool begun_ = false;
    OperatorLog log_;
    bool failedSinceFlush_ = false;
    /// The work or the commit that failed last was kept from the database by another program.
    bool lockedOut_ = false;
    std::int64_t changesAtBegin_ = 0;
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
    if (!session || session->channel.get() != &sink)
        return;
    // Going away is stored for the referee, in the open transaction; without it the channel still closes.
    if (!core_->Try([&] { Disconnect(core_->world, *session); }) && session->channel.get() == &sink)
        session->channel.reset();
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
        PayUnclaimedGames(world);
        DeleteOldMatches(world);
    });
}

} // namespace server
