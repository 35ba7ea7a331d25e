#include "journeys/Player.h"
#include "support/Soak.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

class Monkey : public testing::TestWithParam<const char*> {};

TEST_P(Monkey, BreaksNothingAndFindsTheWayHome) {
    std::vector<std::string> options{"--edition", GetParam(), "--seed", std::to_string(soak::Seed())};
    if (const std::string language = soak::Setting("FENWALDO_LANGUAGE", std::string()); !language.empty())
        options.insert(options.end(), {"--language", language});
    Player player(options);
    const int actions = soak::Setting("FENWALDO_ACTIONS", 400);
    fmt::print("{}\n", player.Do(fmt::format("monkey {}", actions - actions / 4)).at("monkey").dump());
    // Only a player of the previous version is welcomed on the transition page.
    player.RelaunchWithPreferences({{"Is_Logged", 1}});
    fmt::print("{}\n", player.Do(fmt::format("monkey {}", actions / 4)).at("monkey").dump());
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

} // namespace
