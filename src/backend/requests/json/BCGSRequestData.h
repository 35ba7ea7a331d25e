#pragma once

#include "backend/requests/json/BCGSData.h"

/// A JSON object under construction. The adders chain, and throw `BCGSDataError` for a key that is already there.
class BCGSRequestData : public BCGSData {
public:
    using BCGSData::BCGSData;

    BCGSRequestData& Add(std::string_view name, BCGSValue value);
    BCGSRequestData& AddString(std::string_view name, std::string_view text) { return Add(name, text); }
    BCGSRequestData& AddBoolean(std::string_view name, bool flag) { return Add(name, flag); }
    BCGSRequestData& AddNumber(std::string_view name, int number) { return Add(name, number); }
    BCGSRequestData& AddNumber(std::string_view name, std::int64_t number) { return Add(name, number); }
    BCGSRequestData& AddNumber(std::string_view name, double number) { return Add(name, number); }
    /// Stores a text in universal time, to the minute: 2024-03-05T14:07Z.
    BCGSRequestData& AddDate(std::string_view name, BCGSValue::Date date);
    BCGSRequestData& AddObject(std::string_view name, const BCGSData& data) { return Add(name, data.BaseData()); }
    BCGSRequestData& AddObjectList(std::string_view name, const std::vector<BCGSData>& objects);
    BCGSRequestData& AddStringList(std::string_view name, const std::vector<std::string>& texts);

    template <class Number>
    BCGSRequestData& AddNumberList(std::string_view name, const std::vector<Number>& numbers) {
        return Add(name, numbers);
    }

    /// The one adder that replaces an earlier value. Text that cannot be read stores none.
    BCGSRequestData& AddJSONStringAsObject(std::string_view name, std::string_view json);
};

/// A request body or a reply, whose type is the text under "scriptName".
class BCGSObject : public BCGSRequestData {
public:
    BCGSObject() = default;
    explicit BCGSObject(const BCGSData& data) : BCGSRequestData(data.BaseData()) {}
    explicit BCGSObject(std::string_view type) { AddString("scriptName", type); }

    static BCGSObject FromJson(std::string_view json) { return BCGSObject(BCGSData(json)); }

    std::string Type() const { return GetString("scriptName"); }
};
