#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

/// The settings with which `scripts/soak` turns a brief test into a long run.
namespace soak {

inline int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

inline std::string Setting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

inline unsigned Seed() {
    return static_cast<unsigned>(Setting("FENWALDO_SEED", 1));
}

/// Try every case, where the brief test takes a sample.
inline bool IsExhaustive() {
    return Setting("FENWALDO_EVERY", 0) != 0;
}

/// Counts a fuzzer's inputs: a fixed number, or as many as fit into FENWALDO_SECONDS.
class Inputs {
public:
    explicit Inputs(long briefCount) : briefCount_(briefCount) {}
    ~Inputs() { std::printf("%ld inputs from seed %u\n", count_, Seed()); }

    bool AreLeft() const {
        return length_.count() > 0 ? std::chrono::steady_clock::now() - start_ < length_ : count_ < briefCount_;
    }
    void Count() { ++count_; }

private:
    long briefCount_;
    long count_ = 0;
    std::chrono::seconds length_{Setting("FENWALDO_SECONDS", 0)};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace soak
