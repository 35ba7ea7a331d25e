#pragma once

#include "cardtable/match/TableDescription.h"
#include "support/Tester.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

/// Reads the running app for the driver's answers.
class AppState {
public:
    struct Score {
        int me = 0;
        int foe = 0;
        /// On the result view: "won", "lost" or "drawn" as it shows.
        std::string verdict;
        /// On the result view: the coins that it shows as earned, -1 for none.
        int coins = -1;

        bool operator==(const Score&) const = default;
    };

    /// What `wait` watches.
    struct Progress {
        std::string node;
        std::vector<std::string> popups;
        std::optional<TableDescription> table;
        std::optional<Score> score;

        bool operator==(const Progress&) const = default;
    };

    AppState(engine::Runtime& runtime, Tester& tester) : runtime_(runtime), tester_(tester) {}

    /// The network loader is up.
    static bool IsBusy();

    /// Keeps the score's latch up to date. Call it every frame.
    void Follow();

    Progress CurrentProgress();
    /// The views' controls, then the playable cards and the chooser's entries.
    std::vector<ControlOnScreen> Controls();
    nlohmann::ordered_json Describe();

private:
    std::vector<ControlOnScreen> PlayableCards() const;

    engine::Runtime& runtime_;
    Tester& tester_;
    std::string lastNode_;
    std::optional<Score> score_;
};
