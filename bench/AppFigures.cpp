// Measures the whole app at 450x900: headless on the software renderer, and in a real window on the renderer that the
// app chooses for itself (`window` and `still`, which need a display). Each figure wants a process of its own, so the
// program takes the name of one; scripts/bench runs them all.

#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/qt/DrawnItem.h"
#include "engine/system/Device.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "engine/views/View.h"
#include "engine/world/WorldWidget.h"
#include "main/App.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/driver/AppState.h"
#include "support/driver/Driver.h"
#include "support/driver/Guide.h"
#include "ui/views/ViewModels.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QProcess>
#include <QQuickWindow>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <span>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes the resident size from statm, whose first number is the total size and whose second is the
// resident pages. Reading twice into the same variable keeps the second. With 4096-byte pages,
// 6400 resident pages give 6400 * 4096 / 1048576 = 25 MB.
double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A line of /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& key) {
    // The colon is part of the match, so a key does not also match a longer one that starts with
    // it. The kernel writes kilobytes: "VmHWM:  133120 kB" is stripped to 133120 and gives 130. A
    // key that has no line gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return engine::Text::ToDouble(std::regex_replace(line, std::regex("[^0-9]"), "")).value_or(0) / 1024;
    return 0;
}

/// Times that any thread of this process went to sleep or was put aside: each is a wake-up.
long long ContextSwitches() {
    // Each thread's status has one line for voluntary and one for involuntary switches. Both
    // contain the text searched for below, so both are added. The total runs from each thread's
    // start, so callers take it twice and use the difference.
    long long switches = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                switches += engine::Text::ToInt(std::regex_replace(line, std::regex("[^0-9]"), "")).value_or(0);
    }
    return switches;
}

// User and kernel time of all the threads together, since the process began. Callers subtract two
// readings, and a share worked out from them passes 100 % when more than one core is busy.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Takes its own copy, so the caller's list keeps its order. The index is rounded down: five values
// at 0.5 give index 2, the middle one, while four give index 1, the lower of the two middle ones.
// 200 values at 0.99 give index 197, the third largest. An empty list makes at() throw.
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

// The target is printed beside the value and not compared with it, so a missed target does not
// make the program fail.
void Report(std::string_view figure, double value, std::string_view unit, std::string_view target) {
    fmt::print("{:<56}{:>9.2f} {:<6} target: {}\n", figure, value, unit, target);
}

AppOptions Options(const fs::path& folder, bool headless, Edition::Game game = Edition::Game::Briscola) {
    return {.edition = Edition(game), .runtime = {.dataFolder = folder, .headless = headless, .seed = 1}};
}

/// The app on the virtual clock, with a player at the home page.
class Run {
public:
    explicit Run(const fs::path& folder, Edition::Game game = Edition::Game::Briscola)
        : app_(Options(folder, true, game)) {
        Do("go home");
    }

    // Sends one command to the driver and keeps its answer as the state that Play and PlayMatch
    // read. A command that is refused throws, so a figure stops instead of measuring the wrong
    // page. The reference returned is to state_ itself and shows the new answer after the next
    // call.
    const Json& Do(const std::string& command) {
        state_ = Json::parse(driver_.Answer(command));
        if (!state_.at("ok"))
            throw std::runtime_error(command + ": " + state_.at("why").get<std::string>());
        return state_;
    }

    /// False when no card or capture can be chosen now.
    bool Play() {
        // Do replaces state_, and with it the list that this loop walks, so the loop must be left
        // straight after the tap. The id is a copy for the same reason.
        for (const Json& control : state_.at("controls"))
            if (const std::string id = control.at("id"); id.starts_with("card/") || id.starts_with("choice/")) {
                Do("tap " + id);
                return true;
            }
        return false;
    }

    void PlayMatch() {
        // The match lasts as long as GameSingle is the active node. When nothing can be chosen,
        // for instance during the other side's turn, the wait moves the virtual clock on and
        // fetches a new state, without which the loop would see the same controls for ever.
        for (Do("go match"); state_.at("node") == "GameSingle";)
            if (!Play())
                Do("wait 5");
    }

    void Draw() {
        // grabWindow renders the scene before it returns, so the whole cost of drawing falls
        // between the caller's two readings of the clock.
        engine::WorldWidget::PlaceAll();
        app_.Runtime().Window().grabWindow();
    }

