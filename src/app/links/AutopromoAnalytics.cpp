/*
 * Reports each tap on a promotion banner to analytics, together with the view that is active at
 * that moment.
 */
#include "app/links/AutopromoAnalytics.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"

void AutopromoAnalytics::Start() {
    if (!button_)
        return CLog::Log("Autopromo Button not found in " + Object().Name() + ", please check the missing reference");
    button_.OnClick(*this, [this] { SendAnalyticsData(); });
}

void AutopromoAnalytics::SendAnalyticsData() const {
    using engine::Text::Replace;
    // The banner's name is what remains of the object's name: "Autopromo - Summer(Clone)" is
    // reported as "Summer".
    const std::string banner = Replace(Replace(Object().Name(), "Autopromo - ", ""), "(Clone)", "");
    EventSystem::Raise(&IAnalyticsCallbacks::OnAutopromoSelected, banner, engine::Flow::ActiveNode());
}
