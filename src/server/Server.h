#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct DroppedLog;

struct Options {
    std::filesystem::path dataFolder;  ///< Holds the database and the mail outbox.
    std::filesystem::path shareFolder; ///< The installed files, some of which are served.
    std::string configJson;            ///< Changes to the built-in configuration, as a JSON merge patch.
    bool sandbox = false;              ///< Accept test sign-ins and test receipts.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    /// Draws prizes: a number from 0 to `bound - 1`. Ids and tokens never come from it. Empty means true randomness.
    std::function<int(int bound)> random;
    /// For tests: gives the seed of each match seated, in turn. Empty means that the server draws it.
    std::function<std::int32_t()> dealSeed;
    /// Receives the operator's lines, without their line ends. Empty means standard error.
    std::function<void(const std::string& line)> log;
};

/// The far end of a player's event channel.
class EventSink {
public:
    virtual ~EventSink() = default;
    /// An event that the channel's own player caused, or the server: a device that lets too many of these wait may be
    /// closed.
    virtual void Send(std::shared_ptr<const std::string> event) = 0;
    /// An event that another player caused. However many of these wait, the channel is not closed for them: the server
    /// keeps them within bounds (`UnsentFromOthers`).
    virtual void SendFromOthers(std::shared_ptr<const std::string> event) { Send(std::move(event)); }
    /// The bytes of the events from others that have not reached the device yet.
    virtual std::size_t UnsentFromOthers() const { return 0; }
    virtual void Close() = 0;
};

/// The backend, whatever carries its texts. It runs on one thread.
///
/// Calls are carried out at once, but their answers and events are held until `Flush` has made their changes durable,
/// so a transport that gathers many calls pays for one disk write.
class Server {
public:
    static constexpr std::size_t kMaxCallBytes = 256 * 1024;
    static constexpr std::chrono::seconds kHeartbeat{30};

    using AnswerHandler = std::function<void(std::string)>;
    using ChannelId = std::int64_t;

    /// Throws, with a message for the operator, when the configuration is wrong or the database is damaged or in use.
    explicit Server(Options options);
    ~Server();

    /// `address` is where the call came from, as the budget of new accounts counts it; empty inside the app.
    void Call(std::string_view accessToken, std::string_view call, AnswerHandler onAnswer,
              std::string_view address = {});
    void Flush();

    /// The changes that the database's log had held and that the start could not apply, which the operator's log
    /// names; null when none were lost.
    const DroppedLog* DroppedAtStart() const;

    bool IsLoggedIn(std::string_view accessToken);
    /// Opens the login's event channel in place of an earlier one. Gives nothing when the login is unknown.
    std::optional<ChannelId> OpenChannel(std::string_view accessToken, std::shared_ptr<EventSink> sink);
    void CloseChannel(ChannelId channel, const EventSink& sink);

    /// The header in which a reverse proxy on this machine names the address of the client that it serves; empty when
    /// the configuration names none.
    const std::string& AddressHeader() const;

    /// Where the file of an address such as "/files/cells.txt?ts=1" lies, when it is one of those served.
    std::optional<std::filesystem::path> FindFile(std::string_view address) const;

    /// Ends what has waited too long. To be called every few seconds, and followed by `Flush`.
    void Sweep();

private:
    class Core;
    std::unique_ptr<Core> core_;
};

/// The answer to a call whose bearer token is unknown.
std::string LoginLostAnswer();

/// Whether an answer says that a record in the database cannot be read.
bool ReportsDamagedRecord(std::string_view answer);
/// Whether an answer says that another program holds the database, so that the call could not write.
bool ReportsDatabaseInUse(std::string_view answer);

} // namespace server
