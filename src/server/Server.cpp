#include "server/Server.h"

#include "server/core/Dispatcher.h"
#include "server/economy/Results.h"
#include "server/online/Channels.h"
#include "server/online/Matches.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <utility>

namespace server {
namespace {

constexpr Time kIdleSessionLifetime = 10 * kMinute;
constexpr auto kReminderInterval = std::chrono::minutes(1);

/// What kept a call from the database, when no caller caused it.
enum class Fault {
    Machine,   ///< Any fault of the machine.
    LockedOut, ///< Another program holds the database.
    NoRoom,    ///< The disk is full.
};

Fault FaultOf(const std::exception& problem) {
    if (Database::IsLockedOut(problem))
        return Fault::LockedOut;
    return Database::IsOutOfRoom(problem) ? Fault::NoRoom : Fault::Machine;
}

std::string FailureAnswer(Fault fault) {
    switch (fault) {
    case Fault::LockedOut:
        return ErrorAnswer(CallError(error::kDatabaseInUse, "Another program is using the database"));
    case Fault::NoRoom: return ErrorAnswer(CallError(error::kNoRoom, "The server has no room left to save the call"));
    default: return ErrorAnswer(CallError(error::kInternal, "The server could not carry out the call"));
    }
}

std::string TimeText(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::string DroppedLogLine(const DroppedLog& dropped) {
    const char* form = dropped.form == DroppedLog::Form::Missing   ? "is missing"
                       : dropped.form == DroppedLog::Form::Emptied ? "was emptied"
                                                                   : "is damaged";
    const std::string when = dropped.since == dropped.until
                                 ? "at " + TimeText(dropped.since)
                                 : fmt::format("from {} to {}", TimeText(dropped.since), TimeText(dropped.until));
    std::string line = fmt::format("the database's log {} {}: the changes that it held beyond the database, made {}, "
                                   "are dropped where it lacks them",
                                   dropped.log.string(), form, when);
    if (!dropped.copy.empty())
        line += fmt::format("; it is kept as it was found in {}", dropped.copy.string());
    return line;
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
            // Unlike fmt's, a write that fails, as to a log on the full disk, throws nothing that would keep the
            // calls from their answers.
            std::fprintf(stderr, "%s\n", line.c_str());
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
///
/// Calls share one transaction until `Flush` commits it. When that fails, as on a full disk, the calls that had
/// written, and those that came after the first of them and so may have read what they wrote, are answered with the
/// failure and take back what they did, at the referee and the logins too; the calls before stand. For a while after
/// a failure each call that writes is committed on its own, so that it fails alone and at once, and no call that only
/// reads meets a write of another that fails.
class Server::Core {
public:
    explicit Core(Options options)
        : world(std::move(options)),
          log_(world.options.log, world.options.clock ? world.options.clock : std::chrono::system_clock::now) {
        if (const auto& dropped = world.database.Dropped())
            log_.Write(DroppedLogLine(*dropped));
        RebuildMatches(world);
        Settled();
    }

    void Call(std::string_view accessToken, std::string_view call, AnswerHandler onAnswer, std::string_view address) {
        std::string answer;
        const auto dispatch = [&] {
            try {
                answer = Dispatch(world, accessToken, call, address);
            } catch (const DamagedRecord& damage) {
                // Not a fault of the machine, and no use trying again: the operator must mend or restore the record.
                log_.Write(damage.what());
                answer = ErrorAnswer(CallError(error::kDamagedRecord, "A stored record is damaged"));
            }
        };
        if (const auto fault = Try(dispatch))
            answer = FailureAnswer(*fault);
        waiting_.push_back({std::move(answer), std::move(onAnswer)});
    }

    void Flush() {
        if (const auto fault = Commit())
            Fail(*fault);
        else
            Settled();
        // A write that is durable again ends a run of failures; a read proves nothing on a full disk.
        if (!std::exchange(failedSinceFlush_, false) && std::exchange(wroteDurably_, false))
            log_.Cleared();
        wroteDurably_ = false;
        world.events.Release();
        for (Waiting& call : std::exchange(waiting_, {}))
            call.onAnswer(std::move(call.answer));
    }

    /// Runs work in the open transaction. Gives what failed, when it failed for a reason that is no caller's fault.
    template <typename Work>
    std::optional<Fault> Try(Work work) {
        const std::size_t events = world.events.HeldCount();
        try {
            if (!begun_) {
                world.database.Run("BEGIN");
                begun_ = true;
            }
            const std::int64_t changes = world.database.ChangeCount();
            work();
            if (world.database.ChangeCount() == changes)
                return std::nullopt;
            if (!firstWrite_)
                firstWrite_ = FirstWrite{.call = waiting_.size(), .event = events};
            if (world.Now() >= isolatedUntil_)
                return std::nullopt;
            const auto fault = Commit();
            if (fault)
                Fail(*fault);
            else
                Settled();
            return fault;
        } catch (const std::exception& problem) {
            Report("a call failed", problem.what());
            // The call's own savepoint has undone it, unless SQLite has given up the whole transaction.
            if (begun_ && !world.database.InTransaction())
                Fail(FaultOf(problem));
            return FaultOf(problem);
        }
    }

    World world;

private:
    struct Waiting {
        std::string answer;
        AnswerHandler onAnswer;
    };
    /// Where the first work that wrote in the open transaction began.
    struct FirstWrite {
        std::size_t call = 0;
        std::size_t event = 0;
    };

    std::optional<Fault> Commit() try {
        if (std::exchange(begun_, false)) {
            world.database.Run("COMMIT");
            wroteDurably_ = wroteDurably_ || firstWrite_.has_value();
        }
        return std::nullopt;
    } catch (const std::exception& problem) {
        Report("could not write to the database", problem.what());
        return FaultOf(problem);
    }

    /// The open transaction is lost from its first write on.
    void Fail(Fault fault) {
        isolatedUntil_ = world.Now() + kIsolation;
        begun_ = false;
        if (!firstWrite_)
            return RollBack();
        world.events.DiscardFrom(firstWrite_->event);
        for (std::size_t call = firstWrite_->call; call < waiting_.size(); ++call)
            waiting_[call].answer = FailureAnswer(fault);
        firstWrite_.reset();
        RollBack();
        try {
            world.sessions.RestoreUnsettled();
        } catch (const std::exception& problem) {
            Report("could not read the database", problem.what());
        }
        // Nor does the referee count the inputs that were lost: the apps send them again.
        world.referee.TakeBack();
    }

    void RollBack() {
        try {
            if (world.database.InTransaction())
                world.database.Run("ROLLBACK");
        } catch (const std::exception& problem) {
            Report("could not roll back", problem.what());
        }
    }

    void Settled() {
        firstWrite_.reset();
        world.sessions.Settle();
        world.referee.Settle();
    }

    void Report(std::string_view what, std::string_view problem) {
        failedSinceFlush_ = true;
        log_.Failed(fmt::format("{}: {}", what, problem));
    }

    /// How long after a failure to write each call that writes is committed on its own.
    static constexpr Time kIsolation = kMinute;

    std::vector<Waiting> waiting_;
    bool begun_ = false;
    std::optional<FirstWrite> firstWrite_;
    Time isolatedUntil_ = 0;
    OperatorLog log_;
    bool failedSinceFlush_ = false;
    bool wroteDurably_ = false;
};

Server::Server(Options options) : core_(std::make_unique<Core>(std::move(options))) {}

Server::~Server() = default;

void Server::Call(std::string_view accessToken, std::string_view call, AnswerHandler onAnswer,
                  std::string_view address) {
    core_->Call(accessToken, call, std::move(onAnswer), address);
}

void Server::Flush() {
    core_->Flush();
}

const DroppedLog* Server::DroppedAtStart() const {
    const auto& dropped = core_->world.database.Dropped();
    return dropped ? &*dropped : nullptr;
}

bool Server::IsLoggedIn(std::string_view accessToken) {
    World& world = core_->world;
    const Session* session = nullptr;
    if (core_->Try([&] { session = world.sessions.Find(accessToken, world.Now()); }))
        return false;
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
        const Events::Cause cause(world.events, session->playerId);
        Connect(world, *session, std::move(sink));
    });
    return channel;
}

void Server::CloseChannel(ChannelId channel, const EventSink& sink) {
    Session* session = core_->world.sessions.FindById(channel);
    if (!session || session->channel.get() != &sink)
        return;
    // Going away is stored for the referee, in the open transaction; without it the channel still closes.
    const Events::Cause cause(core_->world.events, session->playerId);
    if (core_->Try([&] { Disconnect(core_->world, *session); }) && session->channel.get() == &sink)
        session->channel.reset();
}

const std::string& Server::AddressHeader() const {
    return core_->world.config.addressHeader;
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
        GiveAwaySeats(world);
        ThrowForAbsentMembers(world);
        world.inflows.Forget(now);
        std::erase_if(world.newAccounts,
                      [&](const auto& entry) { return now - entry.second.since >= world.config.newAccountsWindow; });
        PayUnclaimedGames(world);
        DeleteOldMatches(world);
    });
}

} // namespace server
