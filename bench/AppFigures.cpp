// Measures the whole app at 450x900 on the software renderer. Each figure wants a process of its own, so the program
// takes the name of one; scripts/bench runs them all.

#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "engine/views/Flow.h"
#include "engine/views/View.h"
#include "engine/world/WorldWidget.h"
#include "main/App.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"

#include <QQuickWindow>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <fstream>

#include <unistd.h>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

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

    const Json& Do(const std::string& command) {
        state_ = Json::parse(driver_.Answer(command));
        if (!state_.at("ok"))
            throw std::runtime_error(command + ": " + state_.at("why").get<std::string>());
        return state_;
    }

    /// False when no card or capture can be chosen now.
    bool Play() {
        for (const Json& control : state_.at("controls"))
            if (const std::string id = control.at("id"); id.starts_with("card/") || id.starts_with("choice/")) {
                Do("tap " + id);
                return true;
            }
        return false;
    }

    void PlayMatch() {
        for (Do("go match"); state_.at("node") == "GameSingle";)
            if (!Play())
                Do("wait 5");
    }

    void Draw() {
        engine::WorldWidget::PlaceAll();
        app_.Runtime().Window().grabWindow();
    }

    /// Adds the milliseconds that each frame of `play` takes to run and to draw.
    void TimeFrames(std::vector<double>& times, const std::function<void(Tester&)>& play) {
        Tester tester(app_.Runtime());
        Draw();
        std::optional<Clock::time_point> frameStart;
        tester.beforeFrame = [&] {
            Draw();
            if (frameStart)
                times.push_back(SecondsSince(*frameStart) * 1000);
            frameStart = Clock::now();
        };
        play(tester);
        Do("state");
    }

private:
    App app_;
    Driver driver_{app_.Runtime()};
    Json state_;
};

/// Runs in a child, and says a line when the splash screen has been drawn.
void DrawFirstFrame(const fs::path& folder) {
    App app(Options(folder, false));
    QObject::connect(&app.Runtime().Window(), &QQuickWindow::frameSwapped, [] {
        if (engine::Flow::ActiveNode().empty())
            return;
        std::puts("drawn");
        std::fflush(stdout);
        engine::Application::Quit();
    });
    app.Runtime().Run();
}

/// Runs in a child. The virtual clock makes the start's fixed waits free, which leaves the work.
void DrawHomePage(const fs::path& folder) {
    App app(Options(folder, true));
    Tester tester(app.Runtime());
    tester.RunUntil([] { return engine::Flow::ActiveNode() == "HomePage"; });
    tester.Run(0.3);
    app.Runtime().Screenshot();
    std::puts("drawn");
    std::fflush(stdout);
}

void BecomeReturningPlayer(const fs::path& folder) {
    ChildProcess("bench_app", {"first-run", folder.string()}).Finish();
}

void Launch(const fs::path& folder, int repeats) {
    BecomeReturningPlayer(folder);
    const auto median = [&](const std::string& what) {
        std::vector<double> times;
        for (int repeat = 0; repeat < repeats; ++repeat) {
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
            for (const float direction : {-1.0F, 1.0F}) {
                tester.Drag({225 - 110 * direction, 360}, {225 + 110 * direction, 360}, 0.6);
                tester.Run(0.6);
            }
        });
        for (run.Do("go match"); run.Do("wait 1").at("table").is_null();) {
        }
        run.TimeFrames(deals, [](Tester& tester) { tester.Run(3); });
        for (int turn = 0; turn < 6; ++turn) {
            while (!run.Play())
                run.Do("wait 1");
            run.TimeFrames(captures, [](Tester& tester) { tester.Run(2.5); });
        }
        run.Do("go home");
    }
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

    int frames = 0;
    const QObject listener;
    QObject::connect(window, &QQuickWindow::frameSwapped, &listener, [&frames] { ++frames; });
    const std::clock_t processorStart = std::clock();
    co_await engine::Seconds(seconds);
    const double processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    Report("A still view: frames drawn", frames, "", "0");
    Report("A still view: processor", 100 * processorSeconds / seconds, "%", "2");
    engine::Application::Quit();
}

void Idle(const fs::path& folder, int seconds) {
    BecomeReturningPlayer(folder);
    App app(Options(folder, false));
    engine::Owner watcher;
    watcher.StartRoutine(WatchStillView(&app.Runtime().Window(), static_cast<float>(seconds)));
    app.Runtime().Run();
}

void Memory(const fs::path& folder, int randomActions) {
    Run run(folder);
    run.PlayMatch();
    run.Do(fmt::format("monkey {}", randomActions));
    for (engine::View* view : engine::View::All()) {
        view->InstantShow(engine::View::Callbacks::Skip);
        run.Draw();
        view->InstantHide(engine::View::Callbacks::Skip);
    }
    Report("Memory after visiting every view", ResidentMegabytes(), "MB", "130");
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
    const double megabytes = ResidentMegabytes();
    const double virtualStart = engine::Time::Unscaled();
    const auto start = Clock::now();
    play(count);
    Report("Matches through the driver, times real time",
           (engine::Time::Unscaled() - virtualStart) / SecondsSince(start), "x", "200");
    Report(fmt::format("Growth over {} matches", count), ResidentMegabytes() - megabytes, "MB", "5");
}

} // namespace

int main(int count, char** arguments) {
    const std::map<std::string, void (*)(const fs::path&, int)> figures{
        {"launch", Launch}, {"frames", Frames}, {"idle", Idle}, {"memory", Memory}, {"matches", Matches}};
    const std::map<std::string, void (*)(const fs::path&)> children{
        {"first-frame", DrawFirstFrame}, {"home-page", DrawHomePage}, {"first-run", [](const fs::path& folder) {
                                                                           Run{folder};
                                                                       }}};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);

    const std::string name = count == 3 ? arguments[1] : "";
    if (children.contains(name)) {
        children.at(name)(arguments[2]);
    } else if (figures.contains(name)) {
        figures.at(name)(TemporaryFolder().Path(), engine::Text::ToInt(arguments[2]).value_or(1));
    } else {
        std::fputs("usage: bench_app launch|frames|idle|memory|matches HOW_MANY\n", stderr);
        return 2;
    }
}
