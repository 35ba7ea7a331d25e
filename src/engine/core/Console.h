#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The debug console, written to standard error.
namespace engine::Console {

enum class Level { Info, Warning, Error, Fault };

void Info(std::string_view message);
void Warning(std::string_view message);
/// A failure that the program expects and handles.
void Error(std::string_view message);
/// A defect of the program: an exception, a QML warning, a missing asset or text. Tests fail on any.
void Fault(std::string_view message);
/// Reports the exception being handled as a fault.
void FaultFromException();

/// The faults since the last call.
std::vector<std::string> TakeFaults();

/// Lines below this level are not printed.
void SetThreshold(Level level);

/// Collects every line, whatever the threshold, while it lives.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
};

} // namespace engine::Console

namespace engine {

/// Runs a callback so that an exception ends only that callback.
template <class Callback>
void Shielded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Console::FaultFromException();
    }
}

} // namespace engine
