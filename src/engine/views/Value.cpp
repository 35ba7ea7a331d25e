/*
 * Converts between the engine's variant type and Qt's. On the way out a visitor picks the Qt form
 * for whatever a value holds, and lists and records recurse through ToVariant for their elements.
 * On the way in FromVariant switches on Qt's type and recurses for lists. The trip is not
 * symmetrical: a picture leaves as its name and would return as text, and a map has no case of its
 * own and comes back empty.
 */
#include "engine/views/Value.h"

#include "engine/qt/Strings.h"
#include "engine/qt/Variants.h"

#include <QColor>
#include <QJSValue>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Matches the held type exactly and converts nothing, so a value made from the number 1 reads as
// false through AsBool and as an empty text through AsText.
template <class T>
T ContentOrEmpty(const Value::Content& content) {
    const T* held = std::get_if<T>(&content);
    return held ? *held : T();
}

struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const {
        // Enumerations take only whole numbers.
        const bool whole = std::abs(number) < 1e9 && number == std::trunc(number);
        // So 3.0 leaves as the int 3 and 0.5 as a double. The bound of 1e9 keeps the cast within
        // an int, and NaN fails the comparison and stays a double.
        return whole ? QVariant(static_cast<int>(number)) : QVariant(number);
    }
    QVariant operator()(const std::string& text) const { return ToQt(text); }
    QVariant operator()(Color color) const { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }
    QVariant operator()(const Picture& picture) const { return ToQt(picture.Name()); }
    QVariant operator()(const Value::Record& record) const { return ToVariantMap(record); }
    QVariant operator()(const Value::List& list) const {
        QVariantList variants;
        for (const Value& value : list)
            variants.push_back(ToVariant(value));
        return variants;
    }
};

} // namespace

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
Value::Value(int number) : content_(static_cast<double>(number)) {}
// Every number is held as a double, so whole numbers beyond 2^53 may be rounded.
Value::Value(long long number) : content_(static_cast<double>(number)) {}
Value::Value(float number) : content_(static_cast<double>(number)) {}
Value::Value(double number) : content_(number) {}
// The pointer must not be null, since it is read as a C string.
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(std::string_view text) : content_(std::string(text)) {}
Value::Value(Color color) : content_(color) {}
Value::Value(Picture picture) : content_(std::move(picture)) {}
Value::Value(List list) : content_(std::move(list)) {}
Value::Value(const std::vector<std::string>& texts) : content_(List(texts.begin(), texts.end())) {}
Value::Value(const std::vector<int>& numbers) : content_(List(numbers.begin(), numbers.end())) {}
Value::Value(Record record) : content_(std::move(record)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
    return ContentOrEmpty<bool>(content_);
}

int Value::AsInt() const {
    const double number = ContentOrEmpty<double>(content_);
    // Casting NaN or a number beyond the range of int is undefined, so NaN becomes 0 and 3e9
    // becomes INT_MAX. Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Value::AsFloat() const {
    return static_cast<float>(ContentOrEmpty<double>(content_));
}

std::string Value::AsText() const {
    return ContentOrEmpty<std::string>(content_);
}

Value::List Value::AsList() const {
    return ContentOrEmpty<List>(content_);
}

QVariant ToVariant(const Value& value) {
    return std::visit(VariantMaker(), value.Get());
}

QVariantMap ToVariantMap(const Value::Record& record) {
    QVariantMap map;
    // The map sorts by key, so the record's order is lost, and of two fields with the same name
    // the later one wins.
    for (const auto& field : record)
        map[ToQt(field.first)] = ToVariant(field.second);
    return map;
}

Value FromVariant(const QVariant& variant) {
    // A script value hides its real type from the switch below, so it is unwrapped first and
    // converted again.
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return FromVariant(variant.value<QJSValue>().toVariant());

    switch (variant.typeId()) {
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::QString: return variant.toString().toStdString();
    case QMetaType::QColor: {
        const auto color = variant.value<QColor>();
        return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Value::List list;
        for (const QVariant& element : variant.toList())
            list.push_back(FromVariant(element));
        return list;
    }
    // Integers of every width arrive here and become doubles. An invalid variant, or one that has
    // no conversion to a number, gives the empty value.
    default: return variant.canConvert<double>() ? Value(variant.toDouble()) : Value();
    }
}

} // namespace engine
