/*
 * Reads SQLite's write-ahead log and keeps a one-line record beside the database of how far that
 * log reached. `Committed` takes the log's header and last frame and writes a new mark; `Settled`
 * sets the frame count to 0, which means that nothing is outstanding. `Check` reads the mark from
 * disk again and compares it with the log, so it has to run before either of them replaces the
 * last run's mark. `mark_` holds the latest mark in memory, and both descriptors are opened on
 * first use and closed by the destructor.
 */
#include "server/store/LogMark.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
// The two magics differ only in the byte order of the words that the checksum adds up; every field
// of the log is big-endian under both.
constexpr std::uint32_t kLittleEndianMagic = 0x377f0682;
constexpr std::uint32_t kBigEndianMagic = 0x377f0683;
constexpr std::uint32_t kLogVersion = 3007000;

/// One line of text, always of the same length, so that each mark overwrites the one before in place.
constexpr const char* kMarkFormat =
    "log mark 1 generation %010" PRIu32 " salts %08" PRIx32 " %08" PRIx32 " frames %010" PRIu32 " since %020" PRId64
    " until %020" PRId64 " page %010" PRIu32 " size %06" PRIu32 " hash %016" PRIx64 "\n";

// The caller makes sure that four bytes follow `at`. Without the cast, a byte of 0x80 or more
// could be sign-extended and overwrite the higher bits. Bytes 00 00 10 00 give 4096.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i > 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
    return value;
}

/// The log's running checksum, carried on over more bytes (a multiple of 8).
struct Checksum {
    bool bigEndian = false;
    std::array<std::uint32_t, 2> sums{};

    // Each sum feeds the next and wraps at 32 bits, so the result depends on the order of the
    // bytes as well as on their values. A tail shorter than 8 bytes would be left out.
    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            const auto word = [&](std::size_t offset) {
                return bigEndian ? BigEndian(bytes, offset) : LittleEndian(bytes, offset);
            };
            sums[0] += word(at) + sums[1];
            sums[1] += word(at + 4) + sums[0];
        }
    }

    bool Matches(std::string_view bytes, std::size_t at) const {
        return sums[0] == BigEndian(bytes, at) && sums[1] == BigEndian(bytes, at + 4);
    }
};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// 64-bit FNV-1a. The result is stored in the mark, so with another hash the marks already on disk
// would no longer match their pages.
std::uint64_t Hash(std::string_view bytes) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return hash;
}

// An empty file gives an empty string and one that cannot be opened gives nothing; `Check` tells
// an emptied log from a missing one by this.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// Also works on the 32 header bytes alone, as `Committed` uses it: the header fields are filled in
// and `committedFrames` stays 0.
LogContents ReadLog(std::string_view bytes) {
    LogContents contents;
    if (bytes.size() < kLogHeaderBytes)
        return contents;
    const std::uint32_t magic = BigEndian(bytes, 0);
    const std::uint32_t pageSize = BigEndian(bytes, 8);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992. The size sets the stride through the frames, so it is checked before use.
    const bool isPowerOfTwo = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if ((magic != kLittleEndianMagic && magic != kBigEndianMagic) || BigEndian(bytes, 4) != kLogVersion ||
        !isPowerOfTwo)
        return contents;
    // The header's own sums cover its first 24 bytes. The same object then runs on into the
    // frames, because each frame's checksum continues from what came before it.
    Checksum checksum{.bigEndian = magic == kBigEndianMagic};
    checksum.Add(bytes.substr(0, 24));
    if (!checksum.Matches(bytes, 24))
        return contents;
    contents.validHeader = true;
    contents.pageSize = pageSize;
    contents.generation = BigEndian(bytes, 12);
    contents.salts[0] = BigEndian(bytes, 16);
    contents.salts[1] = BigEndian(bytes, 20);

    // As SQLite reads it: frames of this generation, each with the checksum of all before it, up to the first that
    // is not; only those up to the last commit among them count.
    const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
    std::uint32_t frame = 0;
    // With pages of 4096 bytes a frame takes 4120, so frames start at 32, 4152, 8272 and so on. A
    // frame cut off at the end is not looked at.
    for (std::size_t at = kLogHeaderBytes; at + frameBytes <= bytes.size(); at += frameBytes) {
        const std::string_view header = bytes.substr(at, kFrameHeaderBytes);
        // SQLite restarts a log by overwriting it from the front, so old frames can follow the new
        // ones; their salts differ and end the scan.
        if (BigEndian(header, 8) != contents.salts[0] || BigEndian(header, 12) != contents.salts[1] ||
            BigEndian(header, 0) == 0)
            break;
        // Only the first 8 bytes of the frame header are summed, then the page; the salts and the
        // stored sums are left out.
        checksum.Add(header.substr(0, 8));
        checksum.Add(bytes.substr(at + kFrameHeaderBytes, pageSize));
        if (!checksum.Matches(header, 16))
            break;
        ++frame;
        // This field is non-zero only in a frame that ends a commit. If frame 3 commits and frame
        // 4 does not, the count stays at 3.
        if (BigEndian(header, 4) != 0)
            contents.committedFrames = frame;
    }
    return contents;
}

LogMark::LogMark(const fs::path& database)
    : database_(database), log_(database.string() + "-wal"), file_(database.string() + "-mark") {
    // Taking over the last run's mark lets `since` carry on when the same log generation is still
    // in use.
    if (const auto mark = Read())
        mark_ = *mark;
}

LogMark::~LogMark() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (logDescriptor_ >= 0)
        ::close(logDescriptor_);
}

