#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

/// An area of the app that log lines belong to.
struct Tag {
    static constexpr const char* DEFAULT_NAME = "Default";

    std::string name;
    engine::Color color;
    bool canBeDisplayed = true;
};

/// What the logger shows and keeps.
struct CLogSettings {
    /// The length class of a line.
    enum LogLength { Default = -1, Short, Normal, Long };

    bool isLogEnabled = true;
    bool isStacktraceEnabled = false;
    bool canShowAllLogLength = false;
    int logLengthFilter = Default; ///< The only class let through unless `canShowAllLogLength`.
    bool canSaveLogs = true;
    bool saveToPersistentPath = true; ///< The session file goes into the data folder, not into `logsFolder`.
    std::string logsFolder = "c:\\Test\\";
    std::string logsExtension = ".txt";
    std::vector<Tag> tags;

    /// Reads the resource "CLogSettings"; nothing when it is missing or damaged.
    static std::optional<CLogSettings> Load();
};
