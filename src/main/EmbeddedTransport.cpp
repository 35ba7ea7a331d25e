/*
 * Runs the server inside the process behind the interface of a remote one, so that calls, event
 * channels and downloads become direct function calls. The server is created on first use, by
 * `Prepare` or by whichever request comes first. `Usable` stands before each of these ways in:
 * after a failed start or a later database problem, requests are answered with nothing and new
 * streams close at once. Streams that are already open keep using the server, so it is not
 * destroyed when the transport stops.
 */
#include "main/EmbeddedTransport.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "server/Server.h"
#include "server/store/Database.h"

namespace {

using platform::CloudTransport;
using platform::SaveProblem;

// Passes the server's events on to the handlers of one stream. It is shared with the server by
// pointer and so can outlive the stream, which is why the handlers can be taken out separately.
class HandlerSink : public server::EventSink {
public:
    explicit HandlerSink(CloudTransport::EventHandlers handlers) : handlers_(std::move(handlers)) {}

    void Send(std::shared_ptr<const std::string> event) override {
        if (handlers_)
            handlers_->onEvent(*event);
    }

    void Close() override {
        if (handlers_)
            handlers_->onClosed();
    }

    // From here on `Send` and `Close` do nothing, however long the sink itself lives.
    void Detach() { handlers_.reset(); }

private:
    std::optional<CloudTransport::EventHandlers> handlers_;
};

// One open channel, closed when the stream is destroyed. Without a server, or when the server
// opens no channel for the token, `onClosed` is called from the constructor, so before the caller
// of `OpenEvents` has received the stream.
class EmbeddedStream : public CloudTransport::Stream {
public:
    EmbeddedStream(server::Server* server, const std::string& accessToken, CloudTransport::EventHandlers handlers)
        : server_(server), sink_(std::make_shared<HandlerSink>(std::move(handlers))) {
        if (server_) {
            channel_ = server_->OpenChannel(accessToken, sink_);
            server_->Flush();
        }
        if (!channel_)
            sink_->Close();
    }

    ~EmbeddedStream() override {
        // Detached first, so that neither closing the channel nor the flush can call the handlers
        // of an owner that is just letting the stream go.
        sink_->Detach();
        if (!channel_)
            return;
        server_->CloseChannel(*channel_, *sink_);
        server_->Flush();
    }

private:
    // Not owned. The transport that owns the server must outlive a stream with a channel, as the
    // destructor calls the server.
    server::Server* server_;
    std::shared_ptr<HandlerSink> sink_;
    std::optional<server::Server::ChannelId> channel_;
};

// A reason without a counterpart of its own counts as a database that cannot be opened.
SaveProblem ProblemOf(server::UnusableDatabase::Reason reason) {
    using enum server::UnusableDatabase::Reason;
    switch (reason) {
    case Damaged: return SaveProblem::Damaged;
    case Newer: return SaveProblem::Newer;
    case InUse: return SaveProblem::InUse;
    default: return SaveProblem::Unopenable;
    }
}

// Turns an exception from the server's constructor into a null pointer. An unusable database is
// caught separately because it carries a reason; any other standard exception is told as
// `Unopenable`. `onFailure` runs before the null is returned, so still within the first `Usable`.
std::unique_ptr<server::Server> StartServer(const std::filesystem::path& dataFolder, const std::string& configJson,
                                            const std::function<void(SaveProblem)>& onFailure) try {
    return std::make_unique<server::Server>(
        server::Options{.dataFolder = dataFolder,
                        .shareFolder = engine::Resources::Folder(),
                        .configJson = configJson,
                        .sandbox = true,
                        .clock = engine::Time::UtcNow,
                        .random = [](int bound) { return engine::Random::Range(0, bound); }});
} catch (const server::UnusableDatabase& problem) {
    engine::Console::Error(problem.what());
    if (onFailure)
        onFailure(ProblemOf(problem.reason));
    return nullptr;
} catch (const std::exception& problem) {
    engine::Console::Error(problem.what());
    if (onFailure)
        onFailure(SaveProblem::Unopenable);
    return nullptr;
}

class EmbeddedTransport : public CloudTransport {
public:
    EmbeddedTransport(std::filesystem::path dataFolder, std::string configJson,
                      std::function<void(SaveProblem)> onFailure,
                      std::function<void(const platform::DroppedChanges&)> onDropped)
        : dataFolder_(std::move(dataFolder)), configJson_(std::move(configJson)), onFailure_(std::move(onFailure)),
          onDropped_(std::move(onDropped)) {}

