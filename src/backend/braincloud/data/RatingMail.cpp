/*
 * Mails a player's rating and feedback to support as a SupportMail; the outcome goes only to the
 * log, since the method takes no callback.
 */
#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/braincloud/handlers/SupportMail.h"
#include "engine/io/Resources.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"

#include <fmt/format.h>

void BraincloudDataManipulator::SendMailRating(int value, const std::string& feedback) {
    // Nothing is kept for a later try, so a rating given while the service is unavailable is not
    // sent.
    if (!Service().IsAvailable())
        return;
    const std::string name = CGlobals::LOGGED ? GlobalsManager::Settings().UserName() : "undifinied";
    const std::string address = CGlobals::LOGGED ? GlobalsManager::Settings().email : "undifinied";
    // With value 4 and feedback "Nice" the text reads "RATE: 4", an empty line and "FEEDBACK:
    // Nice"; the device report brings its own line breaks.
    const SupportMail mail{.from = engine::Resources::Setting("mailSender"),
                           .subject = "RATING Scopa Fenwaldo: from " + name,
                           .text = fmt::format("RATE: {}\n\nFEEDBACK: {}{}", value, feedback, DeviceReport(address)),
                           .username = name};
    mail.ToRequest().Send([](const LogEventResponse& reply) {
        CLog::Log("Braincloud", (reply.HasErrors() ? "SEND MAIL FAIL: " : "SEND MAIL SUCCESS: ") + reply.JSONString());
    });
}
