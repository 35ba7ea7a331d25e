#include "server/store/Database.h"

#include "server/store/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <unordered_map>

namespace server {
namespace {

namespace fs = std::filesystem;

/// Keeps other servers out of a data folder, until it is destroyed or the process dies.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fs::create_directories(folder);
        descriptor_ = ::open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor_ < 0)
            throw UnusableDatabase(UnusableDatabase::Reason::Unopenable,
                                   fmt::format("Cannot write to {}", folder.string()));
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor_);
            throw UnusableDatabase(UnusableDatabase::Reason::InUse,
                                   fmt::format("Another server is using {}", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(descriptor_); }

private:
    int descriptor_ = -1;
};

int SchemaVersion(SQLite::Database& database) {
    return database.execAndGet("PRAGMA user_version").getInt();
}

void Upgrade(SQLite::Database& database) {
    const auto steps = SchemaSteps();
    for (auto version = static_cast<std::size_t>(SchemaVersion(database)); version < steps.size(); ++version) {
        SQLite::Transaction transaction(database);
        database.exec(steps[version]);
        database.exec(fmt::format("PRAGMA user_version = {}", version + 1));
        transaction.commit();
    }
}

/// The file appears whole or not at all, so an empty one can only mean damage.
void Create(const fs::path& file) {
    const fs::path draft = file.string() + ".new";
    for (const char* leftover : {".new", ".new-journal", "-wal", "-shm", "-mark"})
        fs::remove(file.string() + leftover);
    {
        SQLite::Database database(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
        Upgrade(database);
    }
    fs::rename(draft, file);
}

using enum UnusableDatabase::Reason;

/// Whether the file can be used, found out so that nothing is written: a connection that may not write replays no
/// log into the file and checkpoints nothing when it closes, and the index of the log that it may make is taken
/// away again.
void Check(const fs::path& file) {
    const fs::path log = file.string() + "-wal";
    const fs::path index = file.string() + "-shm";
    const bool hadLog = fs::exists(log);
    const bool hadIndex = fs::exists(index);
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const int version = SchemaVersion(database);
        if (version <= 0 || database.execAndGet("PRAGMA quick_check").getString() != "ok")
            throw UnusableDatabase(Damaged, "it is damaged");
        if (static_cast<std::size_t>(version) > SchemaSteps().size())
            throw UnusableDatabase(Newer, "a newer version wrote it");
    } catch (...) {
        std::error_code ignored;
        if (!hadIndex)
            fs::remove(index, ignored);
        if (!hadLog && fs::file_size(log, ignored) == 0)
            fs::remove(log, ignored);
        throw;
    }
}

/// A log that lacks changes that it had held is kept as it was found, under a name of its own, before SQLite takes
/// from it what it still can.
std::optional<DroppedLog> KeepDroppedLog(std::optional<DroppedLog> dropped) {
    if (!dropped || dropped->form == DroppedLog::Form::Missing)
        return dropped;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    fs::path copy = fmt::format("{}.dropped-{:04}{:02}{:02}-{:02}{:02}{:02}", dropped->log.string(), utc.tm_year + 1900,
                                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    for (int again = 2; fs::exists(copy); ++again)
        copy = fmt::format("{}.dropped-{}", dropped->log.string(), again);
    try {
        fs::copy_file(dropped->log, copy);
    } catch (const std::exception& problem) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw UnusableDatabase(Unopenable, fmt::format("cannot keep a copy of its damaged log: {}", problem.what()));
    }
    dropped->copy = copy;
    return dropped;
}

/// Writes the log into the file, as far as it can. Gives whether the file now holds all of it.
bool Checkpoint(sqlite3* database, LogMark& mark) {
    int frames = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) != SQLITE_OK)
        return false;
    if (frames != copied) {
        mark.Committed(frames);
        return false;
    }
    mark.Settled();
    return true;
}

/// In place of SQLite's own checkpoints, which it makes once the log has this many frames, so that the mark follows.
int AfterCommit(void* mark, sqlite3* database, const char* /*name*/, int frames) {
    constexpr int kFramesBeforeCheckpoint = 1000;
    auto& logMark = *static_cast<LogMark*>(mark);
    // A checkpoint that fails, as when the file cannot grow on a full disk, leaves the commit in the log alone.
    if (frames < kFramesBeforeCheckpoint || !Checkpoint(database, logMark))
        logMark.Committed(frames);
    return SQLITE_OK;
}

