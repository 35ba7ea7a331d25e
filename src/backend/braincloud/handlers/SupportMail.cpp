/*
 * Builds the request that mails the support team and the device report that ends such a mail.
 * ToRequest neither sends nor adds the report: the caller puts the report into the text
 * beforehand, then sends the request and handles the reply.
 */
#include "backend/braincloud/handlers/SupportMail.h"

#include "backend/braincloud/ScriptCalls.h"
#include "cardtable/tables/Constants.h"
#include "engine/io/Resources.h"
#include "engine/system/Device.h"
#include "foundation/player/GlobalsManager.h"

LogEventRequest SupportMail::ToRequest() const {
    // The recipient comes from the settings, so a caller chooses the sender but not where the mail
    // goes.
    return EventScript("SEND_MAIL_CONTACT")
        .SetEventAttribute("MAIL_TO", engine::Resources::Setting("supportMail"))
        .SetEventAttribute("MAIL_FROM", from)
        .SetEventAttribute("SUBJECT", subject)
        .SetEventAttribute("TEXT_MAIL", text)
        .SetEventAttribute("USERNAME", username);
}

std::string DeviceReport(const std::string& playerAddress) {
    // The engine does not tell which graphics hardware, if any, draws the window.
    constexpr const char* kUnknown = "unknown";
    const std::pair<const char*, std::string> lines[] = {
        {"VERSION GAME", Constants::VERSION},    {"USER ID", GlobalsManager::Settings().ProfileId},
        {"EMAIL REGISTR", playerAddress},        {"DEVICE MODEL", engine::Device::Model()},
        {"DEVICE NAME", engine::Device::Name()}, {"DEVICE OS", engine::Device::OperatingSystem()},
        {"DEVICE TYPE", DeviceTypeName()},       {"GRAPHICS DEVICE NAME", kUnknown},
        {"GRAPHICS DEVICE VENDOR", kUnknown},    {"GRAPHICS DEVICE VERSION", kUnknown},
        {"GRAPHICS MEMORY SIZE", "0"},           {"PROCESSOR TYPE", engine::Device::Processor()}};
    // These two breaks and the one before each label leave two empty lines between the message and
    // "VERSION GAME".
    std::string report = "\n\n";
    for (const auto& [label, value] : lines)
        report.append("\n").append(label).append(": ").append(value);
    return report;
}
