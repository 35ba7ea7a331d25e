#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace server {

/// Changes that the database's log should have held beyond the file, and that a start could not apply.
struct DroppedLog {
    enum class Form { Damaged, Emptied, Missing };

    Form form = Form::Damaged;
    std::filesystem::path log;
    std::filesystem::path copy; ///< Where the log was kept as it was found; empty when there was none.
    /// When the first and the last of the changes beyond the file were made, in seconds since 1970.
    std::int64_t since = 0;
    std::int64_t until = 0;
};

/// Remembers, in a small file beside the database, how far its log must reach: the log's generation and its last
/// committed frame. SQLite takes a log that is cut short, garbled or gone for one that a kill interrupted, and starts
/// without its changes; with the mark, a start can tell the two apart. The mark is written after each commit and
/// never ahead of what is durable, so a kill leaves it behind the log, never beyond.
class LogMark {
public:
    explicit LogMark(const std::filesystem::path& database);
    ~LogMark();
    LogMark(const LogMark&) = delete;
    LogMark& operator=(const LogMark&) = delete;

    /// What the log lacks of the changes that the mark says it holds, as the last run left them.
    std::optional<DroppedLog> Check() const;

    /// A commit has left the log with that many frames.
    void Committed(int frames);
    /// The file holds all that the log held.
    void Settled();

private:
    struct Mark {
        std::uint32_t generation = 0;
        std::uint32_t salts[2] = {};
        std::uint32_t frames = 0;
        std::int64_t since = 0;
        std::int64_t until = 0;
        /// The page of the last commit's last frame, and a hash of what that commit wrote there: a file that holds
        /// the same shows that the log was written into it, as by another program that then deleted it.
        std::uint32_t page = 0;
        std::uint32_t pageSize = 0;
        std::uint64_t hash = 0;
    };

    std::optional<Mark> Read() const;
    bool FileHolds(const Mark& mark) const;
    void Write(const Mark& mark);

    std::filesystem::path database_;
    std::filesystem::path log_;
    std::filesystem::path file_;
    int descriptor_ = -1;
    int logDescriptor_ = -1;
    Mark mark_;
};

/// The frames of a log up to its last commit whose frames are all whole, as SQLite applies them.
struct LogContents {
    bool validHeader = false;
    std::uint32_t generation = 0;
    std::uint32_t salts[2] = {};
    std::uint32_t pageSize = 0;
    std::uint32_t committedFrames = 0;
};
LogContents ReadLog(std::string_view bytes);

} // namespace server
