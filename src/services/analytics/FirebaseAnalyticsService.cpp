/*
 * Sends events to the analytics SDK and writes a log line for each, whether it was sent or
 * dropped. `FIREBASE_READY` is checked on every call, and an event that comes too early is not
 * queued. An event's data is converted twice, by `Summary` for the log and by `ToParameters` for
 * the SDK.
 */
#include "services/analytics/FirebaseAnalyticsService.h"

#include "cardtable/tables/Constants.h"
#include "foundation/log/CLog.h"

namespace {

void Log(const std::string& message) {
    CLog::Log("Firebase", message);
}

// Booleans and absent values match no branch and are left out, so the result can be shorter than
// `data`. An `int` is widened, and so both integer types arrive as `long long`.
std::vector<platform::AnalyticsSdk::Parameter> ToParameters(const AnalyticsData& data) {
    std::vector<platform::AnalyticsSdk::Parameter> parameters;
    for (const auto& [key, value] : data) {
        if (const auto* text = std::get_if<std::string>(&value))
            parameters.push_back({key, *text});
        else if (const auto* small = std::get_if<int>(&value))
            parameters.push_back({key, static_cast<long long>(*small)});
        else if (const auto* large = std::get_if<long long>(&value))
            parameters.push_back({key, *large});
        else if (const auto* real = std::get_if<double>(&value))
            parameters.push_back({key, *real});
    }
    return parameters;
}

// The plain overloads win over the generic one for their exact types; the generic one formats
// texts and numbers.
struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

// Two entries give "level_no: 4 | xp_balance: 250 | ", with the separator also at the end.
std::string Summary(const AnalyticsData& data) {
    std::string summary;
    for (const auto& [key, value] : data)
        summary += fmt::format("{}: {} | ", key, std::visit(ValueText(), value));
    return summary;
}

} // namespace

void FirebaseAnalyticsService::Flag(const std::string& messageName) {
    if (!Constants::FIREBASE_READY)
        return Log("Unable to send event " + messageName + ", Firebase not ready!");
    sdk_.LogEvent(messageName, {});
    Log("Sending event " + messageName + " to Firebase...");
}

void FirebaseAnalyticsService::Flag(const std::string& messageName, const AnalyticsData& messageData) {
    if (!Constants::FIREBASE_READY)
        return Log("Unable to send data event " + messageName + ", Firebase not ready!");
    // The log lists every entry, including those that `ToParameters` leaves out.
    Log(fmt::format("Sending data event {} with content: {}", messageName, Summary(messageData)));
    sdk_.LogEvent(messageName, ToParameters(messageData));
}
