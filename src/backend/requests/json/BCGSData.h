#pragma once

#include "backend/requests/json/BCGSValue.h"

#include <optional>
#include <stdexcept>

/// Data is not of the shape that its reader or writer insists on.
class BCGSDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON object with forgiving getters: a missing key or a value of another kind gives an empty result, so that
/// replies can be probed freely. Only a list with an element of the wrong kind throws `BCGSDataError`.
class BCGSData {
public:
    BCGSData() = default;
    explicit BCGSData(BCGSDictionary dictionary) : dictionary_(std::move(dictionary)) {}
    /// Empty when the text does not hold a JSON object.
    explicit BCGSData(std::string_view json);

    const BCGSDictionary& BaseData() const { return dictionary_; }
    std::string JSON() const;
    bool ContainsKey(std::string_view key) const { return dictionary_.Find(key) != nullptr; }
    /// Replaces the value of a key that is already there; adds nothing.
    void SetBCGSData(std::string_view name, const BCGSData& data);

    /// A list of texts comes back joined with commas.
    std::string GetString(std::string_view name) const;
    std::optional<bool> GetBoolean(std::string_view name) const;
    std::optional<BCGSValue::Date> GetDate(std::string_view name) const;

    /// Converts fractions (halves go to the even neighbour), texts and flags. A missing key gives nothing.
    std::optional<int> GetInt(std::string_view name) const;
    /// These convert like `GetInt`, but a missing key gives 0.
    std::optional<std::int64_t> GetLong(std::string_view name) const;
    std::optional<std::int64_t> GetNumber(std::string_view name) const { return GetLong(name); }
    std::optional<double> GetDouble(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;

    std::optional<BCGSData> GetBCGSData(std::string_view name) const;
    std::optional<BCGSData> GetObject(std::string_view name) const { return GetBCGSData(name); }
    /// Like `GetObject`, but a text becomes the object {"scriptName": text}.
    std::optional<BCGSData> GetForceObject(std::string_view name) const;

    std::optional<BCGSValue::List> GetObjectList(std::string_view name) const;
    /// Nothing when any element is not an object.
    std::optional<std::vector<BCGSData>> GetBCGSDataList(std::string_view name) const;
    std::optional<std::vector<std::string>> GetStringList(std::string_view name) const;
    std::optional<std::vector<bool>> GetBooleanList(std::string_view name) const;
    std::optional<std::vector<int>> GetIntList(std::string_view name) const;
    std::optional<std::vector<std::int64_t>> GetLongList(std::string_view name) const;
    std::optional<std::vector<float>> GetFloatList(std::string_view name) const;
    std::optional<std::vector<double>> GetDoubleList(std::string_view name) const;

protected:
    BCGSDictionary& Dictionary() { return dictionary_; }

private:
    BCGSDictionary dictionary_;
};
