#pragma once

#include "support/driver/AppState.h"

#include <map>
#include <random>
#include <set>

/// Plays at random through the driver's own commands, and checks after each that the app is sound. It leans towards
/// what it has tried least, and towards playing a match out, so that it gets everywhere.
class Monkey {
public:
    using Execute = std::function<void(const std::string& commandLine)>;

    Monkey(AppState& state, Tester& tester, Execute execute);

    /// Throws a `CommandError` that ends with the last commands, on a fault, on a card in two places or in none, and
    /// when `go home` finds no way.
    void Play(long actions);

    /// The views that have not been open yet, and the texts that were seen cut off.
    nlohmann::ordered_json Report() const;

private:
    void Act();
    void Do(const std::string& commandLine);
    void Check();
    void NoteWhatShows();
    void GoHome();

    std::string TapOnControl(const std::vector<ControlOnScreen>& controls);
    std::string Point();
    std::string Mischief();
    bool Chance(double probability);
    std::string OneOf(std::initializer_list<const char*> choices);

    AppState& state_;
    Tester& tester_;
    Execute execute_;
    std::mt19937 random_;
    std::vector<std::string> trail_;
    std::map<std::string, int> taps_;
    std::set<std::string> viewsSeen_;
    std::set<std::string> textsCut_;
    /// Actions left until the network comes back.
    int outage_ = 0;
    /// Actions left during which a match is played without mischief.
    int patience_ = 0;
};
