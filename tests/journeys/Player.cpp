#include "journeys/Player.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <csignal>
#include <set>

namespace {

constexpr double kLongestMatch = 3600;
constexpr int kMostMatches = 12;
constexpr int kKilled = 128 + SIGKILL;
constexpr int kMostTabs = 30;

const Player::Json* WithId(const Player::Json& entries, std::string_view id) {
    for (const auto& entry : entries)
        if (entry.at("id") == id)
            return &entry;
    return nullptr;
}

TableDescription ReadTable(const Player::Json& table) {
    const auto& trump = table.at("trump");
    return {.trump = trump.is_null() ? std::nullopt : std::optional(trump.get<std::string>()),
            .desk = table.at("desk"),
            .hand = table.at("hand"),
            .foeHand = table.at("foeHand")};
}

} // namespace

Player::Player(std::vector<std::string> options) : options_(std::move(options)) {
    options_.insert(options_.end(), {"--data", Folder().string()});
    Launch(options_);
}

Player::~Player() {
    Quit();
}

void Player::Quit() {
    const int exitCode = process_->Finish();
    EXPECT_TRUE(exitCode == 0 || exitCode == kKilled) << "The driver ended with " << exitCode;
}

void Player::Launch(std::vector<std::string> options) {
    process_.emplace("fenwaldo-driver", options);
    Do("state");
}

void Player::Relaunch(const std::vector<std::string>& options) {
    Quit();
    std::vector<std::string> all = options_;
    all.insert(all.end(), options.begin(), options.end());
    Launch(all);
}

const Player::Json& Player::Try(const std::string& command) {
    process_->WriteLine(command);
    const auto answer = process_->ReadLine();
    if (!answer)
        GiveUp("The driver died in \"" + command + "\"");
    state_ = Json::parse(*answer);
    EXPECT_TRUE(state_.at("errors").empty()) << "After \"" << command << "\": " << state_.at("errors");
    return state_;
}

const Player::Json& Player::Do(const std::string& command) {
    if (!Try(command).at("ok"))
        GiveUp("\"" + command + "\" failed");
    return state_;
}

void Player::GiveUp(const std::string& why) const {
    throw std::runtime_error(why + "\n" + state_.dump());
}

TableDescription Player::Table() const {
    return ReadTable(state_.at("table"));
}

bool Player::CanTap(std::string_view id) const {
    return WithId(state_.at("controls"), id) != nullptr;
}

std::string Player::TextOf(std::string_view id) const {
    for (const char* kind : {"labels", "controls"})
        if (const Json* entry = WithId(state_.at(kind), id))
            return entry->at("text");
    return "";
}

bool Player::Shows(std::string_view text) const {
    const Json& labels = state_.at("labels");
    return std::any_of(labels.begin(), labels.end(), [&](const Json& label) {
        return label.at("text").get<std::string>().find(text) != std::string::npos;
    });
}

void Player::Await(const std::string& what, const std::function<bool()>& condition, double limitSeconds) {
    const double limit = state_.at("time").get<double>() + limitSeconds;
    while (!condition()) {
        if (state_.at("time") > limit)
            GiveUp("Waited in vain for " + what);
        Do("run 0.25");
    }
}

void Player::AwaitNode(const std::string& node) {
    Await(node, [&] { return Node() == node; });
}

void Player::AwaitPastTheFirstRun(const std::string& id) {
    Await(id, [&] {
        if (!HasPopup())
            for (const char* step : {"TermsOfService/accept", "Onboarding/next", "Onboarding/card1", "Cards/confirm",
                                     "DailyPrize/collect"})
                Try(std::string("tap ") + step);
        return CanTap(id);
    });
}

void Player::Tap(const std::string& id) {
    Await(id, [&] { return CanTap(id); });
    Do("tap " + id);
}

void Player::RelaunchWithPreferences(const Json& changes) {
    Kill();
    const auto file = Folder() / "preferences.json";
    Json preferences = Json::parse(std::ifstream(file));
    preferences.update(changes);
    std::ofstream(file) << preferences;
    Relaunch();
}