    /// Adds the milliseconds that each frame of `play` takes to run and to draw.
    void TimeFrames(std::vector<double>& times, const std::function<void(Tester&)>& play) {
        // The first drawing is made before the clock starts, so what was left to draw from earlier
        // steps is not charged to the first frame timed.
        Tester tester(app_.Runtime());
        Draw();
        std::optional<Clock::time_point> frameStart;
        // Runs before each frame, so a time goes from the end of one drawing to the end of the
        // next: one frame's step and its drawing. The first call has no start to measure from and
        // adds nothing, so ten calls give nine times.
        tester.beforeFrame = [&] {
            Draw();
            if (frameStart)
                times.push_back(SecondsSince(*frameStart) * 1000);
            frameStart = Clock::now();
        };
        play(tester);
        // The tester has moved the app on without the driver, so state_ is out of date. A fresh
        // state lets a following Play choose among the controls that are there now.
        Do("state");
    }

private:
    // The order of these members matters: the driver is built on the app's runtime, so the app
    // must be constructed before it and destroyed after it.
    App app_;
    Driver driver_{app_.Runtime()};
    Json state_;
};

/// Runs in a child, and says a line when the splash screen has been drawn.
void DrawFirstFrame(const fs::path& folder) {
    App app(Options(folder, false));
    QObject::connect(&app.Runtime().Window(), &QQuickWindow::frameSwapped, [] {
        // Frames swapped while no node is active are passed over, so an empty window does not
        // count as the splash screen.
        if (engine::Flow::ActiveNode().empty())
            return;
        std::puts("drawn");
        // Output to a pipe is held back until its buffer fills or the process ends. Without the
        // flush, the parent would see the line late and add the child's shutdown to the launch
        // time.
        std::fflush(stdout);
        engine::Application::Quit();
    });
    app.Runtime().Run();
}

/// Runs in a child. The virtual clock makes the start's fixed waits free, which leaves the work.
void DrawHomePage(const fs::path& folder) {
    App app(Options(folder, true));
    Tester tester(app.Runtime());
    // Reaching the node is not enough to have a picture of it. A further 0.3 virtual seconds let
    // the page settle, and the screenshot is taken before the line is said, so the time that the
    // parent measures includes drawing the page.
    tester.RunUntil([] { return engine::Flow::ActiveNode() == "HomePage"; });
    tester.Run(0.3);
    app.Runtime().Screenshot();
    std::puts("drawn");
    std::fflush(stdout);
}

// Runs the app once in this folder as far as the home page, in the first-run child, which builds a
// Run and ends. The app that is measured afterwards then finds a data folder already in use and
// starts as it does for a returning player.
void BecomeReturningPlayer(const fs::path& folder) {
    ChildProcess("bench_app", {"first-run", folder.string()}).Finish();
}

void Launch(const fs::path& folder, int repeats) {
    BecomeReturningPlayer(folder);
    const auto median = [&](const std::string& what) {
        std::vector<double> times;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            // The clock starts before the child does, so creating the process and loading its
            // libraries count. It is read as soon as the line arrives, ahead of Finish, so the
            // child's shutdown does not.
            const auto start = Clock::now();
            ChildProcess child("bench_app", {what, folder.string()});
            if (child.ReadLine() != "drawn")
                throw std::runtime_error(what + " was not drawn");
            times.push_back(SecondsSince(start));
            child.Finish();
        }
        return Percentile(times, 0.5);
    };
    Report("Launch to the home page, without the fixed waits", median("home-page"), "s", "0.5");
    Report("Launch to the first drawn frame", median("first-frame"), "s", "0.3");
}

void Frames(const fs::path& folder, int repeats) {
    Run run(folder, Edition::Game::Scopa);
    const auto report = [](const char* what, const std::vector<double>& times) {
        Report(fmt::format("99th-percentile frame in {} (median {:.1f})", what, Percentile(times, 0.5)),
               Percentile(times, 0.99), "ms", "8");
    };
    std::vector<double> drags, deals, captures, spins;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        run.TimeFrames(drags, [](Tester& tester) {
            // The first drag goes left, from x = 225 + 110 = 335 to 115, and the second goes back
            // from 115 to 335. The 0.6 seconds after each take in the movement that follows the
            // release.
            for (const float direction : {-1.0F, 1.0F}) {
                tester.Drag({225 - 110 * direction, 360}, {225 + 110 * direction, 360}, 0.6);
                tester.Run(0.6);
            }
        });
        // Waits a virtual second at a time until the state has a table, which leaves the way into
        // the match out of the deal's frames. The work is done in the loop's condition, so its
        // body is empty.
        for (run.Do("go match"); run.Do("wait 1").at("table").is_null();) {
        }
        run.TimeFrames(deals, [](Tester& tester) { tester.Run(3); });
        for (int turn = 0; turn < 6; ++turn) {
            // The throw itself goes through the driver and is not timed. The 2.5 seconds that
            // follow it are, and they hold the card's flight and any capture.
            while (!run.Play())
                run.Do("wait 1");
            run.TimeFrames(captures, [](Tester& tester) { tester.Run(2.5); });
        }
        run.Do("go home");
    }
    // The way to the wheel's spin, each step of which must succeed, since Do throws otherwise. The
    // spin is timed once, after all the repeats, so its percentiles rest on a single stretch of
    // four seconds whatever number was asked for.
    for (const char* command : {"tap HomePage/wheel", "run 1", "tap PushWin/obtain", "run 8", "tap Advert/close"})
        run.Do(command);
    run.TimeFrames(spins, [](Tester& tester) { tester.Run(4); });
    report("a carousel drag", drags);
    report("a deal", deals);
    report("throws and captures", captures);
    report("a wheel spin", spins);
}

