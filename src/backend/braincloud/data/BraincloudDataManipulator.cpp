/*
 * Runs event scripts by name for the rest of the class, turning typed attributes into request
 * values and replies into a result with data.
 */
#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/ScriptCalls.h"

void BraincloudDataManipulator::EventRequest(const std::string& eventKey, const EventAttributes& attributes,
                                             EventCallback onResult) {
    LogEventRequest request = EventScript(eventKey);
    // The generic lambda hands over the held value in its own type, so a flag is not turned into
    // text.
    for (const auto& [name, value] : attributes)
        request.SetEventAttribute(name, std::visit([](const auto& held) { return BCGSValue(held); }, value));
    request.Send(Guard([this, onResult](const LogEventResponse& reply) {
        // The reply is converted even after a failure, so callers can read its data.
        CallIfSet(onResult, reply.HasErrors() ? ResponseType::Fail : ResponseType::Success,
                  ConvertReply<EventResponseData>(Service(), reply));
    }));
}

void BraincloudDataManipulator::PlayerEventRequest(const std::string& eventKey, const EventAttributes& attributes,
                                                   EventCallback onResult) {
    // Without a login nothing is sent, and the callback gets null data at once.
    if (Service().IsLoggedIn())
        EventRequest(eventKey, attributes, std::move(onResult));
    else
        CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
}
