/*
 * Plays the app at random by making up command lines and passing them to `execute_`, which it was
 * given by its owner. `Play` repeats `Act`, which picks a tap, a wait or some mischief, and sends
 * it through `Do`. `Do` records the command, executes it and then calls `Check`, so a failure
 * surfaces right after the command that brought it out. The trail of recent steps goes into the
 * error, while the views seen and the texts cut off are gathered for `Report`.
 */
#include "support/driver/Monkey.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/system/Screen.h"
#include "engine/views/View.h"
#include "support/driver/CommandError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr std::size_t kTrailLength = 30;
constexpr long kActionsBetweenHomecomings = 400;
constexpr long kActionsBetweenReadings = 10;
constexpr std::size_t kCardsInDeck = 40;
constexpr int kOutageActions = 12;
constexpr int kPatientActions = 70;
constexpr int kTapsRemembered = 8;

bool IsMove(const ControlOnScreen& control) {
    return control.id.starts_with("card/") || control.id.starts_with("choice/");
}

// Equal names lie side by side in the sorted multiset, which is what lets `adjacent_find` detect
// them. The count alone is not enough: with one card missing and another held twice there are
// still 40.
bool HoldsEachCardOnce(const TableDescription& table) {
    std::multiset<std::string> cards;
    for (const CardNames* place : {&table.deck, &table.desk, &table.hand, &table.foeHand, &table.pile, &table.foePile})
        cards.insert(place->begin(), place->end());
    return cards.size() == kCardsInDeck && std::adjacent_find(cards.begin(), cards.end()) == cards.end();
}

} // namespace

// One draw from the engine's generator seeds the monkey's own, so its choices follow from the
// engine's seed.
Monkey::Monkey(AppState& state, Tester& tester, Execute execute)
    : state_(state), tester_(tester), execute_(std::move(execute)),
      random_(static_cast<unsigned>(engine::Random::Range(0, 1 << 30))) {}

// Actions count from 1. A play of 1000 goes home after actions 400, 800 and 1000; a play of 0 does
// nothing.
void Monkey::Play(long actions) {
    for (long action = 1; action <= actions; ++action) {
        try {
            Act();
            if (action % kActionsBetweenHomecomings == 0 || action == actions)
                GoHome();
        } catch (const CommandError& error) {
            // The error is thrown anew with the action's number and the trail, which ends with the
            // command that failed.
            throw CommandError(
                fmt::format("action {}: {}; after: {}", action, error.what(), engine::Text::Join(trail_, " | ")));
        }
        if (action % kActionsBetweenReadings == 0)
            NoteWhatShows();
    }
}

void Monkey::Act() {
    // An outage begun with 12 is counted down by the following actions: eleven of them play on
    // without the network, and the twelfth brings it back. Another outage in the meantime starts
    // the count again.
    if (outage_ > 0 && --outage_ == 0)
        return Do("network up");

    const auto progress = state_.CurrentProgress();
    const bool atTable = progress.node == "GameSingle" && progress.popups.empty();
    if (atTable && patience_ == 0 && Chance(0.3))
        patience_ = kPatientActions;
    const bool patient = atTable && patience_ > 0;
    // Patience is spent only on actions at the table, so a popup suspends the count and does not
    // use it up.
    patience_ -= patient ? 1 : 0;
    if (!patient && Chance(0.2))
        return Do(Mischief());

    auto controls = state_.Controls();
    // A patient player touches nothing but cards and choices. When none is on offer, the list is
    // empty and the action becomes a wait.
    if (patient)
        std::erase_if(controls, [](const ControlOnScreen& control) { return !IsMove(control); });
    if (controls.empty())
        return Do("wait 2");
    Do(TapOnControl(controls));
    // Some taps come before the last one has had any time to act.
    if (Chance(0.7))
        Do("run " + OneOf({"0.05", "0.1", "0.25", "0.25", "0.6"}));
}

