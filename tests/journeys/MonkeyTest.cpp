#include "journeys/Player.h"
#include "support/Soak.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

class Monkey : public testing::TestWithParam<const char*> {};

TEST_P(Monkey, BreaksNothingAndFindsTheWayHome) {
    Player player({"--edition", GetParam(), "--seed", std::to_string(soak::Seed())});
    const auto& state = player.Do(fmt::format("monkey {}", soak::Setting("FENWALDO_ACTIONS", 400)));
    fmt::print("{}\n", state.at("monkey").dump());
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

} // namespace