engine::Routine WatchStillView(QQuickWindow* window, float seconds) {
    while (engine::Flow::ActiveNode() != "HomePage")
        co_await engine::NextFrame();
    co_await engine::Seconds(2);
    engine::Flow::Send("UI", "Settings");
    co_await engine::Seconds(2);

    // Counting starts two seconds after the settings are sent for, so the frames of their opening
    // do not count against a view that should draw none.
    int frames = 0;
    // Lives in the routine and takes the connection with it when the routine ends. The connected
    // function refers to the local counter and must not outlive it.
    const QObject listener;
    QObject::connect(window, &QQuickWindow::frameSwapped, &listener, [&frames] { ++frames; });
    // On Linux std::clock gives the processor time of the whole process, not the time of day. 0.2
    // seconds of it over a watch of 10 seconds is reported as 2 %.
    const std::clock_t processorStart = std::clock();
    co_await engine::Seconds(seconds);
    const double processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    Report("A still view: frames drawn", frames, "", "0");
    Report("A still view: processor", 100 * processorSeconds / seconds, "%", "2");
    engine::Application::Quit();
}

void Idle(const fs::path& folder, int seconds) {
    BecomeReturningPlayer(folder);
    // The app runs on the real clock here, but main has chosen the offscreen platform for this
    // figure, so it needs no display. The owner of the routine is declared after the app and so is
    // destroyed before it.
    App app(Options(folder, false));
    engine::Owner watcher;
    watcher.StartRoutine(WatchStillView(&app.Runtime().Window(), static_cast<float>(seconds)));
    app.Runtime().Run();
}

// In a real window on the real clock: what a player's machine goes through.

constexpr double kSettleSeconds = 5;

/// The main thread's longest stretch of work between two waits for events: a frame's whole step, its drawing
/// included, or anything else that holds the next frame back. A stretch begins with the first event after a wait.
class LongestWork : public QObject {
public:
    // The application object must exist already, since the filter is installed on it. From there
    // it sees the events of the main thread's objects before they do, and the dispatcher's signal
    // tells when that thread is about to wait.
    LongestWork() {
        QCoreApplication::instance()->installEventFilter(this);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // Without an event since the last wait there is no stretch to close. The exchange
            // empties awake_, so the next event opens a new one.
            if (awake_) {
                const double clock = SecondsSince(*std::exchange(awake_, std::nullopt)) * 1000;
                // Must come before longest_ is raised, or the comparison would never hold. The
                // time of all threads thus belongs to the stretch that is longest on the clock,
                // while the processor maximum is kept apart and may come from another. Stretches
                // of 40 ms with 10 on the processor and of 30 ms with 28 give 40 and 28.
                if (clock > longest_)
                    longestAllThreads_ = (ProcessSeconds() - processAwake_) * 1000;
                longest_ = std::max(longest_, clock);
                longestProcessor_ = std::max(longestProcessor_, (ThreadSeconds() - processorAwake_) * 1000);
            }
        });
    }

    struct Stretch {
        /// On the clock, and on the processor: on a busy machine the thread also waits for its turn.
        double milliseconds = 0;
        double processorMilliseconds = 0;
        // Processor time of the whole process during the stretch that was longest on the clock. It
        // can exceed that stretch's milliseconds when several threads work at once.
        double allThreadsMilliseconds = 0;
    };

    /// The longest since the last call.
    Stretch Take() {
        // Reading also sets the three figures back to zero. A stretch still under way is not cut:
        // it is counted in full, from its first event, towards the next call.
        return {std::exchange(longest_, 0), std::exchange(longestProcessor_, 0), std::exchange(longestAllThreads_, 0)};
    }

protected:
    // Only the first event after a wait sets the three starting points; later ones belong to the
    // same stretch. Returning false lets the event go on to its receiver, so the app behaves as it
    // would without the filter.
    bool eventFilter(QObject*, QEvent*) override {
        if (!awake_) {
            awake_ = Clock::now();
            processorAwake_ = ThreadSeconds();
            processAwake_ = ProcessSeconds();
        }
        return false;
    }

