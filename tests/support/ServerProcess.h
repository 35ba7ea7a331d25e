#pragma once

#include "support/ChildProcess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

/// A configuration in which a result may follow the opening of its match at once, for tests of something else.
inline constexpr const char* kResultsAtOnce =
    R"({"editions": {"BRISCOLA": {"shortestMatchSeconds": 0}, "SCOPA": {"shortestMatchSeconds": 0}}})";

/// A `fenwaldo-server` in sandbox mode on loopback, ready once this is constructed. Port 0 takes any free one, and
/// `configJson` is a merge patch on the built-in configuration.
class ServerProcess : public ChildProcess {
public:
    /// Its clock starts at noon of this day, as the driver's does, so that no test meets the turn of a day or a month.
    static constexpr const char* kDate = "2026-03-14";

    /// `more` are further options, such as `--deal-seed`, or a `--listen` of its own in place of loopback's port.
    explicit ServerProcess(const std::filesystem::path& dataFolder, int port = 0, const std::string& configJson = "{}",
                           const std::vector<std::string>& more = {})
        : ChildProcess("fenwaldo-server", Arguments(dataFolder, port, configJson, more)) {
        const std::string prefix = "listening on ";
        const std::string line = ReadLine().value_or("");
        if (!line.starts_with(prefix))
            throw std::runtime_error("The server did not start: " + line);
        url_ = line.substr(prefix.size());
    }

    const std::string& Url() const { return url_; }
    int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

private:
    static std::vector<std::string> Arguments(const std::filesystem::path& dataFolder, int port,
                                              const std::string& configJson, const std::vector<std::string>& more) {
        std::vector<std::string> arguments = {"--data",
                                              dataFolder.string(),
                                              "--sandbox",
                                              "--date",
                                              kDate,
                                              "--config",
                                              WriteConfig(dataFolder, configJson)};
        if (std::ranges::find(more, "--listen") == more.end())
            arguments.insert(arguments.end(), {"--listen", "127.0.0.1:" + std::to_string(port)});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    static std::string WriteConfig(const std::filesystem::path& dataFolder, const std::string& configJson) {
        std::filesystem::create_directories(dataFolder);
        const std::filesystem::path file = dataFolder / "config.json";
        std::ofstream(file) << configJson;
        return file.string();
    }

    std::string url_;
};
