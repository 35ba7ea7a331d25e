#pragma once

#include "support/ChildProcess.h"

#include <filesystem>
#include <stdexcept>

/// A `fenwaldo-server` in sandbox mode on loopback, ready once this is constructed. Port 0 takes any free one.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder, int port = 0)
        : ChildProcess("fenwaldo-server",
                       {"--data", dataFolder.string(), "--listen", "127.0.0.1:" + std::to_string(port), "--sandbox"}) {
        const std::string prefix = "listening on ";
        const std::string line = ReadLine().value_or("");
        if (!line.starts_with(prefix))
            throw std::runtime_error("The server did not start: " + line);
        url_ = line.substr(prefix.size());
    }

    const std::string& Url() const { return url_; }
    int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

private:
    std::string url_;
};