private:
    static double ThreadSeconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    static double ProcessSeconds() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    std::optional<Clock::time_point> awake_;
    double processorAwake_ = 0;
    double processAwake_ = 0;
    double longestAllThreads_ = 0;
    double longest_ = 0;
    double longestProcessor_ = 0;
};

// The child's half of a small protocol: a line is a name followed by its numbers, parted by
// spaces, as in "still 0.52 2.10". The flush sends it at once, which matters where the parent
// times its arrival.
void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// Runs in a child on a new data folder: says when the splash screen is first drawn, and what the process holds once
/// it has stood for a while.
void StartInWindow(const fs::path& folder, int) {
    App app(Options(folder, false));
    engine::Owner watcher;
    // The window is also given as the context, so the function runs on the main thread even when a
    // render thread emits the signal. The timer that it starts and the app's state belong there.
    QObject::connect(&app.Runtime().Window(), &QQuickWindow::frameSwapped, &app.Runtime().Window(), [&] {
        // Frames go on being swapped after the first. The pending timer marks that the splash
        // screen was already announced, so the line is said once and the wait is not begun again.
        if (engine::Flow::ActiveNode().empty() || watcher.IsInvoking("settled"))
            return;
        Say("drawn");
        watcher.InvokeUnscaled("settled", kSettleSeconds, [] {
            Say(fmt::format("memory {:.1f}", ResidentMegabytes()));
            engine::Application::Quit();
        });
    });
    app.Runtime().Run();
}

/// Plays with the system's own pointer, at what a finger could reach.
class Pointer {
public:
    explicit Pointer(engine::Runtime& runtime) : runtime_(runtime), tester_(runtime), state_(runtime, tester_) {}

    std::vector<ControlOnScreen> Controls() { return state_.Controls(); }

    // The order of the ids is their priority: the first id that matches a control wins, wherever
    // that control stands in the list. True means that a tap was sent, not that it has had its
    // effect.
    bool TapAny(std::span<const std::string_view> ids) {
        const std::vector<ControlOnScreen> controls = Controls();
        for (const std::string_view id : ids)
            for (const ControlOnScreen& control : controls)
                if (Guide::Matches(id, control.id)) {
                    TapAt(control.point);
                    return true;
                }
        return false;
    }

    // All four conditions are needed: the node can be active while a popup covers it, while the
    // app is busy, or before any control of the page can be reached.
    bool IsHomeAlone() {
        const auto isOfHome = [](const ControlOnScreen& control) { return control.id.starts_with("HomePage/"); };
        return engine::Flow::ActiveNode() == "HomePage" && engine::Popup::Open().empty() && !AppState::IsBusy() &&
               std::ranges::any_of(Controls(), isOfHome);
    }

private:
    void TapAt(engine::Vec2 point) {
        // Controls are placed within the window, but the system's pointer moves over the whole
        // screen, so the point is translated first.
        const QPoint where = runtime_.Window().mapToGlobal(QPointF(point.x, point.y).toPoint());
        // The process is not waited for, so the tap lands after this returns, and callers must let
        // kBetweenTaps pass before they look again. One command holds the move, the press and the
        // release, which keeps them in order with the button down for 0.05 seconds.
        QProcess::startDetached("xdotool", {"mousemove", QString::number(where.x()), QString::number(where.y()),
                                            "mousedown", "1", "sleep", "0.05", "mouseup", "1"});
    }

    engine::Runtime& runtime_;
    Tester tester_;
    AppState state_;
};

constexpr float kBetweenTaps = 0.6F;
/// Seconds of stillness that make a full run, with several launches and a whole match.
constexpr int kFullStill = 20;
// In seconds of the unscaled clock, counted from the start of a walk. Past it the loops give up
// and the child says "lost", so a walk that is stuck still ends.
constexpr double kLongestWalk = 300;

/// Taps on past whatever greets the player until the home page stands alone, which what greets a returning player
/// does a moment after it; then says the memory that the home page holds.
engine::Routine ClearTheWayHome(Pointer& pointer, std::function<bool()> lost) {
    do {
        while (!pointer.IsHomeAlone() && !lost()) {
            pointer.TapAny(Guide::WaysOn());
            co_await engine::UnscaledSeconds(kBetweenTaps);
        }
        // Something may open during this wait, so the page is looked at again afterwards, and the
        // outer loop clears the way once more if it is no longer alone. The memory is therefore
        // read from a page that has settled, unless the time ran out.
        co_await engine::UnscaledSeconds(kSettleSeconds);
    } while (!pointer.IsHomeAlone() && !lost());
    Say(fmt::format("home {:.1f}", ResidentMegabytes()));
}