    // The result can be dropped here, since a failed start has already been reported through
    // `onFailure_`.
    void Prepare() override { Usable(); }

    // An answer of nothing stands for a server that could not be reached. It is given at once when
    // the backend is unusable, and also in place of an answer that reports a database problem, so
    // the caller never sees that answer itself.
    void Post(const std::string& accessToken, const std::string& call, AnswerHandler onAnswer) override {
        if (!Usable())
            return onAnswer(std::nullopt);
        // With one player, nothing that grows old matters until that player's next call.
        server_->Sweep();
        server_->Call(accessToken, call, [this, onAnswer = std::move(onAnswer)](std::string answer) {
            if (server::ReportsDamagedRecord(answer))
                Stop(SaveProblem::DamagedRecord, "a record in its database is damaged");
            else if (server::ReportsDatabaseInUse(answer))
                Stop(SaveProblem::InUse, "another program holds its database");
            else
                return onAnswer(std::move(answer));
            // Told after the problem, so that whatever the missing answer shows names it.
            onAnswer(std::nullopt);
        });
        server_->Flush();
    }

    std::unique_ptr<Stream> OpenEvents(const std::string& accessToken, EventHandlers handlers) override {
        return std::make_unique<EmbeddedStream>(Usable() ? server_.get() : nullptr, accessToken, std::move(handlers));
    }

    // An unusable backend and a path for which the server finds no file both give nothing, and the
    // caller cannot tell them apart.
    void Download(const std::string& path, AnswerHandler onAnswer) override {
        const auto file = Usable() ? server_->FindFile(path) : std::nullopt;
        onAnswer(file ? engine::Files::Read(*file) : std::nullopt);
    }

private:
    // Only the first problem is kept and reported; later ones change nothing. `server_` stays,
    // because open streams hold a pointer to it.
    void Stop(SaveProblem problem, std::string_view why) {
        if (problem_)
            return;
        problem_ = problem;
        engine::Console::Error("The backend inside the app stops: " + std::string(why));
        if (onFailure_)
            onFailure_(problem);
    }

    /// A server that has met a damaged record, or a database that another program holds, goes on only for the
    /// channels that are open, and writes nothing more. The database is opened by `Prepare`, or for an earlier call.
    bool Usable() {
        // The flag is set before the start is tried. A failed start is therefore not repeated, and
        // a request made from within `onFailure_` finds no server instead of starting a second
        // one.
        if (!std::exchange(started_, true)) {
            server_ = StartServer(dataFolder_, configJson_, onFailure_);
            const server::DroppedLog* dropped = server_ ? server_->DroppedAtStart() : nullptr;
            if (dropped && onDropped_)
                onDropped_({.keptAs = dropped->copy.string(), .since = dropped->since, .until = dropped->until});
        }
        // A null server means that the start failed, and a set problem that a running server was
        // stopped later.
        return server_ && !problem_;
    }

    std::filesystem::path dataFolder_;
    std::string configJson_;
    std::function<void(SaveProblem)> onFailure_;
    std::function<void(const platform::DroppedChanges&)> onDropped_;
    std::unique_ptr<server::Server> server_;
    bool started_ = false;
    // Stays empty after a failed start, which shows in `server_` alone.
    std::optional<SaveProblem> problem_;
};

} // namespace

std::unique_ptr<CloudTransport>
MakeEmbeddedTransport(const std::filesystem::path& dataFolder, const std::string& configJson,
                      const std::function<void(SaveProblem)>& onFailure,
                      const std::function<void(const platform::DroppedChanges&)>& onDropped) {
    return std::make_unique<EmbeddedTransport>(dataFolder, configJson, onFailure, onDropped);
}
