/*
 * Lets a caller read field after field of one JSON text and check for failure once at the end. A
 * failed read returns a usable default and clears a shared flag through Require, which cannot set
 * it again. Ask AreSound after the last read, before relying on the values.
 */
#pragma once

#include "cardrules/online/CompactCards.h"

#include <nlohmann/json.hpp>

/// Reads the fields of a snapshot and remembers whether any was missing or out of range.
class SnapshotFields {
public:
    using Json = nlohmann::ordered_json;

    // With exceptions turned off, malformed text gives a discarded value in which At finds no key.
    explicit SnapshotFields(std::string_view text) : json_(Json::parse(text, nullptr, false)) {}

    bool AreSound() const { return sound_; }
    void Require(bool condition) { sound_ = sound_ && condition; }

    int Number(const char* key, int low, int high) {
        const Json& value = At(key);
        // The range is compared as double before the narrowing to int, so a huge number cannot
        // wrap into range.
        const bool fits = value.is_number_integer() && value.get<double>() >= low && value.get<double>() <= high;
        Require(fits);
        return fits ? value.get<int>() : low;
    }

    int OptionalNumber(const char* key, int low, int high, int fallback) {
        // The fallback covers only an absent key; a present value of the wrong type or range still
        // clears the flag.
        return json_.contains(key) ? Number(key, low, high) : fallback;
    }

    std::string Text(const char* key) {
        const Json& value = At(key);
        Require(value.is_string());
        return value.is_string() ? value.get<std::string>() : "";
    }

    Cards CardList(const char* key) {
        const auto cards = SetupCardsByName(Text(key));
        Require(cards.has_value());
        return cards.value_or(Cards{});
    }

    const Json& At(const char* key) const {
        // A null value fails the type checks of the readers, and being static it outlives the
        // returned reference.
        static const Json absent;
        const auto found = json_.find(key);
        return found == json_.end() ? absent : *found;
    }

private:
    Json json_;
    bool sound_ = true;
};