engine::Routine WalkAndPlay(engine::Runtime& runtime, int stillSeconds) {
    Pointer pointer(runtime);
    const double start = engine::Time::Unscaled();
    const auto lost = [&] { return engine::Time::Unscaled() - start > kLongestWalk; };
    co_await ClearTheWayHome(pointer, lost);

    const long long switches = ContextSwitches();
    const double processor = ProcessorSeconds();
    co_await engine::UnscaledSeconds(static_cast<float>(stillSeconds));
    // Percent of one core, then context switches a second. Over 20 seconds, 0.1 seconds of
    // processor time and 40 switches are said as "still 0.50 2.00".
    Say(fmt::format("still {:.2f} {:.2f}", 100 * (ProcessorSeconds() - processor) / stillSeconds,
                    static_cast<double>(ContextSwitches() - switches) / stillSeconds));

    // From here on the peak is the match's.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::vector<double> drawing;
    std::optional<Clock::time_point> drawStart;
    QQuickWindow& window = runtime.Window();
    const QObject listener;
    // Called directly on the thread that draws, so the start is read at the moment it happens. A
    // queued call would wait for the main thread, which is held during the synchronizing that is
    // to be timed.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &listener, [&] { drawStart = Clock::now(); },
        Qt::DirectConnection);
    // Taking the start out pairs it with a single swap, and a swap without one adds nothing. The
    // time covers the synchronizing, the rendering and the swap, not the app's own step.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] {
        if (drawStart)
            drawing.push_back(SecondsSince(*std::exchange(drawStart, std::nullopt)) * 1000);
    });
    constexpr std::string_view kPlay[] = {"HomePage/play"};
    while (engine::Flow::ActiveNode() != "GameSingle" && !lost()) {
        if (!pointer.TapAny(kPlay))
            pointer.TapAny(Guide::WaysOn());
        co_await engine::UnscaledSeconds(kBetweenTaps);
    }
    // A short run only shows that a match can be played in the window.
    const int cardsToPlay = stillSeconds >= kFullStill ? std::numeric_limits<int>::max() : 2;
    for (int played = 0; engine::Flow::ActiveNode() == "GameSingle" && played < cardsToPlay && !lost();) {
        const auto controls = pointer.Controls();
        const auto playable = std::ranges::find_if(controls, [](const ControlOnScreen& control) {
            return control.id.starts_with("card/") || control.id.starts_with("choice/");
        });
        // A view into the list copied above, which lives until the end of this round, so the id
        // stays valid for the tap.
        const std::string_view id = playable == controls.end() ? "" : std::string_view(playable->id);
        // TapAny looks at the controls afresh, so the card may be gone by now. It is then not
        // counted as played, and the round goes to whatever else leads on.
        if (!id.empty() && pointer.TapAny({&id, 1}))
            ++played;
        else
            pointer.TapAny(Guide::WaysOn());
        co_await engine::UnscaledSeconds(kBetweenTaps);
    }
    // The highest resident size since the peak was reset before the match, so what the launch
    // needed does not show in it.
    Say(fmt::format("peak {:.1f}", StatusMegabytes("VmHWM")));
    if (!drawing.empty())
        Say(fmt::format("drawing {:.1f} {:.1f}", Percentile(drawing, 0.5), Percentile(drawing, 0.99)));
    // The last word decides the run: the parent accepts the figures only if it finds "done".
    Say(lost() ? "lost" : "done");
    engine::Application::Quit();
}

/// Runs in a child, for a returning player: goes to the home page, stands still there, then plays a match.
void PlayInWindow(const fs::path& folder, int stillSeconds) {
    App app(Options(folder, false));
    engine::Owner player;
    player.StartRoutine(WalkAndPlay(app.Runtime(), stillSeconds));
    app.Runtime().Run();
}

