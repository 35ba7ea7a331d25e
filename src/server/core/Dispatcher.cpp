/*
 * Takes one call from its raw text to its answer text. Dispatch parses it and answers a
 * configuration read at once; a login runs in a savepoint, and other calls go through
 * DispatchForLogin, which checks the token and the call number, and CarryOut, which runs the
 * handler in a savepoint. Handlers fail by throwing: the savepoint is undone first, and only then
 * does an outer catch turn the exception into an answer. The savepoints lie inside a transaction
 * that the caller has opened.
 */
#include "server/core/Dispatcher.h"

#include "server/accounts/Login.h"
#include "server/core/Request.h"
#include "server/core/Routes.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

/// Undoes a call's writes and events, unless it is kept.
class Savepoint {
public:
    // Both counts are taken before any work and so mark off what earlier calls in the same
    // transaction left: with 3 events held at the start and 5 at a failure, Undo drops from the
    // fourth on.
    explicit Savepoint(World& world)
        : world_(world), events_(world.events.HeldCount()), changes_(world.database.ChangeCount()) {
        world_.database.Run("SAVEPOINT one_call");
    }

    bool HasChanges() const { return world_.database.ChangeCount() != changes_; }
    void Keep() { world_.database.Run("RELEASE one_call"); }

    void Undo() {
        // Comes before the early return below, so the call's events go even when SQLite has ended
        // the transaction. Channel closes among them stay held.
        world_.events.DiscardFrom(events_);
        // After a full disk or a failed write, SQLite has already rolled back the whole transaction.
        if (!world_.database.InTransaction())
            return;
        // ROLLBACK TO leaves the savepoint itself open, so a RELEASE has to follow, or it would
        // stay on the stack beneath the next call's.
        world_.database.Run("ROLLBACK TO one_call");
        world_.database.Run("RELEASE one_call");
    }

private:
    World& world_;
    std::size_t events_;
    std::int64_t changes_;
};

// Keep stands inside the try, so a failing RELEASE is undone like a failing handler.
template <typename Work>
std::string Atomically(World& world, Work work) {
    Savepoint savepoint(world);
    try {
        std::string answer = work(savepoint);
        savepoint.Keep();
        return answer;
    } catch (...) {
        savepoint.Undo();
        throw;
    }
}

std::string Answer(Json data) {
    return Dump({{"status", 200}, {"data", data.is_null() ? Json::object() : std::move(data)}});
}

/// The scripts name the edition under various keys, and some not at all.
Edition EditionOf(const Fields& body, Edition fallback) {
    const Fields scriptData = body.Object("scriptData");
    // The body itself comes first, then scriptData, then its segments; the first key present
    // decides. A value such as "scopa", in small letters, ends the call rather than passing the
    // search on.
    for (const Fields& fields : {body, scriptData, scriptData.Object("segments")}) {
        for (const char* key : {"segment", "SEGMENT", "game", "GAME"}) {
            if (!fields.Has(key))
                continue;
            const auto edition = EditionOfSegment(fields.Text(key));
            Require(edition.has_value(), error::kBadRequest, "Unknown game");
            return *edition;
        }
    }
    return fallback;
}

Json Run(Handler handler, Request request) {
    Json result = handler(request);
    request.Save();
    return result;
}

Json RunScript(World& world, Session& session, const Fields& data) {
    const Handler script = FindScript(data.Text("name"));
    Require(script, error::kNotFound, "Unknown script");
    const Fields body = data.Object("body");
    // The script runs for the edition that its body names even while a channel is open. The
    // session's own edition then stays put, as Events::Send picks a player's devices by it.
    const Edition edition = EditionOf(body, session.edition);
    // Scripts that name no edition, such as the stake, mean the one that was named last.
    if (!session.channel)
        session.edition = edition;
    try {
        return {{"response", Run(script, Request(world, session, edition, body))}};
    } catch (const CallError& problem) {
        // Turns the handler's error into a refusal, which reaches the app as status 200 with the
        // message inside. An unknown script is thrown outside this try and keeps its own status.
        throw Refusal(problem.what());
    }
}

Json RunService(World& world, Session& session, const std::string& route, const Fields& data) {
    if (route == "script/run")
        return RunScript(world, session, data);
    const Handler handler = FindService(route);
    Require(handler, error::kNotFound, "Unknown service or operation");
    return Run(handler, Request(world, session, session.edition, data));
}

