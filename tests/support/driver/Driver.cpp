/*
 * Carries out one text command on the running app and answers with a line of JSON that describes
 * the state afterwards. Answer hands the line to Execute, which finds the command's method by its
 * first word; the methods act through the tester and the guide and read through the app's state.
 * Outstanding network traffic is awaited before and after a command and, by the tester's hook,
 * before each frame, so that a slow server costs real time but no frames. A command that fails
 * throws CommandError, which Answer turns into "ok": false with the reason.
 */
#include "support/driver/Driver.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "platform/cloud/CloudClient.h"

#include <nlohmann/json.hpp>

namespace {

// The text must hold exactly `count` numbers. Repeated spaces do not matter: "10  20" gives two,
// while "10 20 30" is refused where two are wanted.
std::vector<float> Numbers(const std::string& text, std::size_t count) {
    constexpr double kLargest = 1e6;
    std::vector<float> numbers;
    for (const auto& word : engine::Text::Split(text, ' ', engine::Text::Empties::Drop)) {
        const auto number = engine::Text::ToDouble(word);
        if (!number || std::abs(*number) > kLargest)
            throw CommandError("\"" + word + "\" is not a number that fits here");
        numbers.push_back(static_cast<float>(*number));
    }
    if (numbers.size() != count)
        throw CommandError("the command takes " + std::to_string(count) + " numbers");
    return numbers;
}

} // namespace

Driver::Driver(engine::Runtime& runtime) : runtime_(runtime), tester_(runtime), state_(runtime, tester_) {
    // The hook captures `this`, so the driver must stay where it was constructed.
    tester_.beforeFrame = [this] {
        // Comes first, so that Follow sees what the answers changed. If it throws, the frame is
        // not stepped and the command ends.
        AwaitNetwork();
        state_.Follow();
    };
}

const std::map<std::string, Driver::Command>& Driver::Commands() {
    static const std::map<std::string, Command> commands{
        // clang-format off
        {"state", &Driver::State},
        {"run", &Driver::Run},
        {"wait", &Driver::Wait},
        {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},
        {"type", &Driver::Type},
        {"back", &Driver::Back},
        {"key", &Driver::Key},
        {"shot", &Driver::Shot},
        {"size", &Driver::Resize},
        {"window", &Driver::Window},
        {"go", &Driver::Go},
        {"network", &Driver::Network},
        {"spoil", &Driver::Spoil},
        {"service", &Driver::Service},
        {"choose", &Driver::Choose},
        {"monkey", &Driver::PlayAtRandom},
        // clang-format on
    };
    return commands;
}

std::string Driver::Answer(const std::string& commandLine) {
    nlohmann::ordered_json answer{{"ok", true}};
    // Whatever another player's finished calls sent here arrives before this command's time begins.
    platform::Cloud().Link().SyncEvents();
    try {
        // The first wait clears what earlier commands left under way; the one after Execute lets
        // this command's own calls finish, so that the description includes their effect.
        AwaitNetwork();
        Execute(commandLine);
        AwaitNetwork();
    } catch (const CommandError& error) {
        // Replaces the answer so far. The state is still added below, so a failed command also
        // shows where the app stands. Other exceptions pass through.
        answer = {{"ok", false}, {"why", error.what()}};
    }
    answer.update(state_.Describe());
    if (monkey_)
        answer["monkey"] = monkey_->Report();
    answer["errors"] = engine::Console::TakeFaults();
    // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Driver::Execute(const std::string& commandLine) {
    // Splits at the first space: "tap 10 20" gives "tap" and "10 20". The rest is passed on
    // unchanged, so `type` keeps its spaces.
    const auto space = commandLine.find(' ');
    const auto command = Commands().find(engine::Text::Trim(commandLine.substr(0, space)));
    if (command == Commands().end())
        throw CommandError("there is no such command");
    (this->*command->second)(space == std::string::npos ? "" : commandLine.substr(space + 1));
}

