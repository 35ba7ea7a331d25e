#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class BCGSValue;

/// A JSON object: values by key, in the order in which they were added.
class BCGSDictionary {
public:
    using Entry = std::pair<std::string, BCGSValue>;

    BCGSDictionary();
    BCGSDictionary(std::initializer_list<Entry> entries);
    BCGSDictionary(const BCGSDictionary& other);
    BCGSDictionary(BCGSDictionary&& other) noexcept;
    BCGSDictionary& operator=(const BCGSDictionary& other);
    BCGSDictionary& operator=(BCGSDictionary&& other) noexcept;
    ~BCGSDictionary();

    /// The value under `key`, or null.
    const BCGSValue* Find(std::string_view key) const;
    /// Stores the value; a key that is already there keeps its place.
    void Set(std::string key, BCGSValue value);
    void Remove(std::string_view key);

    bool empty() const;
    std::size_t size() const;
    const Entry* begin() const;
    const Entry* end() const;

private:
    std::vector<Entry> entries_;
};

/// One loosely typed value of a request or a reply. Every number that was read from JSON text is a `double`.
class BCGSValue {
public:
    using List = std::vector<BCGSValue>;
    using Date = std::chrono::sys_seconds;
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, List, BCGSDictionary>;

    BCGSValue() = default;
    BCGSValue(bool flag) : value_(flag) {}
    BCGSValue(int number) : value_(std::int64_t{number}) {}
    BCGSValue(std::int64_t number) : value_(number) {}
    BCGSValue(double number) : value_(number) {}
    BCGSValue(const char* text) : value_(std::string(text)) {}
    BCGSValue(std::string_view text) : value_(std::string(text)) {}
    BCGSValue(std::string text) : value_(std::move(text)) {}
    BCGSValue(Date date) : value_(date) {}
    BCGSValue(List list) : value_(std::move(list)) {}
    BCGSValue(BCGSDictionary dictionary) : value_(std::move(dictionary)) {}

    template <class Element>
    BCGSValue(const std::vector<Element>& elements) : value_(List(elements.begin(), elements.end())) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }

    /// The value when it is of exactly this kind, else null.
    template <class Kind>
    const Kind* tryCast() const {
        return std::get_if<Kind>(&value_);
    }

    const Variant& Contents() const { return value_; }

private:
    Variant value_;
};
