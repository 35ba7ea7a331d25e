/*
 * Supplies the values that script calls have in common, read afresh from the settings, edition and
 * device each time.
 */
#include "backend/braincloud/ScriptCalls.h"

#include "engine/system/Device.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"

LogEventRequest EventScript(std::string_view eventKey) {
    // The limit is read per request, so a changed setting applies from the next call.
    return LogEventRequest().SetEventKey(eventKey).SetMaxResponseTimeInMillis(
        GlobalsManager::Settings().timeoutRequest);
}

std::string GameSegment() {
    return Edition::Current().Segment();
}

BCGSDictionary Segments() {
    return {{"GAME", GameSegment()}};
}

std::string DeviceTypeName() {
    using engine::Device::Platform;
    const Platform platform = engine::Device::GetPlatform();
    return platform == Platform::Android || platform == Platform::IOS ? "Handheld" : "Desktop";
}
