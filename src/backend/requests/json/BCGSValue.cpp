/*
 * Keeps a JSON object as a vector of entries searched from the front, which preserves insertion
 * order at the cost of linear lookups. Set keeps keys unique, and the other methods rely on that.
 */
#include "backend/requests/json/BCGSValue.h"

#include <algorithm>

// These are defined here because BCGSValue is still incomplete where the header declares the
// class, and the vector of entries needs the full type.
BCGSDictionary::BCGSDictionary() = default;
BCGSDictionary::BCGSDictionary(const BCGSDictionary& other) = default;
BCGSDictionary::BCGSDictionary(BCGSDictionary&& other) noexcept = default;
BCGSDictionary& BCGSDictionary::operator=(const BCGSDictionary& other) = default;
BCGSDictionary& BCGSDictionary::operator=(BCGSDictionary&& other) noexcept = default;
BCGSDictionary::~BCGSDictionary() = default;

BCGSDictionary::BCGSDictionary(std::initializer_list<Entry> entries) {
    // Going through Set means a repeated key keeps its first place and takes the last value: a=1,
    // b=2, a=3 gives a=3, b=2.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

const BCGSValue* BCGSDictionary::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    // The pointer goes into the vector, so a later Set of a new key or a Remove can invalidate it.
    return found == entries_.end() ? nullptr : &found->second;
}

void BCGSDictionary::Set(std::string key, BCGSValue value) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end())
        entries_.emplace_back(std::move(key), std::move(value));
    else
        found->second = std::move(value);
}

void BCGSDictionary::Remove(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

bool BCGSDictionary::empty() const {
    return entries_.empty();
}

std::size_t BCGSDictionary::size() const {
    return entries_.size();
}

const BCGSDictionary::Entry* BCGSDictionary::begin() const {
    return entries_.data();
}

const BCGSDictionary::Entry* BCGSDictionary::end() const {
    return entries_.data() + entries_.size();
}
