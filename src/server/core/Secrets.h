#pragma once

#include <string>
#include <string_view>

namespace server {

/// A random id in the 8-4-4-4-12 hexadecimal form.
std::string NewId();
/// 256 random bits in hexadecimal.
std::string NewSecret();
/// What is stored in place of a secret. The secrets here are long and random, so a fast hash is enough.
std::string HashOf(std::string_view secret);
bool SecretsMatch(std::string_view left, std::string_view right);
/// A truly random number from 0 to `bound - 1`.
int RandomBelow(int bound);

} // namespace server
