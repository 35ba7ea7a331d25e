#include "support/driver/Guide.h"

#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Time.h"
#include "engine/system/Screen.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "support/driver/CommandError.h"

#include <algorithm>

namespace {

constexpr double kLongestWalk = 300;
constexpr double kBetweenMoves = 0.25;
/// The home page brings up prizes and messages a moment after it has been entered.
constexpr double kHomeSettles = 2.5;
/// A drag of this many canvas units turns the carousel by one table on every shape of screen.
constexpr float kOneTable = 150;

/// What leads on past whatever is in the way, the most urgent first. A view that needs another tap adds its control
/// here.
constexpr std::string_view kWaysOn[] = {
    // Declines a question; in a match, it confirms the leaving.
    "PopupRequester/cancel",

    // The first run
    "TermsOfService/accept",
    "Onboarding/next",
    "Onboarding/card1",
    "Profile Initialisation/keep",
    "Profile Initialisation/done",

    // Prizes and results
    "*/spin",
    "*/collect",
    "*/continue",
    "EndMatch/nextHand",
    "EndMatch/tiebreak",

    // Adverts, notices and other sheets
    "ConsentNotice/agree",
    "PurchaseSheet/cancel",
    "Advert/skip",

    // A changed choice has to be saved before its view can be left.
    "Cards/confirm",
    "GameStyle/confirm",
    "ChoosePhoto/confirm",
    "Frame/confirm",

    // Anything else
    "*/dismissMenu",
    "*/close",
    "*/closeChat",
};

/// What leaves the view that stands in the way, when nothing above led on.
constexpr std::string_view kWaysOut[] = {"TopBar/back", "*/confirm"};

bool IsAt(std::string_view node) {
    return engine::Flow::ActiveNode() == node;
}

std::ptrdiff_t PlaceOfTable(const std::string& code) {
    const TableList& tables = ConfigTables::dictTables;
    return std::ranges::find_if(tables, [&](const auto& table) { return table->shortCode == code; }) - tables.begin();
}

} // namespace

void Guide::GoHome() {
    double disturbed = engine::Time::Unscaled();
    Walk([&] { return engine::Time::Unscaled() - disturbed > kHomeSettles && IsHomeAlone(); },
         [&] {
             if (IsHomeAlone())
                 return;
             ClearTheWay();
             disturbed = engine::Time::Unscaled();
         });
}

void Guide::GoMatch(const std::string& table) {
    if (!IsAt("HomePage"))
        throw CommandError("this is not the home page");
    if (!ConfigTables::GetTableData(table))
        throw CommandError("there is no such table");
    Walk([] { return IsAt("GameSingle"); },
         [&] {
             if (!IsHomeAlone())
                 ClearTheWay();
             else if (Shared::CGlobals::TYPE_TABLE_SINGLE != table)
                 TurnCarouselTowards(table);
             else
                 Tap("HomePage/play");
         });
}

void Guide::GoSearch() {
    if (!IsAt("HomePage"))
        throw CommandError("this is not the home page");
    bool searching = false;
    Walk([&] { return searching; },
         [&] {
             searching = Tap("Multiplayer/search");
             if (!searching && !IsAt("Multiplayer") && !Tap("HomePage/online"))
                 ClearTheWay();
         });
}

void Guide::GoNext() {
    if (!IsAt("EndMatch"))
        throw CommandError("this is not the end-of-hand summary");
    static constexpr std::string_view kButtons[] = {"EndMatch/continue", "EndMatch/nextHand", "EndMatch/tiebreak"};
    bool tapped = false;
    // Online, the summary stays until the opponent has gone on too.
    Walk([&] { return tapped || !IsAt("EndMatch"); },
         [&] { tapped = !Tap("PopupRequester/cancel") && TapAny(kButtons); });
}

void Guide::Walk(const std::function<bool()>& arrived, const engine::Action& move) {
    const double start = engine::Time::Unscaled();
    while (!arrived()) {
        if (engine::Time::Unscaled() - start > kLongestWalk)
            throw CommandError("found no way on from \"" + engine::Flow::ActiveNode() + "\"");
        move();
        tester_.Run(kBetweenMoves);
    }
}

bool Guide::TapAny(std::span<const std::string_view> ids) {
    const auto controls = state_.Controls();
    for (const std::string_view pattern : ids) {
        const auto found = std::ranges::find_if(controls, [&](const auto& it) { return Matches(pattern, it.id); });
        if (found != controls.end()) {
            tester_.TapAt(found->point);
            return true;
        }
    }
    return false;
}

bool Guide::Matches(std::string_view pattern, std::string_view id) {
    return pattern.starts_with('*') ? id.ends_with(pattern.substr(1)) : id == pattern;
}

std::span<const std::string_view> Guide::WaysOn() {
    return kWaysOn;
}

bool Guide::IsHomeAlone() {
    const auto isOfHome = [](const ControlOnScreen& control) { return control.id.starts_with("HomePage/"); };
    return IsAt("HomePage") && engine::Popup::Open().empty() && !AppState::IsBusy() &&
           std::ranges::any_of(state_.Controls(), isOfHome);
}

void Guide::ClearTheWay() {
    // A view that is only just arriving does not show its own buttons yet.
    const auto isArriving = [](const engine::View* view) { return view->GetState() == engine::View::State::Showing; };
    if (std::ranges::any_of(engine::View::All(), isArriving))
        return;
    if (!TapAny(kWaysOn) && !TapAny(kWaysOut) && !engine::Popup::Open().empty())
        tester_.Back();
}

void Guide::TurnCarouselTowards(const std::string& table) {
    const engine::Vec2 canvas = engine::Screen::CanvasSize();
    const engine::Rect path = CanvasToWindow({(canvas.x - kOneTable) / 2, canvas.y * 0.4F, kOneTable, 0});
    const engine::Vec2 left{path.x, path.y};
    const engine::Vec2 right{path.x + path.width, path.y};
    const bool forwards = PlaceOfTable(table) > PlaceOfTable(Shared::CGlobals::TYPE_TABLE_SINGLE);
    tester_.Drag(forwards ? right : left, forwards ? left : right);
    tester_.Run(1);
}
