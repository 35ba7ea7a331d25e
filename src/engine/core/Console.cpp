#include "engine/core/Console.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace engine::Console {
namespace {

/// Nobody takes the faults in the app itself, where they must not pile up.
constexpr std::size_t kMaxKeptFaults = 100;

Level threshold = Level::Warning;
std::vector<std::string> faults;
std::vector<Capture*> captures;

void Write(Level level, const char* prefix, std::string_view message) {
    for (Capture* capture : captures)
        capture->lines.emplace_back(message);
    if (level >= threshold)
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    Write(Level::Error, "error: ", message);
}

void Fault(std::string_view message) {
    if (faults.size() < kMaxKeptFaults)
        faults.emplace_back(message);
    Write(Level::Fault, "fault: ", message);
}

void FaultFromException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Fault(std::string("Exception: ") + exception.what());
    } catch (...) {
        Fault("Exception of an unknown type");
    }
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

void SetThreshold(Level level) {
    threshold = level;
}

Capture::Capture() {
    captures.push_back(this);
}

Capture::~Capture() {
    std::erase(captures, this);
}

bool Capture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace engine::Console