/// A call that wrote nothing is safe to carry out again after a restart, so its answer costs no disk write.
std::string CarryOut(World& world, Session& session, const std::string& route, const Fields& data, int number) {
    try {
        return Atomically(world, [&](const Savepoint& savepoint) {
            std::string answer = Answer(RunService(world, session, route, data));
            if (number >= 0 && savepoint.HasChanges())
                world.sessions.StoreAnswer(session, number, answer);
            return answer;
        });
    } catch (const Refusal& refusal) {
        const Json details = refusal.scriptData.empty() ? Json::object() : Json::parse(refusal.scriptData);
        const Json response = {{"error", {{"message", refusal.what()}}}, {"scriptData", details}};
        return Answer({{"response", response}});
    } catch (const CallError& problem) {
        return ErrorAnswer(problem);
    }
}

std::string DispatchForLogin(World& world, std::string_view accessToken, const std::string& route, const Fields& call) {
    Session* session = world.sessions.Find(accessToken, world.Now());
    if (!session)
        return LoginLostAnswer();
    const int number = call.CountOr("number", -1);
    // With lastNumber 7, a repeated 7 gets the remembered answer and runs nothing, 6 is refused as
    // stale and 8 runs. The test precedes the player check, so a session whose playerId is empty
    // can still repeat its last call.
    if (number >= 0 && number == session->lastNumber)
        return session->lastAnswer;
    if (session->playerId.empty())
        return LoginLostAnswer();
    Require(number < 0 || number > session->lastNumber, error::kStaleCall, "A later call has already been answered");

    // What the call sends to others counts as theirs; what reaches the player's own devices is their own.
    const Events::Cause cause(world.events, session->playerId);
    std::string answer = CarryOut(world, *session, route, call.Object("data"), number);
    if (number >= 0) {
        // Errors and refusals are remembered too, since CarryOut returns them as answers. An
        // exception that it lets through, such as DamagedRecord, skips this, and the same number
        // can be tried again.
        session->lastNumber = number;
        session->lastAnswer = answer;
    }
    return answer;
}

} // namespace

bool DispatchForPlayer(World& world, const std::string& playerId, Edition edition, Handler handler, const Json& data) {
    // A login of nobody's, which no channel reaches and no call can repeat.
    Session nobodysLogin{.playerId = playerId, .edition = edition};
    try {
        Atomically(world, [&](const Savepoint&) {
            Run(handler, Request(world, nobodysLogin, edition, Fields(data)));
            return std::string();
        });
        return true;
    } catch (const Refusal&) {
        return false;
    } catch (const CallError&) {
        return false;
    } catch (const DamagedRecord&) {
        // The operator hears of it when the player calls.
        return false;
    }
}

std::string ErrorAnswer(const CallError& error) {
    return Dump({{"status", error.code.status}, {"reason_code", error.code.reason}, {"status_message", error.what()}});
}

std::string LoginLostAnswer() {
    return ErrorAnswer(CallError(error::kLoginLost, "The login is unknown or has expired"));
}

namespace {

bool Reports(std::string_view answer, ErrorCode code) {
    // Most answers are long and fine: only a short one can be an error.
    constexpr std::size_t kLongestError = 512;
    if (answer.size() > kLongestError)
        return false;
    const Json value = Json::parse(answer, nullptr, false);
    // Status alone would not do: kDamagedRecord and kDatabaseInUse are both 500 and differ only in
    // the reason. Text that fails to parse is no object, hence no match.
    return value.is_object() && value.value("status", 0) == code.status && value.value("reason_code", 0) == code.reason;
}

} // namespace

bool ReportsDamagedRecord(std::string_view answer) {
    return Reports(answer, error::kDamagedRecord);
}

bool ReportsDatabaseInUse(std::string_view answer) {
    return Reports(answer, error::kDatabaseInUse);
}

std::string Dispatch(World& world, std::string_view accessToken, std::string_view call, std::string_view address) try {
    Require(call.size() <= Server::kMaxCallBytes, error::kBadRequest, "The call is too large");
    const Json json = ParseUntrusted(call);
    const Fields fields(json);
    const std::string service = fields.Text("service");
    const std::string operation = fields.Text("operation");

    if (service == "config" && operation == "read")
        return Answer(*world.config.remote);
    if (service == "authentication")
        return Atomically(
            world, [&](const Savepoint&) { return Answer(LogIn(world, operation, fields.Object("data"), address)); });
    return DispatchForLogin(world, accessToken, service + "/" + operation, fields);
} catch (const CallError& problem) {
    return ErrorAnswer(problem);
}

} // namespace server
