/*
 * Runs the app headless and lets another process steer it: a command arrives as a line on standard
 * input, `Driver::Answer` carries it out, and one line goes back on standard output. The command
 * line is first read into a single `AppOptions`, from which `Serve` builds the app and then the
 * driver on top of its runtime. The loop in `Serve` lasts until the input ends, and a failure to
 * start ends the program with an error message.
 */
#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "main/App.h"
#include "support/driver/Driver.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <poll.h>
#include <unistd.h>

namespace {

// The readers write into `app` through captured references, so it has to outlive the returned
// list. A reader that gives false has refused its text, but may already have changed the options.
std::vector<ExtraOption> DriverOptions(AppOptions& app) {
    engine::RuntimeOptions& options = app.runtime;
    const auto readSeed = [&](const std::string& text) {
        options.seed = engine::Text::ToLong(text);
        return options.seed.has_value();
    };
    const auto readSize = [&](const std::string& text) {
        return std::sscanf(text.c_str(), "%4dx%4d", &options.width, &options.height) == 2 && options.width > 0 &&
               options.height > 0;
    };
    const auto readLanguage = [&](const std::string& name) {
        const auto& languages = engine::Localization::Languages();
        options.language = name;
        return std::find(languages.begin(), languages.end(), name) != languages.end();
    };
    // A date without a time means noon. For 2026-03-14T12:00:00+01:00 the clock time is first
    // taken as 12:00 UTC, then the offset of one hour is subtracted, which gives 11:00 UTC.
    const auto readDate = [&](const std::string& text) {
        std::tm date{.tm_hour = 12};
        const char* rest = strptime(text.c_str(), "%Y-%m-%d", &date);
        if (rest && *rest == 'T')
            rest = strptime(rest, "T%H:%M", &date);
        if (rest && *rest == ':')
            rest = strptime(rest, ":%S", &date);
        // A local time with its distance from UTC, such as +01:00, puts the device in that zone.
        int hours = 0;
        int minutes = 0;
        int read = 0;
        // `%n` stores how many characters the zone took, 5 for "01:00", so that `rest` can move
        // past the sign and the zone to the terminator.
        if (rest && (*rest == '+' || *rest == '-') &&
            std::sscanf(rest + 1, "%2d:%2d%n", &hours, &minutes, &read) == 2) {
            options.utcOffset = std::chrono::hours(hours) + std::chrono::minutes(minutes);
            if (*rest == '-')
                options.utcOffset = -options.utcOffset;
            rest += 1 + read;
        }
        options.date = std::chrono::system_clock::from_time_t(timegm(&date)) - options.utcOffset;
        return rest && (*rest == '\0' || *rest == 'Z');
    };
    const auto readConfig = [&](const std::string& json) {
        app.embeddedConfig = json;
        return true;
    };
    return {{"--config", "A JSON merge patch on the configuration of the backend inside the app", readConfig},
            {"--seed", "Seeds all that is random, but for ids and tokens", readSeed},
            {"--size", "The window, as WxH (450x900)", readSize},
            {"--language", "The device's language: English, Italian or Spanish", readLanguage},
            {"--date",
             "Where the virtual date starts, such as 2026-03-14T12:00:00, or with a zone, 2026-03-14T12:00:00+01:00",
             readDate}};
}

/// Standard input, a line at a time.
class CommandReader {
public:
    /// Calls `meanwhile` over and over while it waits, when there is one. Empty at the end of the input.
    std::optional<std::string> Next(const engine::Action& meanwhile) {
        // One read may bring several lines or part of one. What follows the first newline stays in
        // `buffer_`, and a later call returns it without reading when it already holds a whole
        // line.
        while (buffer_.find('\n') == std::string::npos) {
            constexpr int kPollMilliseconds = 2;
            // `poll` gives 0 only on a timeout, so input, its end and an error all leave the loop
            // for `read` to sort out.
            for (pollfd input{STDIN_FILENO, POLLIN, 0}; meanwhile && poll(&input, 1, kPollMilliseconds) == 0;)
                meanwhile();
            char chunk[4096];
            const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
            // A last line without a newline is still handed over. The next call then finds the
            // buffer empty and reports the end.
            if (size <= 0)
                return buffer_.empty() ? std::nullopt : std::optional(std::exchange(buffer_, {}));
            buffer_.append(chunk, static_cast<std::size_t>(size));
        }
        const std::string line = buffer_.substr(0, buffer_.find('\n'));
        buffer_.erase(0, line.size() + 1);
        return line;
    }

private:
    std::string buffer_;
};

void Serve(const AppOptions& options) {
    App app(options);
    Driver driver(app.Runtime());
    const engine::Action serveSockets = [&] { app.Runtime().ServeEvents(); };
    CommandReader reader;
    // Without a server's address the action is empty, and the reader simply blocks in `read`.
    while (const auto line = reader.Next(options.serverUrl.empty() ? engine::Action() : serveSockets)) {
        std::puts(driver.Answer(*line).c_str());
        // Output to a pipe is buffered in blocks, so without the flush the other side could wait
        // for an answer still held here.
        std::fflush(stdout);
    }
}

} // namespace

int main(int count, char** arguments) {
    // These are defaults, set before the command line is read so that --seed can replace the 1.
    AppOptions options{.runtime = {.headless = true, .seed = 1}};
    if (const auto exitCode = ReadCommandLine(count, arguments, options, DriverOptions(options)))
        return *exitCode;

    try {
        Serve(options);
    } catch (const engine::StartError& error) {
        std::fprintf(stderr, "fenwaldo-driver: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