void Driver::AwaitNetwork() {
    // Longer than any answer takes from a server that works, however busy the machine.
    constexpr auto kPatience = std::chrono::seconds(30);
    const auto since = std::chrono::steady_clock::now();
    // Serves events in real time without stepping a frame.
    while (engine::Http::Pending() > 0 || platform::Cloud().Link().IsWaitingForServer()) {
        // After one timeout, later waits return at once while the traffic is still pending.
        // Otherwise every frame would cost another 30 s, and no command could look at the stuck
        // app.
        if (networkStuck_)
            return;
        if (std::chrono::steady_clock::now() - since > kPatience) {
            networkStuck_ = true;
            throw CommandError(engine::Http::Pending() > 0
                                   ? "a download has not ended in 30 s"
                                   : "the backend has owed an answer, or the event channel its opening, for 30 s");
        }
        runtime_.ServeEvents(std::chrono::milliseconds(5));
    }
    // Nothing is pending any more, so the next wait has its full patience again.
    networkStuck_ = false;
}

void Driver::Run(const std::string& seconds) {
    tester_.Run(Numbers(seconds, 1)[0]);
}

void Driver::Wait(const std::string& seconds) {
    // Taken before any frame, so that a change in the first one counts. Running out of time is no
    // error; the caller sees it from the unchanged state.
    const AppState::Progress before = state_.CurrentProgress();
    tester_.RunUntil([&] { return state_.CurrentProgress() != before; }, Numbers(seconds, 1)[0]);
}

void Driver::Tap(const std::string& target) {
    // Ids go first; what matches none may be a point in window pixels.
    for (const ControlOnScreen& control : state_.Controls())
        if (control.id == target)
            return tester_.TapAt(control.point);
    // "300 420" starts with a number and is read as a point. Anything else was meant as an id, and
    // gets an error that says so.
    if (!engine::Text::ToDouble(target.substr(0, target.find(' '))))
        throw CommandError("no control \"" + target + "\" can be reached");
    const auto point = Numbers(target, 2);
    tester_.TapAt({point[0], point[1]});
}

void Driver::Drag(const std::string& points) {
    const auto numbers = Numbers(points, 4);
    tester_.Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

void Driver::Type(const std::string& text) {
    // A command is a single line, so a return is written as a backslash and an n, and turned into
    // the real character here.
    tester_.Type(engine::Text::Replace(engine::Text::Replace(text, "\\n", "\n"), "\\b", "\b"));
}

void Driver::Back(const std::string&) {
    tester_.Back();
}

void Driver::Key(const std::string& name) {
    if (!tester_.Key(engine::Text::Trim(name)))
        throw CommandError("there is no key \"" + name + "\"");
}

void Driver::Shot(const std::string& file) {
    if (file.empty() || !tester_.Shot(file))
        throw CommandError("cannot write \"" + file + "\"");
}

void Driver::Resize(const std::string& size) {
    // Accepts "800x600" as well as "800 600".
    const auto numbers = Numbers(engine::Text::Replace(size, "x", " "), 2);
    tester_.Resize(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
}

void Driver::Window(const std::string& state) {
    if (state != "minimised" && state != "restored")
        throw CommandError("the window is either minimised or restored");
    runtime_.SetInBackground(state == "minimised");
}

void Driver::Go(const std::string& where) {
    // A bare "match" is the same as "match free"; a word after it is handed to the guide.
    if (where == "home")
        guide_.GoHome();
    else if (where == "match")
        guide_.GoMatch("free");
    else if (where.starts_with("match "))
        guide_.GoMatch(where.substr(where.find(' ') + 1));
    else if (where == "search")
        guide_.GoSearch();
    else if (where == "next")
        guide_.GoNext();
    else
        throw CommandError("the places to go are home, match, search and next");
}

void Driver::PlayAtRandom(const std::string& actions) {
    // Made at first use and kept, so that answers carry its report from then on. It acts through
    // Execute, so its steps skip Answer's waiting and describing.
    if (!monkey_)
        monkey_.emplace(state_, tester_, [this](const std::string& commandLine) { Execute(commandLine); });
    monkey_->Play(std::lround(Numbers(actions, 1)[0]));
}
