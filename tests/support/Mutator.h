#pragma once

#include <nlohmann/json_fwd.hpp>

#include <random>
#include <string>
#include <vector>

/// Spoils good inputs a little at a time, so that most of them still get past the first checks. The same seed spoils
/// them in the same way.
class Mutator {
public:
    explicit Mutator(unsigned seed);

    /// Adds the words of a text to those that are planted in others.
    void Learn(const std::string& text);

    /// Changes, cuts, repeats and plants bytes and words.
    std::string SpoilBytes(std::string text);
    /// Changes a JSON text's values and members, also inside texts that hold JSON. It stays well formed.
    std::string SpoilJson(const std::string& text);

    std::size_t Below(std::size_t bound) { return random_() % bound; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    void SpoilOnce(std::string& text);
    void SpoilOnce(nlohmann::ordered_json& value);

    std::mt19937 random_;
    std::vector<std::string> words_;
};
