#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Why the backend inside the app cannot use the file with the player's progress.
enum class SaveProblem {
    Damaged,       ///< The file as a whole.
    DamagedRecord, ///< One of the records in a sound file.
    Newer,         ///< A newer version of the game wrote it.
    InUse,         ///< Another program holds it.
    Unopenable,    ///< Anything else, such as a folder that cannot be written to.
};

/// The latest changes to the player's progress, which the backend inside the app had saved and could not read back
/// when it started: it goes on without them.
struct DroppedChanges {
    std::string keptAs;     ///< The file that held them, as it was found; empty when it was gone.
    std::int64_t since = 0; ///< When the first and the last of them were made, in seconds since 1970.
    std::int64_t until = 0;
};

/// Carries texts to the backend and back, without reading them. Handlers run on the main thread, possibly before
/// the function that was given them returns.
class CloudTransport {
public:
    /// Receives the answer, or nothing when the server could not be reached.
    using AnswerHandler = std::function<void(std::optional<std::string>)>;

    struct EventHandlers {
        std::function<void(std::string)> onEvent;
        std::function<void()> onClosed; ///< Also when the stream could not be opened.
    };

    /// An event stream. Destroying it closes it, and no handler runs afterwards.
    class Stream {
    public:
        virtual ~Stream() = default;

        /// Asks the server to mark the end of what it has pushed so far. Until the mark comes back, or the stream
        /// closes, or a few seconds pass, `IsSyncing` is true. A stream to a server in the same process has nothing
        /// on its way and does nothing.
        virtual void Sync() {}
        virtual bool IsSyncing() const { return false; }
    };

    virtual ~CloudTransport() = default;

    /// Sends one call. The token is empty before the login.
    virtual void Post(const std::string& accessToken, const std::string& call, AnswerHandler onAnswer) = 0;
    virtual std::unique_ptr<Stream> OpenEvents(const std::string& accessToken, EventHandlers handlers) = 0;
    /// Fetches a path of the form "/files/<name>".
    virtual void Download(const std::string& path, AnswerHandler onAnswer) = 0;
    /// Gets ready for the first call, which would otherwise wait for that.
    virtual void Prepare() {}
};

/// The transport to a `fenwaldo-server` at an http:// or https:// address.
std::unique_ptr<CloudTransport> MakeHttpTransport(std::string serverUrl);

} // namespace platform
