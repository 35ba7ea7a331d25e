/*
 * Fills a JSON object key by key, with the adders here all ending in Add, which refuses a key that
 * is already there.
 */
#include "backend/requests/json/BCGSRequestData.h"

#include "backend/requests/json/BCGSJson.h"

#include <fmt/chrono.h>

BCGSRequestData& BCGSRequestData::Add(std::string_view name, BCGSValue value) {
    // Set would silently replace the earlier value, so the check comes first, and a refused key
    // leaves the object unchanged.
    if (ContainsKey(name))
        throw BCGSDataError(fmt::format("The key \"{}\" has already been added", name));
    Dictionary().Set(std::string(name), std::move(value));
    return *this;
}

BCGSRequestData& BCGSRequestData::AddDate(std::string_view name, BCGSValue::Date date) {
    // Stored as text, not as a Date, so the serializer does not write it with seconds: 14:07:59
    // becomes 14:07Z.
    return Add(name, fmt::format("{:%Y-%m-%dT%H:%M}Z", fmt::gmtime(date.time_since_epoch().count())));
}

BCGSRequestData& BCGSRequestData::AddObjectList(std::string_view name, const std::vector<BCGSData>& objects) {
    BCGSValue::List list;
    for (const BCGSData& object : objects)
        list.emplace_back(object.BaseData());
    return Add(name, std::move(list));
}

BCGSRequestData& BCGSRequestData::AddStringList(std::string_view name, const std::vector<std::string>& texts) {
    return Add(name, texts);
}

BCGSRequestData& BCGSRequestData::AddJSONStringAsObject(std::string_view name, std::string_view json) {
    // Without the removal, Add would throw for a key that is present.
    Dictionary().Remove(name);
    return Add(name, BCGSJson::From(json).value_or(BCGSValue()));
}
