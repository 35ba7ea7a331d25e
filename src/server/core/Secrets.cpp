/*
 * Makes random ids, tokens and numbers and hashes secrets, all through libsodium. Whatever draws
 * random bytes or hashes starts the library first.
 */
#include "server/core/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

// The static runs sodium_init once, even with several threads; a result of 1 means it was already
// started. After a failure every later call throws too.
void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium could not start");
}

template <std::size_t Size>
std::string Hex(const std::array<unsigned char, Size>& bytes) {
    // The extra character is for the closing zero that sodium_bin2hex writes.
    std::array<char, Size * 2 + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), Size);
}

template <std::size_t Size>
std::string RandomHex() {
    StartSodium();
    std::array<unsigned char, Size> bytes{};
    randombytes_buf(bytes.data(), Size);
    return Hex(bytes);
}

} // namespace

std::string NewId() {
    std::string id = RandomHex<16>();
    // Each position counts the hyphens already put in, so the order must stay ascending: 32 digits
    // become 36 characters.
    for (const std::size_t position : {8, 13, 18, 23})
        id.insert(position, 1, '-');
    return id;
}

std::string NewSecret() {
    return RandomHex<32>();
}

std::string HashOf(std::string_view secret) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

// The sizes are compared first because sodium_memcmp reads the same number of bytes from both
// sides. Its time does not depend on where they differ.
bool SecretsMatch(std::string_view left, std::string_view right) {
    return left.size() == right.size() && sodium_memcmp(left.data(), right.data(), left.size()) == 0;
}

int RandomBelow(int bound) {
    StartSodium();
    return static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(bound)));
}

} // namespace server
