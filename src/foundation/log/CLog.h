#pragma once

#include "foundation/log/CLogSettings.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

/// The app's one logger. A line that passes the filters of `CLogSettings` goes to the console and into the session
/// log, which is written to a file when the app quits. Tags are listed in assets/CLogSettings.json.
class CLog {
public:
    static void Log(std::string_view tag, std::string_view message, int logLength = CLogSettings::Default);
    /// Under the tag "Default".
    static void Log(std::string_view message, int logLength = CLogSettings::Default);

    /// Logs the message and then the elements, one on each line.
    template <class Collection>
    static void LogCollection(std::string_view tag, std::string_view message, const Collection& elements,
                              int logLength = CLogSettings::Default) {
        std::string text = fmt::format("{}\n", message);
        for (const auto& element : elements) {
            text += fmt::format("{}\n", element);
        }
        Log(tag, text, logLength);
    }

    /// Logs the message and then the pairs, one on each line.
    template <class Pairs>
    static void LogKeyValue(std::string_view tag, std::string_view message, const Pairs& pairs,
                            int logLength = CLogSettings::Default) {
        std::string text = fmt::format("{}\n", message);
        for (const auto& [key, value] : pairs) {
            text += fmt::format("{}: {}\n", key, value);
        }
        Log(tag, text, logLength);
    }

    /// Begins an empty session log, named after the local time of day.
    static void StartSession();
    /// Writes the session log into the folder "Session Log".
    static void EndSession();
    /// The whole session log for a negative count, else its last lines. The empty line after the final line break
    /// counts as one.
    static std::string GetSessionLogs(int logsRequested = -1);

    /// The settings, loaded at first use; the defaults, after a warning, while they cannot be loaded.
    static const CLogSettings& Settings();
    /// With nothing, the settings are loaded again at their next use.
    static void SetSettings(std::optional<CLogSettings> settings);
};
