/*
 * Reads single values out of a reply with three degrees of strictness. The plain readers turn a
 * missing or unreadable value into a default, the required ones throw, and those with a fallback
 * accept a missing key but throw for a present one that cannot be read. Choosing between them
 * decides whether a conversion survives a bad field.
 */
#include "backend/braincloud/convert/ReplyReading.h"

namespace reply {
namespace {

template <class Value>
Value Require(std::optional<Value> value, std::string_view key) {
    if (!value)
        throw BCGSDataError("\"" + std::string(key) + "\" is missing or unreadable");
    // The optional was passed by value, so its content can be moved out without a copy.
    return std::move(*value);
}

} // namespace

int Number(const BCGSData& data, std::string_view key) {
    return data.GetInt(key).value_or(0);
}

bool Flag(const BCGSData& data, std::string_view key) {
    return data.GetBoolean(key).value_or(false);
}

std::string NumberText(const BCGSData& data, std::string_view key) {
    const std::optional<int> number = data.GetInt(key);
    // A missing number gives an empty text, not "0", so callers can tell the two apart.
    return number ? std::to_string(*number) : "";
}

int RequiredNumber(const BCGSData& data, std::string_view key) {
    return Require(data.GetInt(key), key);
}

bool RequiredFlag(const BCGSData& data, std::string_view key) {
    return Require(data.GetBoolean(key), key);
}

BCGSData RequiredObject(const BCGSData& data, std::string_view key) {
    return Require(data.GetBCGSData(key), key);
}

std::vector<BCGSData> RequiredObjects(const BCGSData& data, std::string_view key) {
    return Require(data.GetBCGSDataList(key), key);
}

BCGSData RequiredScriptData(const BCGSTypedResponse& response) {
    return RequiredObject(response.BaseData(), "scriptData");
}

int NumberOr(const BCGSData& data, std::string_view key, int whenMissing) {
    // With a fallback of -1, a missing key gives -1, a stored 0 gives 0, and a value that is no
    // number throws.
    return data.ContainsKey(key) ? RequiredNumber(data, key) : whenMissing;
}

bool FlagOrFalse(const BCGSData& data, std::string_view key) {
    // The key is tested first, so the strict read never runs for a missing one.
    return data.ContainsKey(key) && RequiredFlag(data, key);
}

BCGSData ObjectOrEmpty(const BCGSData& data, std::string_view key) {
    return data.ContainsKey(key) ? RequiredObject(data, key) : BCGSData();
}

} // namespace reply
