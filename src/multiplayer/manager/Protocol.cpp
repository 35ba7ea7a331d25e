/*
 * Reads records leniently and writes them back as JSON for the manager's sources, and turns cloud
 * replies into log lines. A missing field and one of the wrong kind look the same to the caller.
 */
#include "multiplayer/manager/Protocol.h"

#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

namespace protocol {

std::string TextOf(const BCGSData& record, std::string_view key) {
    const BCGSValue* value = record.BaseData().Find(key);
    const auto* text = value ? value->tryCast<std::string>() : nullptr;
    return text ? *text : std::string();
}

// The kind is tested before `GetInt` is asked, so a text such as "12" gives nothing, while a
// stored 0 is still a real answer.
std::optional<int> NumberOf(const BCGSData& record, std::string_view key) {
    const BCGSValue* value = record.BaseData().Find(key);
    const bool isNumber = value && (value->tryCast<double>() || value->tryCast<std::int64_t>());
    return isNumber ? record.GetInt(key) : std::nullopt;
}

BCGSData ObjectOf(const BCGSData& record, std::string_view key) {
    return record.GetObject(key).value_or(BCGSData());
}

std::string Json(BCGSDictionary fields) {
    return BCGSData(std::move(fields)).JSON();
}

const std::string& MyId() {
    return GlobalsManager::Settings().ProfileId;
}

void Log(std::string_view message) {
    CLog::Log("Multiplayer", message);
}

std::string Describe(const platform::CloudReply& failure) {
    return fmt::format("{}  {}  {}", failure.status, failure.reasonCode, failure.text);
}

// The callback owns both headings, because the reply may come after the caller's strings are gone.
platform::CloudCallback Logging(std::string success, std::string failure) {
    return [success = std::move(success), failure = std::move(failure)](const platform::CloudReply& reply) {
        Log(reply.Ok() ? success + reply.text : failure + Describe(reply));
    };
}

} // namespace protocol
