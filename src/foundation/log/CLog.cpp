/*
 * Filters log lines by tag and length, prints those that pass, and gathers them in memory until
 * the session ends. The settings, the gathered text and the session's name are shared by all
 * calls. StartSession has to run before EndSession, because it sets the file name and clears the
 * text. Nothing reaches the session file before EndSession.
 */
#include "foundation/log/CLog.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "foundation/log/CFile.h"
#include "foundation/time/ClockReading.h"
#include "foundation/util/JsonConverterColor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace {

constexpr const char* kSessionFolder = "Session Log";
constexpr int kStackTraceDepth = 32;

std::optional<CLogSettings> heldSettings;
std::string logContent;
std::string logTime;

/// An unlisted tag comes back without a name.
Tag GetTag(const CLogSettings& settings, std::string_view name) {
    // The default tag is answered without a look at the list, so an entry of that name in the
    // settings has no effect on its colour or visibility.
    if (name == Tag::DEFAULT_NAME) {
        return {Tag::DEFAULT_NAME};
    }
    const auto listed = std::ranges::find(settings.tags, name, &Tag::name);
    // An unlisted tag keeps `canBeDisplayed` at true, so a misspelt name is not hidden by the tag
    // filter and shows up with the warning that Log puts in its place.
    return listed == settings.tags.end() ? Tag{} : *listed;
}

// With the default settings only lines of the class `Default` pass: a line marked `Short` has
// length 0, which differs from the filter's -1.
bool PassesFilters(const CLogSettings& settings, const Tag& tag, int logLength) {
    return settings.isLogEnabled && tag.canBeDisplayed &&
           (settings.canShowAllLogLength || logLength == settings.logLengthFilter);
}

std::string StackTrace() {
    std::array<void*, kStackTraceDepth> frames{};
    const int depth = backtrace(frames.data(), kStackTraceDepth);
    // The names come in one allocated block, so freeing the outer pointer releases them all. The
    // block is null on failure, and the trace then stays empty.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), depth), std::free);
    std::string trace;
    for (int frame = 0; names && frame < depth; ++frame) {
        trace += fmt::format("\n    {}", names.get()[frame]);
    }
    return trace;
}

/// The session file's format doubles every brace.
void StoreLog(std::string_view tag, std::string_view message) {
    using engine::Text::Replace;
    // A message "{a}" is kept as "{{a}}", and GetSessionLogs returns it in that form too.
    logContent += fmt::format("[{}] {}\n", tag, Replace(Replace(message, "{", "{{"), "}", "}}"));
}

} // namespace

void CLog::Log(std::string_view tagName, std::string_view message, int logLength) {
    const CLogSettings& settings = Settings();
    const Tag tag = GetTag(settings, tagName);
    if (!PassesFilters(settings, tag, logLength)) {
        return;
    }
    const bool isListed = !tag.name.empty();
    const std::string bracket =
        isListed ? tag.name : fmt::format("'{}' NOT FOUND! CHECK FOR SPELLING ERRORS OR MISSING TAG", tagName);
    // The console gets the message with its braces as they are. The stack trace goes only here and
    // never into the session log.
    engine::Console::Info(fmt::format("<color=#{}>[{}]</color> {}{}", ToHtmlStringRGBA(tag.color), bracket, message,
                                      settings.isStacktraceEnabled ? StackTrace() : ""));
    if (settings.canSaveLogs) {
        StoreLog(isListed ? tag.name : fmt::format("TAG NOT VALID: {}", tagName), message);
    }
}

void CLog::Log(std::string_view message, int logLength) {
    Log(Tag::DEFAULT_NAME, message, logLength);
}

void CLog::StartSession() {
    const ClockReading now = ClockReading::Local();
    // Two digits for each part keep the name at a fixed width: 9:05:07 gives "090507".
    logTime = fmt::format("{:02}{:02}{:02}", now.hour, now.minute, now.second);
    logContent.clear();
}

void CLog::EndSession() {
    const CLogSettings& settings = Settings();
    const std::filesystem::path base =
        settings.saveToPersistentPath ? engine::Files::DataFolder() : std::filesystem::path(settings.logsFolder);
    // The gathered text is kept after writing, so a second call writes the same file again with
    // everything logged up to then.
    CFile::WriteLine(base / kSessionFolder, logTime, logContent, settings.logsExtension);
}

std::string CLog::GetSessionLogs(int logsRequested) {
    if (logsRequested < 0) {
        return logContent;
    }
    // Two lines asked of "[Default] a\n[Default] b\n" give "[Default] b\n", since the split ends
    // in an empty piece.
    std::vector<std::string> lines = engine::Text::Split(logContent, '\n');
    if (std::ssize(lines) > logsRequested) {
        lines.erase(lines.begin(), lines.end() - logsRequested);
    }
    return engine::Text::Join(lines, "\n");
}

const CLogSettings& CLog::Settings() {
    // A failed load leaves nothing held, so each later call tries again and settings that turn up
    // during the run are still picked up.
    if (!heldSettings) {
        heldSettings = CLogSettings::Load();
    }
    if (!heldSettings) {
        engine::Console::Warning(
            "Custom Settings not found!Check if a CustomSetting file is present in the Resources folder!");
        // Static because the caller receives a reference that must outlive this call.
        static const CLogSettings kDefaults;
        return kDefaults;
    }
    return *heldSettings;
}

// References from Settings() point at the value replaced here, so none should be kept across this
// call.
void CLog::SetSettings(std::optional<CLogSettings> settings) {
    heldSettings = std::move(settings);
}
