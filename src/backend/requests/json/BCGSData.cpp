/*
 * Implements typed access to a JSON object. Getters find a value through `Lookup` or `Find` and
 * then convert it with the helpers above them, which report a mismatch as an empty result. Single
 * numbers convert generously through `ToNumber`, while number lists use the stricter
 * `FromNumeric`. `ListOf` turns an element's empty result into an exception, so the lists it reads
 * come back complete or not at all.
 */
#include "backend/requests/json/BCGSData.h"

#include "backend/requests/json/BCGSJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Null for a missing key and for another kind alike. The pointer leads into the dictionary, so it
// must not outlive it or a change to it.
template <class Kind>
const Kind* Lookup(const BCGSDictionary& dictionary, std::string_view name) {
    const BCGSValue* value = dictionary.Find(name);
    return value ? value->tryCast<Kind>() : nullptr;
}

template <class Kind>
std::optional<Kind> Copy(const Kind* value) {
    return value ? std::optional<Kind>(*value) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // A leading plus is dropped along with the spaces because `from_chars` does not accept one: `
    // +12 ` becomes `12`.
    const std::size_t first = text.find_first_not_of(" \t\n\r+");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\n\r") - first + 1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up and fit the type, so `12abc`, and `12.5` read as an int, give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> FromDouble(double number) {
    if constexpr (std::is_integral_v<Number>) {
        // For a 32-bit int the limit is 2 to the power of 31, which a double holds exactly; the
        // largest int64 would be rounded up, so the upper bound is exclusive.
        const double limit = std::ldexp(1.0, std::numeric_limits<Number>::digits);
        // Under the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before
        // the range check, because it can push a value over the limit.
        number = std::nearbyint(number);
        // Written as a negation so that NaN, which fails both comparisons, is rejected too.
        if (!(number >= -limit && number < limit))
            return std::nullopt;
    }
    return static_cast<Number>(number);
}

/// A number that code or the reader put there; texts and flags do not count.
template <class Number>
std::optional<Number> FromNumeric(const BCGSValue& value) {
    if (const auto* fraction = value.tryCast<double>())
        return FromDouble<Number>(*fraction);
    const auto* whole = value.tryCast<std::int64_t>();
    if (!whole)
        return std::nullopt;
    // Converting to a 32-bit int would otherwise cut off high bits: 4294967297 would become 1.
    if constexpr (std::is_integral_v<Number>) {
        if (!std::in_range<Number>(*whole))
            return std::nullopt;
    }
    return static_cast<Number>(*whole);
}

template <class Number>
std::optional<Number> ToNumber(const BCGSValue* value, std::optional<Number> whenMissing) {
    // The default covers a missing or none value only; a text that does not parse still gives
    // nothing.
    if (!value || value->IsNone())
        return whenMissing;
    if (const auto* text = value->tryCast<std::string>())
        return ParseNumber<Number>(*text);
    if (const auto* flag = value->tryCast<bool>())
        return static_cast<Number>(*flag ? 1 : 0);
    return FromNumeric<Number>(*value);
}

// None counts as an empty text, while a number or flag is a mismatch.
std::optional<std::string> ToText(const BCGSValue& value) {
    return value.IsNone() ? std::string() : Copy(value.tryCast<std::string>());
}

std::optional<bool> ToFlag(const BCGSValue& value) {
    return Copy(value.tryCast<bool>());
}

template <class Element>
std::optional<std::vector<Element>> ListOf(const BCGSDictionary& dictionary, std::string_view name,
                                           std::optional<Element> (*read)(const BCGSValue&)) {
    const auto* list = Lookup<BCGSValue::List>(dictionary, name);
    if (!list)
        return std::nullopt;
    std::vector<Element> elements;
    for (const BCGSValue& value : *list) {
        std::optional<Element> element = read(value);
        // A missing list gives nothing, but a bad element throws, so a caller never gets a
        // shortened list.
        if (!element)
            throw BCGSDataError("The list \"" + std::string(name) + "\" holds an element of the wrong kind");
        elements.push_back(std::move(*element));
    }
    return elements;
}

} // namespace

BCGSData::BCGSData(std::string_view json) {
    const BCGSValue value = BCGSJson::From(json).value_or(BCGSValue());
    if (const auto* dictionary = value.tryCast<BCGSDictionary>())
        dictionary_ = *dictionary;
}