// The weight falls from 1 for a control not yet tapped to 1/2 after one tap and 1/8 after seven;
// the eighth tap brings it back to 1, so nothing is neglected for good. `HomePage/play` keeps the
// full weight. The list must not be empty, which `Act` sees to.
std::string Monkey::TapOnControl(const std::vector<ControlOnScreen>& controls) {
    std::vector<double> weights;
    for (const ControlOnScreen& control : controls)
        weights.push_back(control.id == "HomePage/play" ? 1 : 1.0 / (1 + taps_[control.id] % kTapsRemembered));
    const ControlOnScreen& chosen =
        controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    ++taps_[chosen.id];
    // The command holds only coordinates, so the id is put in the trail to tell what was tapped.
    trail_.push_back("(" + chosen.id + ")");
    return fmt::format("tap {} {}", chosen.point.x, chosen.point.y);
}

std::string Monkey::Mischief() {
    // The weights add up to 100 and so read as percentages: 25 for the back key, 2 for an outage.
    switch (std::discrete_distribution<int>({25, 20, 20, 12, 15, 2, 3, 1, 2})(random_)) {
    case 0: return "back";
    case 1: return "tap " + Point();
    case 2: return "drag " + Point() + " " + Point();
    case 3:
        return "type " +
               OneOf({"Anna", "ciao\\n", "<b>x</b>&lt;", "a@b.it", "\\b\\b\\b", "Nicolò ♥ [%name] {0}", "' OR 1=1 --"});
    case 4: return "run " + OneOf({"1", "1", "2", "5"});
    case 5: outage_ = kOutageActions; return "network " + OneOf({"down", "silent"});
    case 6: return "spoil +1 " + OneOf({"fail", "unanswered", "lost", "alllost"});
    case 7: return "shot " + engine::Files::InData("monkey.png").string();
    // This case takes two commands. The first is done here, and the caller does the one returned.
    default: Do("window minimised"); return "window restored";
    }
}

void Monkey::GoHome() {
    // Clears the countdown as well, since the network is brought up at once.
    outage_ = 0;
    Do("network up");
    Do("go home");
}

void Monkey::Do(const std::string& commandLine) {
    // Recorded before it is executed, so that a command that throws is in the trail too.
    trail_.push_back(commandLine);
    if (trail_.size() > kTrailLength)
        trail_.erase(trail_.begin(), trail_.end() - kTrailLength);
    execute_(commandLine);
    Check();
}

void Monkey::Check() {
    if (const auto faults = engine::Console::TakeFaults(); !faults.empty())
        throw CommandError(faults.front());
    // Away from a match there is no table, and the cards are not checked.
    if (const auto table = state_.CurrentProgress().table; table && !HoldsEachCardOnce(*table))
        throw CommandError("the table does not hold each card once");
    for (const engine::View* view : engine::View::All())
        if (view->IsOpen())
            viewsSeen_.insert(view->Name());
}

void Monkey::NoteWhatShows() {
    for (const LabelOnScreen& label : tester_.Labels())
        if (label.cut)
            textsCut_.insert(label.id + ": " + label.text);
}

nlohmann::ordered_json Monkey::Report() const {
    std::vector<std::string> unseen;
    for (const engine::View* view : engine::View::All())
        if (!viewsSeen_.contains(view->Name()))
            unseen.push_back(view->Name());
    return {{"unseen", unseen}, {"cut", textsCut_}};
}

std::string Monkey::Point() {
    const engine::Vec2 canvas = engine::Screen::CanvasSize();
    const engine::Rect window = CanvasToWindow({0, 0, canvas.x, canvas.y});
    std::uniform_real_distribution<float> share(0.01F, 0.99F);
    // `x` is drawn in a statement of its own because the order in which arguments are evaluated is
    // not fixed; this way the same seed gives the same point.
    const float x = window.x + window.width * share(random_);
    return fmt::format("{:.0f} {:.0f}", x, window.y + window.height * share(random_));
}

bool Monkey::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

// A choice listed twice is twice as likely: "0.25" comes up in two of five draws for `run`. The
// list must not be empty, or the upper bound wraps round.
std::string Monkey::OneOf(std::initializer_list<const char*> choices) {
    return choices.begin()[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
}
