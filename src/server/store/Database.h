#pragma once

#include "server/store/LogMark.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace server {

/// One row of a result. NULL reads as 0 or as the empty text.
class Row {
public:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;

    explicit Row(std::vector<Value> values) : values_(std::move(values)) {}

    std::int64_t Number(std::size_t column) const;
    int Int(std::size_t column) const { return static_cast<int>(Number(column)); }
    std::string Text(std::size_t column) const;

private:
    std::vector<Value> values_;
};

/// The SQLite file. A statement is a string literal, prepared once; everything else reaches it as a parameter.
/// Why a database cannot be opened; the file is left as it is.
struct UnusableDatabase : std::runtime_error {
    enum class Reason { Damaged, Newer, InUse, Unopenable };

    UnusableDatabase(Reason why, const std::string& message) : std::runtime_error(message), reason(why) {}
    Reason reason;
};

class Database {
public:
    /// A literal: nothing that was put together at run time converts to it.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Opens the database in the folder, or creates it. Throws `UnusableDatabase`, and leaves the file as it is, when
    /// it is damaged, was written by a newer version or is in use.
    explicit Database(const std::filesystem::path& folder);
    ~Database();

    std::vector<Row> Query(Sql sql, Parameters parameters = {});
    std::optional<Row> First(Sql sql, Parameters parameters = {});
    /// Gives the number of rows changed.
    int Run(Sql sql, Parameters parameters = {});

    /// What a start had to drop of the log beside the file, which it kept as it found it.
    const std::optional<DroppedLog>& Dropped() const;

    bool InTransaction() const;
    /// Grows with every row that is written.
    std::int64_t ChangeCount() const;
    /// Whether a statement failed with this because another program holds the file's lock.
    static bool IsLockedOut(const std::exception& failure);
    /// Whether a statement failed because the disk is full.
    static bool IsOutOfRoom(const std::exception& failure);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace server