std::string BCGSData::JSON() const {
    return BCGSJson::To(dictionary_);
}

void BCGSData::SetBCGSData(std::string_view name, const BCGSData& data) {
    if (ContainsKey(name))
        dictionary_.Set(std::string(name), data.dictionary_);
}

std::string BCGSData::GetString(std::string_view name) const {
    if (const auto* text = Lookup<std::string>(dictionary_, name))
        return *text;
    std::string joined;
    std::string_view separator;
    for (const BCGSValue& element : GetObjectList(name).value_or(BCGSValue::List())) {
        // Another player can put any list where a text belongs.
        const std::optional<std::string> text = ToText(element);
        if (!text)
            return "";
        // `exchange` yields the empty separator first and a comma afterwards: `a`, none, `b` gives
        // `a,,b`.
        joined.append(std::exchange(separator, ",")).append(*text);
    }
    return joined;
}

std::optional<bool> BCGSData::GetBoolean(std::string_view name) const {
    return Copy(Lookup<bool>(dictionary_, name));
}

std::optional<BCGSValue::Date> BCGSData::GetDate(std::string_view name) const {
    return Copy(Lookup<BCGSValue::Date>(dictionary_, name));
}

std::optional<int> BCGSData::GetInt(std::string_view name) const {
    return ToNumber<int>(dictionary_.Find(name), std::nullopt);
}

std::optional<std::int64_t> BCGSData::GetLong(std::string_view name) const {
    return ToNumber<std::int64_t>(dictionary_.Find(name), 0);
}

std::optional<double> BCGSData::GetDouble(std::string_view name) const {
    return ToNumber<double>(dictionary_.Find(name), 0.0);
}

std::optional<float> BCGSData::GetFloat(std::string_view name) const {
    return ToNumber<float>(dictionary_.Find(name), 0.0F);
}

std::optional<BCGSData> BCGSData::GetBCGSData(std::string_view name) const {
    if (const auto* object = Lookup<BCGSDictionary>(dictionary_, name))
        return BCGSData(*object);
    return std::nullopt;
}

std::optional<BCGSData> BCGSData::GetForceObject(std::string_view name) const {
    if (const auto* text = Lookup<std::string>(dictionary_, name))
        return BCGSData(BCGSDictionary{{"scriptName", *text}});
    return GetBCGSData(name);
}

std::optional<BCGSValue::List> BCGSData::GetObjectList(std::string_view name) const {
    return Copy(Lookup<BCGSValue::List>(dictionary_, name));
}

std::optional<std::vector<BCGSData>> BCGSData::GetBCGSDataList(std::string_view name) const {
    const auto* list = Lookup<BCGSValue::List>(dictionary_, name);
    if (!list)
        return std::nullopt;
    std::vector<BCGSData> objects;
    for (const BCGSValue& element : *list) {
        const auto* object = element.tryCast<BCGSDictionary>();
        // One wrong element discards the whole list, without the exception that the lists read
        // through `ListOf` throw.
        if (!object)
            return std::nullopt;
        objects.emplace_back(*object);
    }
    return objects;
}

std::optional<std::vector<std::string>> BCGSData::GetStringList(std::string_view name) const {
    return ListOf(dictionary_, name, ToText);
}

std::optional<std::vector<bool>> BCGSData::GetBooleanList(std::string_view name) const {
    return ListOf(dictionary_, name, ToFlag);
}

std::optional<std::vector<int>> BCGSData::GetIntList(std::string_view name) const {
    // Texts and flags throw here although `GetInt` converts them; 2.5 still rounds to 2.
    return ListOf(dictionary_, name, FromNumeric<int>);
}

std::optional<std::vector<std::int64_t>> BCGSData::GetLongList(std::string_view name) const {
    return ListOf(dictionary_, name, FromNumeric<std::int64_t>);
}

std::optional<std::vector<float>> BCGSData::GetFloatList(std::string_view name) const {
    return ListOf(dictionary_, name, FromNumeric<float>);
}

std::optional<std::vector<double>> BCGSData::GetDoubleList(std::string_view name) const {
    return ListOf(dictionary_, name, FromNumeric<double>);
}