void Window(const fs::path& folder, int stillSeconds) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        throw std::runtime_error("the window's figures need a display");
    // A watch of 20 seconds or more makes a full run, with the median of five launches. A shorter
    // one launches once and later plays two cards.
    const int launches = stillSeconds >= kFullStill ? 5 : 1;
    std::vector<double> firstFrames;
    double splash = 0;
    for (int launch = 0; launch < launches; ++launch) {
        // Each launch gets a folder of its own, so none finds what an earlier one stored and all
        // are first starts.
        const fs::path fresh = folder / fmt::format("fresh{}", launch);
        const auto start = Clock::now();
        ChildProcess child("bench_app", {"window-start", fresh.string()});
        if (child.ReadLine() != "drawn")
            throw std::runtime_error("the splash screen was not drawn");
        firstFrames.push_back(SecondsSince(start));
        // The second line reads like "memory 85.3", and dropping its first seven characters leaves
        // the number. The value of the last launch is the one reported.
        splash = engine::Text::ToDouble(child.ReadLine().value_or("").substr(7)).value_or(0);
        child.Finish();
    }
    Report("In a window: launch to the first drawn frame", Percentile(firstFrames, 0.5), "s", "0.3");
    Report("In a window: memory on the splash screen, settled", splash, "MB", "-");

    const fs::path returning = folder / "returning";
    BecomeReturningPlayer(returning);
    ChildProcess child("bench_app", {"window-play", returning.string(), std::to_string(stillSeconds)});
    std::map<std::string, std::vector<double>> said;
    // Reads until the child's output ends. Words that are not numbers are left out, so "still 0.42
    // 1.90" is stored under "still" as 0.42 and 1.90, and "done" as an empty list whose presence
    // is what counts.
    while (const auto line = child.ReadLine()) {
        std::vector<double> values;
        const std::string name = line->substr(0, line->find(' '));
        for (const std::string& word : engine::Text::Split(*line, ' '))
            if (const auto value = engine::Text::ToDouble(word))
                values.push_back(*value);
        said[name] = values;
    }
    child.Finish();
    if (!said.contains("done"))
        throw std::runtime_error("the match in a window was not played to its end");
    Report("In a window: memory on the home page, settled", said.at("home").at(0), "MB", "100");
    Report(fmt::format("In a window: a still home page, processor over {} s", stillSeconds), said.at("still").at(0),
           "%", "0.0");
    Report("In a window: a still home page, wake-ups a second", said.at("still").at(1), "", "2");
    Report(stillSeconds >= kFullStill ? "In a window: peak memory over a match"
                                      : "In a window: peak memory, two cards in",
           said.at("peak").at(0), "MB", "130");
    // The child leaves this line out when it timed no frame, so it is looked for first. The others
    // are said on the way to "done" and can be read directly.
    if (said.contains("drawing"))
        Report(fmt::format("In a window: 99th-percentile drawing of a frame (median {:.1f})", said.at("drawing").at(0)),
               said.at("drawing").at(1), "ms", "8");
}

// Screens that look still, in a real window of a given size.

/// Long enough for what a screen does as it opens, and for its endless effects to come to rest.
constexpr float kStillSettleSeconds = 6;
constexpr float kStillSeconds = 10;

/// Says the processor and the wake-ups a second of a screen left still.
engine::Routine WatchStill(std::string name) {
    // The name is taken by value, so the routine holds its own copy across the waits.
    co_await engine::UnscaledSeconds(kStillSettleSeconds);
    const long long switches = ContextSwitches();
    const double processor = ProcessorSeconds();
    co_await engine::UnscaledSeconds(kStillSeconds);
    Say(fmt::format("still-{} {:.2f} {:.2f}", name, 100 * (ProcessorSeconds() - processor) / kStillSeconds,
                    static_cast<double>(ContextSwitches() - switches) / kStillSeconds));
}

bool HasPlayableCard(Pointer& pointer) {
    return std::ranges::any_of(pointer.Controls(), [](const ControlOnScreen& control) {
        return control.id.starts_with("card/") || control.id.starts_with("choice/");
    });
}

