#pragma once

#include "backend/requests/json/BCGSValue.h"

#include <optional>

/// The JSON text form of the request layer's values.
class BCGSJson {
public:
    /// Text from other players is read too, so the reader's recursion has a limit.
    static constexpr int kMaxDepth = 64;

    /// Reads the first value of `text`, leniently: an unknown word reads as none and a bad number as 0.
    /// Gives nothing for an empty or cut-off text, a bad `\u` escape, or nesting beyond `kMaxDepth`.
    static std::optional<BCGSValue> From(std::string_view text);

    /// Compact JSON, in ASCII.
    static std::string To(const BCGSValue& value);
    static std::string To(const BCGSDictionary& dictionary);

private:
    class Parser;
    class Serializer;
};
