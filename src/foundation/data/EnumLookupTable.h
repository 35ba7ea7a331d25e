#pragma once

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "foundation/data/KeyValue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An ordered list of named entries. Keys need not be unique: the first match wins.
template <class T>
class EnumLookupTable {
public:
    using Entry = KVP<std::string, T>;

    /// The payload under that key, ignoring case; an empty `T` when there is none.
    T GetByString(std::string_view key) const {
        for (const Entry& entry : entries_) {
            if (engine::Text::EqualsIgnoringCase(entry.Key, key)) {
                return entry.Value;
            }
        }
        return T{};
    }

    std::optional<std::string> GetByObject(const T& value) const {
        const auto entry = std::ranges::find(entries_, value, &Entry::Value);
        return entry == entries_.end() ? std::nullopt : std::optional(entry->Key);
    }

    /// Unlike `GetByString`, this minds the case.
    bool Contains(std::string_view key) const {
        return std::ranges::find(entries_, key, &Entry::Key) != entries_.end();
    }

    std::vector<T> GetList() const {
        std::vector<T> values;
        for (const Entry& entry : entries_) {
            values.push_back(entry.Value);
        }
        return values;
    }

    /// A payload drawn uniformly; an empty `T` from an empty table.
    T GetRandomItem() const {
        if (entries_.empty()) {
            return T{};
        }
        return entries_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries_.size())))].Value;
    }

    const std::vector<Entry>& GetEnum() const { return entries_; }

    void Add(std::string key, T value) { entries_.push_back({std::move(key), std::move(value)}); }

private:
    std::vector<Entry> entries_;
};