engine::Routine WalkStillScreens(engine::Runtime& runtime) {
    Pointer pointer(runtime);
    const double start = engine::Time::Unscaled();
    const auto lost = [&] { return engine::Time::Unscaled() - start > kLongestWalk; };
    co_await ClearTheWayHome(pointer, lost);
    co_await WatchStill("home");

    // Sent straight to the flow instead of tapped, so reaching a screen does not depend on a
    // button being in view.
    engine::Flow::Send("UI", "Shop");
    co_await WatchStill("shop");
    // The light wheel's lamps twinkle while nobody pulls its lever.
    engine::Flow::Send("UI", "PushToWin");
    co_await WatchStill("light-wheel");
    engine::Flow::Send("UI", "HomePage");
    co_await engine::UnscaledSeconds(kSettleSeconds);

    // From the press on Play to the first card that the player may throw.
    LongestWork work;
    constexpr std::string_view kPlay[] = {"HomePage/play"};
    work.Take();
    while (!HasPlayableCard(pointer) && !lost()) {
        if (engine::Flow::ActiveNode() != "GameSingle" && !pointer.TapAny(kPlay))
            pointer.TapAny(Guide::WaysOn());
        // Once in the game it looks ten times a second, so little besides the deal enters the
        // measurement. Before that it leaves the longer pause that a tap needs to take effect.
        co_await engine::UnscaledSeconds(engine::Flow::ActiveNode() == "GameSingle" ? 0.1F : kBetweenTaps);
    }
    // Taken before the still watch begins, so that the watch adds nothing to the deal's figure.
    const LongestWork::Stretch deal = work.Take();
    // The parent reads these by position: the processor time is the figure itself, and the clock
    // and all threads' time go into its label.
    Say(fmt::format("work-deal {:.1f} {:.1f} {:.1f}", deal.processorMilliseconds, deal.milliseconds,
                    deal.allThreadsMilliseconds));
    co_await WatchStill("waiting");

    // The rest of the match; what counts is the work from the last throw to the result.
    while (engine::Flow::ActiveNode() == "GameSingle" && !lost()) {
        const auto controls = pointer.Controls();
        const auto playable = std::ranges::find_if(controls, [](const ControlOnScreen& control) {
            return control.id.starts_with("card/") || control.id.starts_with("choice/");
        });
        const std::string_view id = playable == controls.end() ? "" : std::string_view(playable->id);
        // Each card sent throws away the work measured so far. After the last card nothing resets
        // it, so what remains runs from that throw to the result.
        if (!id.empty() && pointer.TapAny({&id, 1}))
            work.Take();
        else
            pointer.TapAny(Guide::WaysOn());
        co_await engine::UnscaledSeconds(kBetweenTaps);
    }
    // Gives the result's screen a second to open, so its first frames are part of the measurement.
    co_await engine::UnscaledSeconds(1);
    const LongestWork::Stretch toResult = work.Take();
    Say(fmt::format("work-result {:.1f} {:.1f} {:.1f}", toResult.processorMilliseconds, toResult.milliseconds,
                    toResult.allThreadsMilliseconds));

    // The result that the match gave, then the other one.
    auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    for (int showing = 0; showing < 2 && !lost(); ++showing) {
        if (showing > 0) {
            // The scores are exchanged in the view model itself before the result is shown again.
            // After a match of 70 to 50 the first showing is watched as "win" and the second, now
            // 50 to 70, as "loss". A tie stays a tie both times.
            std::swap(result.ScorePlayer, result.ScoreFoe);
            engine::Flow::Send("UI", "HomePage");
            co_await engine::UnscaledSeconds(kSettleSeconds);
            engine::Flow::Send("Test", "WinLose");
        }
        co_await WatchStill(result.ScorePlayer > result.ScoreFoe   ? "win"
                            : result.ScorePlayer < result.ScoreFoe ? "loss"
                                                                   : "tie");
    }
    Say(lost() ? "lost" : "done");
    engine::Application::Quit();
}

/// Runs in a child, for a returning player, in a window of the size given as WIDTHxHEIGHT.
void StillInWindow(const fs::path& folder, const std::string& size) {
    App app(Options(folder, false));
    // "1280x800" has its cross at index 4, which leaves "1280" and "800". A part that is not a
    // number falls back to 450 or 900.
    const auto cross = size.find('x');
    app.Runtime().Window().resize(engine::Text::ToInt(size.substr(0, cross)).value_or(450),
                                  engine::Text::ToInt(size.substr(cross + 1)).value_or(900));
    engine::Owner player;
    player.StartRoutine(WalkStillScreens(app.Runtime()));
    app.Runtime().Run();
}

void Still(const fs::path& folder, int) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        throw std::runtime_error("the still screens need a display");
    for (const char* size : {"450x900", "1280x800", "1920x1080"}) {
        // A folder for each size, so the match played at one size does not change what greets the
        // player at the next.
        const fs::path returning = folder / size;
        BecomeReturningPlayer(returning);
        ChildProcess child("bench_app", {"window-still", returning.string(), size});
        std::map<std::string, std::vector<double>> said;
        while (const auto line = child.ReadLine()) {
            std::vector<double> values;
            for (const std::string& word : engine::Text::Split(*line, ' '))
                if (const auto value = engine::Text::ToDouble(word))
                    values.push_back(*value);
            said[line->substr(0, line->find(' '))] = values;
        }
        child.Finish();
        if (!said.contains("done"))
            throw std::runtime_error(fmt::format("the still screens at {} were not all reached", size));
        Report(fmt::format("At {}: memory on the home page, settled", size), said.at("home").at(0), "MB", "-");
        // Looked up with find because a tied match yields neither "still-win" nor "still-loss".
        // Those rows are then left out.
        for (const char* screen : {"home", "shop", "light-wheel", "waiting", "win", "loss"})
            if (const auto found = said.find(fmt::format("still-{}", screen)); found != said.end())
                Report(fmt::format("At {}: still {}, processor ({:.0f} wake-ups a second)", size, screen,
                                   found->second.at(1)),
                       found->second.at(0), "%", "1");
        for (const auto& [key, what] : {std::pair{"work-deal", "Play to the first card"},
                                        std::pair{"work-result", "the last throw to the result"}})
            Report(fmt::format("At {}: longest work, {} ({:.0f} ms on the clock, {:.0f} ms of all threads' processor)",
                               size, what, said.at(key).at(1), said.at(key).at(2)),
                   said.at(key).at(0), "ms", "33");
    }
}

