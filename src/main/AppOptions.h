#pragma once

#include "engine/Runtime.h"
#include "foundation/Edition.h"

#include <functional>

struct AppOptions {
    Edition edition{Edition::Game::Briscola};
    /// Empty for the backend inside the app.
    std::string serverUrl;
    /// A JSON merge patch on the configuration of the backend inside the app.
    std::string embeddedConfig;
    engine::RuntimeOptions runtime;
};

/// An option with a value that a program takes beyond the app's own. `read` returns false for a bad value.
struct ExtraOption {
    std::string name;
    std::string help;
    std::function<bool(const std::string&)> read;
};

/// Fills `options` from the command line. Gives an exit code, having printed the help, the version or one line about a
/// bad option, when the program should end instead of running.
std::optional<int> ReadCommandLine(int count, char** arguments, AppOptions& options,
                                   const std::vector<ExtraOption>& extras = {});