std::optional<LogMark::Mark> LogMark::Read() const {
    const auto text = ReadFile(file_);
    Mark mark;
    constexpr int kFields = 9;
    if (!text || std::sscanf(text->c_str(), kMarkFormat, &mark.generation, &mark.salts[0], &mark.salts[1], &mark.frames,
                             &mark.since, &mark.until, &mark.page, &mark.pageSize, &mark.hash) != kFields)
        return std::nullopt;
    return mark;
}

// Pages count from 1, so page 3 of 4096 bytes starts at 8192. A short read counts as not held.
// Closing the stream also drops any POSIX lock that this process has on the database, so this
// belongs before SQLite opens it.
bool LogMark::FileHolds(const Mark& mark) const {
    if (mark.page == 0 || mark.pageSize == 0)
        return false;
    std::ifstream in(database_, std::ios::binary);
    std::string page(mark.pageSize, '\0');
    in.seekg(static_cast<std::streamoff>(mark.page - 1) * mark.pageSize);
    return in.read(page.data(), static_cast<std::streamsize>(page.size())) && Hash(page) == mark.hash;
}

std::optional<DroppedLog> LogMark::Check() const {
    const auto mark = Read();
    if (!mark || mark->frames == 0)
        return std::nullopt;
    DroppedLog dropped{.log = log_, .since = mark->since, .until = mark->until};
    const auto bytes = ReadFile(log_);
    if (!bytes) {
        dropped.form = DroppedLog::Form::Missing;
        return FileHolds(*mark) ? std::nullopt : std::optional(dropped);
    }
    const LogContents contents = ReadLog(*bytes);
    if (!contents.validHeader) {
        dropped.form = bytes->empty() ? DroppedLog::Form::Emptied : DroppedLog::Form::Damaged;
        return FileHolds(*mark) ? std::nullopt : std::optional(dropped);
    }
    // A later generation begins only once the file holds all of the one before.
    const bool later = static_cast<std::int32_t>(contents.generation - mark->generation) > 0;
    // `later` reads the unsigned difference as signed, so a generation that wraps from 0xffffffff
    // to 0 still counts as one step forward.
    const bool same = contents.generation == mark->generation && contents.salts[0] == mark->salts[0] &&
                      contents.salts[1] == mark->salts[1];
    // A mark of 12 frames against 9 committed ones in the same generation is a loss, unless the
    // database already holds the marked page.
    if (later || (same && contents.committedFrames >= mark->frames) || FileHolds(*mark))
        return std::nullopt;
    dropped.form = DroppedLog::Form::Damaged;
    return dropped;
}

void LogMark::Committed(int frames) {
    if (logDescriptor_ < 0)
        logDescriptor_ = ::open(log_.c_str(), O_RDONLY | O_CLOEXEC);
    std::array<char, kLogHeaderBytes> header{};
    if (logDescriptor_ < 0 || ::pread(logDescriptor_, header.data(), header.size(), 0) != std::ssize(header))
        return;
    const LogContents contents = ReadLog(std::string_view(header.data(), header.size()));
    if (!contents.validHeader)
        return;
    Mark mark = mark_;
    // Compared before the fields are overwritten. After `Settled` the frame count is 0, so the
    // next commit starts a new `since` even within the same generation.
    const bool sameGeneration = mark.frames > 0 && contents.generation == mark.generation &&
                                contents.salts[0] == mark.salts[0] && contents.salts[1] == mark.salts[1];
    mark.generation = contents.generation;
    mark.salts[0] = contents.salts[0];
    mark.salts[1] = contents.salts[1];
    mark.frames = static_cast<std::uint32_t>(frames);
    mark.pageSize = contents.pageSize;
    // Cleared first, so that if the frame cannot be read, `FileHolds` answers no instead of
    // comparing an outdated page.
    mark.page = 0;
    const std::size_t frameBytes = kFrameHeaderBytes + contents.pageSize;
    std::string last(frameBytes, '\0');
    const auto lastFrameAt = [&] {
        return static_cast<off_t>(kLogHeaderBytes + (static_cast<std::size_t>(frames) - 1) * frameBytes);
    };
    // The test for `frames > 0` comes first because `lastFrameAt` subtracts 1 from an unsigned
    // number. Frame 3 with pages of 4096 bytes lies at 32 + 2 * 4120 = 8272.
    if (frames > 0 && ::pread(logDescriptor_, last.data(), last.size(), lastFrameAt()) == std::ssize(last)) {
        mark.page = BigEndian(last, 0);
        mark.hash = Hash(std::string_view(last).substr(kFrameHeaderBytes));
    }
    mark.until = Now();
    if (!sameGeneration)
        mark.since = mark.until;
    Write(mark);
}

void LogMark::Settled() {
    // Without an open descriptor this run has written no mark yet, so the first call writes even
    // when the count is already 0. Later calls skip the write until another commit.
    if (mark_.frames == 0 && descriptor_ >= 0)
        return;
    Mark mark = mark_;
    mark.frames = 0;
    Write(mark);
}

void LogMark::Write(const Mark& mark) {
    // Kept in memory even when the file cannot be opened, so the next commit still compares with
    // the latest state.
    mark_ = mark;
    if (descriptor_ < 0)
        descriptor_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0)
        return;
    // The text and widths have to agree with `kMarkFormat`, which `Read` parses with; change both
    // together.
    const std::string line =
        fmt::format("log mark 1 generation {:010} salts {:08x} {:08x} frames {:010} since {:020} until {:020} page "
                    "{:010} size {:06} hash {:016x}\n",
                    mark.generation, mark.salts[0], mark.salts[1], mark.frames, mark.since, mark.until, mark.page,
                    mark.pageSize, mark.hash);
    // In place, and never shorter: a kill leaves one whole mark or the one before.
    [[maybe_unused]] const auto written = ::pwrite(descriptor_, line.data(), line.size(), 0);
}

} // namespace server
