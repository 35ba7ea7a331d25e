/*
 * Sends each console line to the live captures first, then to standard error if its level reaches
 * the threshold. Faults are also kept in a list until someone takes them. The threshold, the fault
 * list and the capture list are shared by all callers without locking, so use them from one
 * thread.
 */
#include "engine/core/Console.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace engine::Console {
namespace {

/// Nobody takes the faults in the app itself, where they must not pile up.
constexpr std::size_t kMaxKeptFaults = 100;

Level threshold = Level::Warning;
std::vector<std::string> faults;
std::vector<Capture*> captures;

/// Shows a leading "<color=#RRGGBBAA>...</color>" in that colour on a terminal, and as plain text anywhere else.
std::string Rendered(std::string_view message) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    const std::size_t close = message.find(kClose);
    const std::size_t openEnd = message.find('>');
    // Without a '>' `openEnd` is `npos`, which is greater than `close`, so this test covers that
    // case too.
    if (!message.starts_with(kOpen) || close == std::string_view::npos || openEnd > close)
        return std::string(message);
    const std::string_view coloured = message.substr(openEnd + 1, close - openEnd - 1);
    const std::string_view rest = message.substr(close + kClose.size());
    // For "<color=#FF0000>Hi</color> there" this parses "#FF0000", with "Hi" as the coloured part
    // and " there" as the rest.
    const auto color = Color::Parse(message.substr(kOpen.size(), openEnd - kOpen.size()));
    if (!color || !isatty(STDERR_FILENO))
        return fmt::format("{}{}", coloured, rest);
    return fmt::format("\x1b[38;2;{:.0f};{:.0f};{:.0f}m{}\x1b[0m{}", color->r * 255, color->g * 255, color->b * 255,
                       coloured, rest);
}

void Write(Level level, const char* prefix, std::string_view message) {
    for (Capture* capture : captures)
        capture->lines.emplace_back(message);
    if (level >= threshold)
        std::fprintf(stderr, "%s%s\n", prefix, Rendered(message).c_str());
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
    // Once the list is full the earliest faults stay and later ones are only written.
    if (faults.size() < kMaxKeptFaults)
        faults.emplace_back(message);
    Write(Level::Fault, "fault: ", message);
}

void FaultFromException() {
    try {
        // Rethrows the exception in flight to learn its type. Outside a handler there is none, and
        // this would end the program.
        throw;
    } catch (const std::exception& exception) {
        Fault(std::string("Exception: ") + exception.what());
    } catch (...) {
        Fault("Exception of an unknown type");
    }
}

std::vector<std::string> TakeFaults() {
    // Leaves an empty list behind, so each fault is handed out once.
    return std::exchange(faults, {});
}

void SetThreshold(Level level) {
    threshold = level;
}

Capture::Capture() {
    // The list holds this object's address, so the capture must stay in place until its destructor
    // takes it out.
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
