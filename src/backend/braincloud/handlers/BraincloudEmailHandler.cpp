/*
 * Turns a message into a SupportMail and reports how the sending went. SendEmail asks IsDebug for
 * the subject and FormatMessage asks it again for the text, so both follow the same rule.
 */
#include "backend/braincloud/handlers/BraincloudEmailHandler.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/braincloud/handlers/SupportMail.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "foundation/Edition.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/OVUtils.h"

void BraincloudEmailHandler::SendEmail(const std::string& email, const std::string& message,
                                       StatusCallback onEmailStatus) {
    if (!Service().IsAvailable()) {
        CLog::Log("Service is not available, cannot send Email!");
        return CallIfSet(onEmailStatus, ResponseType::ServiceUnavailable);
    }
    const std::string name = GlobalsManager::Settings().UserName();
    // The second branch takes in the whole sum, so the edition's title appears only in the
    // feedback subject; the player's name is appended to either one below.
    const std::string topic =
        IsDebug(email, message) ? "Debug Report from " : "Feedback " + Edition::Current().Title() + " Fenwaldo: from ";
    const SupportMail mail{
        .from = email, .subject = topic + name, .text = FormatMessage(email, message), .username = name};
    mail.ToRequest().Send(AnswerWithStatus(Service(), std::move(onEmailStatus), ResponseType::Fail));
}

std::string BraincloudEmailHandler::FormatMessage(const std::string& email, const std::string& message) {
    constexpr int kLogLines = 100;
    std::string text = message + DeviceReport(email);
    // The log is added before the replacement below, so that a device id inside the log is masked
    // too.
    if (IsDebug(email, message))
        text += "\n\n\n " + CLog::GetSessionLogs(kLogLines);
    // The login token derives from the device id, so the id must not leave in a mail, whoever wrote it there.
    return engine::Text::Replace(text, OVUtils::CheckDeviceIdBraincloud(), "***");
}

bool BraincloudEmailHandler::IsDebug(const std::string& email, const std::string& message) {
    // An empty phrase turns debug reports off; without that test it could match every message.
    const std::string phrase = engine::Resources::Setting("debugPhrase");
    return email.empty() && !phrase.empty() && engine::Text::Contains(message, phrase);
}
