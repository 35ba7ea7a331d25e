#pragma once

#include <map>
#include <optional>
#include <string>

/// A text that describes one member of an enumeration.
struct MyDescriptionAttribute {
    std::string Text;
};

namespace EnumsHelper {

/// Specialise this to attach attributes of one type to the members of an enumeration.
template <class Attribute, class Enum>
inline const std::map<Enum, Attribute> kAttributes;

template <class Attribute, class Enum>
std::optional<Attribute> GetAttributeOfType(Enum value) {
    const auto& attributes = kAttributes<Attribute, Enum>;
    const auto found = attributes.find(value);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

/// The member's description, or the empty text when it has none.
template <class Enum>
std::string GetDescription(Enum value) {
    return GetAttributeOfType<MyDescriptionAttribute>(value).value_or(MyDescriptionAttribute{}).Text;
}

} // namespace EnumsHelper
