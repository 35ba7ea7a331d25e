/*
 * Draws its numbers from one shared generator, so the same seed and the same order of calls repeat
 * them. `Guid` does not use that generator and ignores the seed.
 */
#include "engine/core/Random.h"

#include "engine/core/Service.h"

#include <QUuid>

#include <random>

namespace engine::Random {
namespace {

struct Source {
    std::mt19937_64 generator{std::random_device()()};
};

} // namespace

void Seed(std::uint64_t seed) {
    Service<Source>().generator.seed(seed);
}

int Range(int low, int high) {
    // `high` itself is never returned, and an empty range gives `low` without a draw.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Service<Source>().generator);
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

float Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return static_cast<float>(Service<Source>().generator() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

std::string Guid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace engine::Random
