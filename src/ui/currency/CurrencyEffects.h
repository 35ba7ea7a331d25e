#pragma once

#include "engine/views/ParticleSystem.h"

#include <optional>

/// The bursts of a currency bar: coins and gems flying in, and falling out.
struct CurrencyEffects {
    static CurrencyEffects BuiltIn();

    std::optional<engine::ParticleSystem::Settings> baseUp;
    std::optional<engine::ParticleSystem::Settings> premiumUp;
    std::optional<engine::ParticleSystem::Settings> baseDown;
    std::optional<engine::ParticleSystem::Settings> premiumDown;
};