void Player::Tap(std::initializer_list<std::string> ids) {
    for (const std::string& id : ids)
        Tap(id);
}

std::string Player::TextUnderTheKeyOf(const std::string& id) {
    for (int press = 0; press < kMostTabs && state_.at("focus") != id; ++press)
        Do("key Tab");
    if (state_.at("focus") != id)
        GiveUp("Tab never reaches " + id);
    Do("run 0.5");
    const Json& labels = state_.at("labels");
    if (std::ranges::none_of(
            labels, [](const Json& label) { return label.at("id").get<std::string>().ends_with("/shortcut"); }))
        GiveUp("No key shows on " + id);
    const Json& inTheWay = state_.at("capsInTheWay");
    return inTheWay.empty() ? "" : inTheWay.at(0).get<std::string>();
}

std::vector<std::string> Player::KeyCapsInTheWay() {
    std::set<std::string> found;
    Json first;
    for (int press = 0; press < kMostTabs; ++press) {
        Do("key Tab");
        // The cap waits for the ring to settle, and fades in.
        Do("run 0.5");
        const Json& focus = state_.at("focus");
        if (!focus.is_null() && focus == first)
            break;
        if (first.is_null())
            first = focus;
        for (const Json& cap : state_.at("capsInTheWay"))
            found.insert(cap.get<std::string>());
    }
    return {found.begin(), found.end()};
}

void Player::Fill(const std::string& id, const std::string& text) {
    Await(id, [&] { return CanTap(id); });
    // A drag from end to end selects what is there.
    for (const Json& control : Json(state_.at("controls")))
        if (const std::vector<int> rect = control.at("rect"); control.at("id") == id)
            Do(fmt::format("drag {1} {0} {2} {0}", rect[1] + 24, rect[0] + rect[2] - 16, rect[0] + 1));
    Do("type " + text);
}

bool Player::PlayTurn(Aim aim) {
    const Json& table = state_.at("table");
    const bool myTurn = !table.is_null() && table.at("myTurn");
    const std::string control =
        myTurn && !CanTap("choice/0") ? "card/" + ChooseCard(ReadTable(table), aim) : "choice/0";
    if (!CanTap(control))
        return false;
    Do("tap " + control);
    return true;
}

bool Player::PlayMatch(Aim aim) {
    const double limit = state_.at("time").get<double>() + kLongestMatch;
    while (Node() != "WinLose") {
        if (state_.at("time") > limit)
            GiveUp("The match does not end");
        if (CanTap("PopupRequester/cancel"))
            Do("tap PopupRequester/cancel");
        else if (CanTap("PopupSingleButton/confirm"))
            Do("tap PopupSingleButton/confirm");
        else if (Node() == "EndMatch" && !HasPopup())
            Do("go next");
        else if (!PlayTurn(aim))
            Do("wait 2");
    }
    return state_.at("score").at("me") > state_.at("score").at("foe");
}

void Player::PlayUntil(Aim aim, const std::string& table) {
    for (int match = 0; match < kMostMatches; ++match) {
        Do("go home");
        Do("go match " + table);
        if (PlayMatch(aim) == (aim == Aim::Win))
            return;
    }
    GiveUp("No match ended as wished");
}

Player::Wallet Player::Ledger(const std::filesystem::path& serverFolder) const {
    const SQLite::Database database(((serverFolder.empty() ? Folder() : serverFolder) / "server.db").string());
    SQLite::Statement sums(database, "SELECT TOTAL(coins), TOTAL(gems) FROM ledger WHERE player = ?");
    sums.bind(1, Id());
    sums.executeStep();
    return {sums.getColumn(0).getInt(), sums.getColumn(1).getInt()};
}

std::vector<std::string> Player::LedgerReasons() const {
    // The backend opens its database once the splash screen has been drawn: until then nothing is written.
    std::vector<std::string> reasons;
    if (!std::filesystem::exists(Folder() / "server.db"))
        return reasons;
    const SQLite::Database database((Folder() / "server.db").string());
    for (SQLite::Statement rows(database, "SELECT reason FROM ledger ORDER BY id"); rows.executeStep();)
        reasons.push_back(rows.getColumn(0));
    return reasons;
}
