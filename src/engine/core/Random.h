#pragma once

#include <cstdint>
#include <string>

/// The one source of randomness for play and presentation. Tests seed it.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` when that range is empty.
int Range(int low, int high);
float Range(float low, float high);
/// From 0 up to but not including 1.
float Value();

/// A version 4 UUID in lower case. Ids are always truly random, whatever the seed.
std::string Guid();

} // namespace engine::Random
