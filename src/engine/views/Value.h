#pragma once

#include "engine/core/Math.h"
#include "engine/io/Picture.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// What passes between C++ and QML: nothing, a flag, a number, a text, a colour, a picture, a list or a record. Reading
/// it as another type gives that type's empty value.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;
    using Content = std::variant<std::monostate, bool, double, std::string, Color, Picture, List, Record>;

    Value();
    Value(bool flag);
    Value(int number);
    Value(long long number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(Color color);
    /// Arrives in QML as the picture's name.
    Value(Picture picture);
    Value(List list);
    Value(const std::vector<std::string>& texts);
    Value(const std::vector<int>& numbers);
    Value(Record record);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsText() const;
    List AsList() const;

    const Content& Get() const { return content_; }

private:
    Content content_;
};

} // namespace engine
