#pragma once

#include "engine/io/Picture.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

class QQuickWindow;

namespace engine {

struct RuntimeOptions {
    std::string title = "Fenwaldo";
    std::filesystem::path dataFolder;
    /// The window's size in pixels. Unless one is asked for, the window opens as it was left, or on the first start in
    /// the screen's shape; without a display, at 450 x 900.
    int width = 0;
    int height = 0;
    std::string launchAddress;
    bool developer = false;
    /// Print every console line, not only errors and faults.
    bool verbose = false;
    /// Ask the system whether there is a network; otherwise the device counts as reachable.
    bool watchNetwork = false;

    /// No display and no sound; time passes only in `Runtime::Step`, starting at `date`.
    bool headless = false;
    std::chrono::system_clock::time_point date{std::chrono::seconds(1'773'489'600)};
    /// Headless, the device's distance from UTC: local time is `date` plus this.
    std::chrono::seconds utcOffset{0};
    std::optional<std::uint64_t> seed;
    /// Stands in for the system's language.
    std::string language;
};

/// The runtime cannot start; the message is for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Tells the player at a display, in a window of its own, why the app cannot start, and returns once it is closed.
/// Without a display it does nothing.
void ShowStartProblem(const std::string& message);

/// The frame loop's longest rest: while nothing is due, a frame still runs this often, for what watches the time of
/// day (a countdown on show).
inline constexpr int kRestingMilliseconds = 1000;
/// How long the frame loop rests when the next work falls due in that many seconds, infinite when nothing is
/// scheduled: never less than a frame at the target rate, never more than `kRestingMilliseconds`, and never ending a
/// hair before the work is due.
int RestMilliseconds(double secondsToWork, int frameMilliseconds);

/// The engine itself: the window, the frame loop and the state behind the engine's free functions. One exists at a
/// time.
class Runtime {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Throws `StartError`.
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Tells the components that the app quits, destroys the scenes and saves the preferences. The destructor does so
    /// too; call it earlier when the scenes use something that goes before the runtime.
    void EndScenes();

    /// The platform's data folder for an app of that name.
    static std::filesystem::path DefaultDataFolder(std::string_view name);

    /// Runs frames on the real clock until the app quits.
    int Run();

    /// Runs one frame of that length.
    void Step(double seconds = kFrameSeconds);
    /// Serves sockets and other pending events, waiting for one at most that long. The clock stands still.
    void ServeEvents(std::chrono::milliseconds wait = {});
    /// Acts as if the window had been minimised or restored.
    void SetInBackground(bool inBackground);
    /// Brings every item to where the next drawing would put it.
    void Settle();
    /// Draws the window as it is now.
    Picture Screenshot();

    QQuickWindow& Window();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace engine