void Memory(const fs::path& folder, int randomActions) {
    Run run(folder);
    run.PlayMatch();
    run.Do(fmt::format("monkey {}", randomActions));
    for (engine::View* view : engine::View::All()) {
        // Each view is shown without its callbacks and drawn before it is hidden, so that whatever
        // its drawing needs has been loaded once.
        view->InstantShow(engine::View::Callbacks::Skip);
        run.Draw();
        view->InstantHide(engine::View::Callbacks::Skip);
    }
    // What the frame loop does once the app has rested for a few seconds, which a run on the virtual clock never does.
    engine::DrawnItem::ForgetKeptDrawings();
    engine::Picture::ForgetUndrawn();
    // Hands the heap's free pages back to the system. Memory that was freed but kept by the
    // allocator would otherwise still count as resident.
    malloc_trim(0);
    Report("Memory after visiting every view, at rest", ResidentMegabytes(), "MB", "130");
}

void Matches(const fs::path& folder, int count) {
    Run run(folder);
    const auto play = [&](int matches) {
        for (int match = 0; match < matches; ++match) {
            run.PlayMatch();
            run.Draw();
            run.Do("go home");
            run.Draw();
        }
    };
    // The first matches fill the caches.
    play(count / 10);
    // Read after the warm-up, so the growth reported leaves the filling of the caches out. The
    // warm-up is a tenth of the count, rounded down: 50 matches have 5, and fewer than 10 have
    // none.
    const double megabytes = ResidentMegabytes();
    const double virtualStart = engine::Time::Unscaled();
    const auto start = Clock::now();
    play(count);
    // Virtual seconds played for each real one, the drawing and the way home included: 600 virtual
    // seconds in 3 real ones give 200.
    Report("Matches through the driver, times real time",
           (engine::Time::Unscaled() - virtualStart) / SecondsSince(start), "x", "200");
    Report(fmt::format("Growth over {} matches", count), ResidentMegabytes() - megabytes, "MB", "5");
}

} // namespace

int main(int count, char** arguments) {
    const std::map<std::string, void (*)(const fs::path&, int)> figures{
        {"launch", Launch},   {"frames", Frames}, {"idle", Idle},  {"memory", Memory},
        {"matches", Matches}, {"window", Window}, {"still", Still}};
    const std::map<std::string, void (*)(const fs::path&)> children{
        {"first-frame", DrawFirstFrame}, {"home-page", DrawHomePage}, {"first-run", [](const fs::path& folder) {
                                                                           Run{folder};
                                                                       }}};
    const std::map<std::string, void (*)(const fs::path&, int)> windowChildren{{"window-start", StartInWindow},
                                                                               {"window-play", PlayInWindow}};
    const std::map<std::string, void (*)(const fs::path&, const std::string&)> sizedChildren{
        {"window-still", StillInWindow}};

    // With fewer than two arguments the name stays empty, matches no table and ends in the usage
    // text.
    const std::string name = count >= 3 ? arguments[1] : "";
    const int number = count >= 4 ? engine::Text::ToInt(arguments[3]).value_or(0) : 0;
    // Qt reads these when the application is created, so they are set before any App exists. Child
    // processes inherit them. The window figures leave them alone, and the first-run child that
    // they start sets them for itself.
    if (name != "window" && name != "still" && !windowChildren.contains(name) && !sizedChildren.contains(name)) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
    }
    if (sizedChildren.contains(name) && count >= 4) {
        sizedChildren.at(name)(arguments[2], arguments[3]);
    } else if (windowChildren.contains(name)) {
        windowChildren.at(name)(arguments[2], number);
    } else if (children.contains(name)) {
        children.at(name)(arguments[2]);
    } else if (figures.contains(name)) {
        // The unnamed folder lives until the whole call has returned, so the figure and the
        // children that it starts can work in it throughout. A count that is not a number becomes
        // 1.
        figures.at(name)(TemporaryFolder().Path(), engine::Text::ToInt(arguments[2]).value_or(1));
    } else {
        std::fputs("usage: bench_app launch|frames|idle|memory|matches|window|still HOW_MANY\n", stderr);
        return 2;
    }
}