SQLite::Database Open(const fs::path& file, LogMark& mark, std::optional<DroppedLog>& dropped) try {
    if (!fs::exists(file))
        Create(file);
    // SQLite would take an empty file for a new database, and discard the log beside it.
    if (fs::file_size(file) == 0)
        throw UnusableDatabase(Damaged, "it is damaged");
    // Before anything opens the file, which makes a log where there is none.
    std::optional<DroppedLog> lacking = mark.Check();
    Check(file);
    dropped = KeepDroppedLog(std::move(lacking));
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                  "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32768");
    Upgrade(database);
    Checkpoint(database.getHandle(), mark);
    sqlite3_wal_hook(database.getHandle(), AfterCommit, &mark);
    return database;
} catch (const UnusableDatabase& problem) {
    throw UnusableDatabase(problem.reason,
                           fmt::format("Cannot use the database {}: {}", file.string(), problem.what()));
} catch (const SQLite::Exception& problem) {
    // SQLite refuses a file that is not a database at all.
    const bool isDamaged = problem.getErrorCode() == SQLITE_NOTADB || problem.getErrorCode() == SQLITE_CORRUPT;
    throw UnusableDatabase(isDamaged ? Damaged : Unopenable,
                           fmt::format("Cannot use the database {}: {}", file.string(), problem.what()));
} catch (const std::exception& problem) {
    throw UnusableDatabase(Unopenable, fmt::format("Cannot use the database {}: {}", file.string(), problem.what()));
}

Row ReadRow(const SQLite::Statement& statement) {
    std::vector<Row::Value> values(static_cast<std::size_t>(statement.getColumnCount()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SQLite::Column column = statement.getColumn(static_cast<int>(i));
        if (column.isInteger())
            values[i] = column.getInt64();
        else if (!column.isNull())
            values[i] = column.getString();
    }
    return Row(std::move(values));
}

} // namespace

std::int64_t Row::Number(std::size_t column) const {
    const auto* number = std::get_if<std::int64_t>(&values_.at(column));
    return number ? *number : 0;
}

std::string Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&values_.at(column));
    return text ? *text : std::string();
}

struct Database::Connection {
    explicit Connection(const fs::path& folder)
        : lock(folder), mark(folder / "server.db"), database(Open(folder / "server.db", mark, dropped)) {}

    /// A clean close writes the whole log into the file, and SQLite then deletes it. Where that cannot be done, as on
    /// a full disk, SQLite leaves the log as it is, for the mark to go on describing it.
    ~Connection() {
        statements.clear();
        sqlite3* handle = database.getHandle();
        sqlite3_wal_hook(handle, nullptr, nullptr);
        if (sqlite3_get_autocommit(handle) == 0)
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!Checkpoint(handle, mark))
            sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    SQLite::Statement& Prepare(Sql sql, Parameters parameters) {
        SQLite::Statement& statement = statements.try_emplace(sql.text, database, sql.text).first->second;
        statement.tryReset();
        int index = 0;
        for (const auto& parameter : parameters) {
            if (const auto* number = std::get_if<std::int64_t>(&parameter))
                statement.bind(++index, *number);
            else
                statement.bind(++index, std::string(std::get<std::string_view>(parameter)));
        }
        return statement;
    }

    FolderLock lock;
    LogMark mark;
    std::optional<DroppedLog> dropped;
    SQLite::Database database;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database(const fs::path& folder) : connection_(std::make_unique<Connection>(folder)) {}

Database::~Database() = default;

std::vector<Row> Database::Query(Sql sql, Parameters parameters) {
    SQLite::Statement& statement = connection_->Prepare(sql, parameters);
    std::vector<Row> rows;
    while (statement.executeStep())
        rows.push_back(ReadRow(statement));
    return rows;
}

std::optional<Row> Database::First(Sql sql, Parameters parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

int Database::Run(Sql sql, Parameters parameters) {
    return connection_->Prepare(sql, parameters).exec();
}

const std::optional<DroppedLog>& Database::Dropped() const {
    return connection_->dropped;
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(connection_->database.getHandle()) == 0;
}

std::int64_t Database::ChangeCount() const {
    return sqlite3_total_changes64(connection_->database.getHandle());
}

bool Database::IsLockedOut(const std::exception& failure) {
    const auto* problem = dynamic_cast<const SQLite::Exception*>(&failure);
    // The primary code, whether or not the extended one came with it.
    constexpr int kPrimary = 0xff;
    const int code = problem ? problem->getErrorCode() & kPrimary : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool Database::IsOutOfRoom(const std::exception& failure) {
    const auto* problem = dynamic_cast<const SQLite::Exception*>(&failure);
    constexpr int kPrimary = 0xff;
    return problem && (problem->getErrorCode() & kPrimary) == SQLITE_FULL;
}

} // namespace server
