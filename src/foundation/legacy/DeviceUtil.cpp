/*
 * Small helpers for safe-area padding, version and time conversion, and debug drawing. The two
 * padding overloads meet in `ApplyPadding` and the two drawing functions in `DrawForOneFrame`; the
 * rest stand alone and keep no state.
 */
#include "foundation/legacy/DeviceUtil.h"

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/views/Widget.h"
#include "foundation/log/CLog.h"
#include "foundation/time/ClockReading.h"

namespace {

void ApplyPadding(SafePadding* padding, float influence, const std::string& place) {
    if (!padding) {
        CLog::Log("No safe-area padding component was found" + place);
        return;
    }
    // The influence is set first so that the update can take it into account.
    padding->SetInfluence(influence);
    padding->UpdateRect();
}

void DrawForOneFrame(engine::Vec2 position, const engine::Value::Record& properties) {
    engine::SceneObject& object = engine::Scene::Create("DebugDrawing");
    auto& drawing = object.Add<engine::Widget>("foundation/legacy/DebugDrawing.qml", engine::Layer::System, properties);
    drawing.Root().SetPosition(position);
    // The object is destroyed through a call queued with no delay, not here, so that it can still
    // be drawn.
    drawing.Invoke(0, [&object] { object.Destroy(); });
}

} // namespace

void Util::UpdateSafePadding(SafePadding* padding) {
    ApplyPadding(padding, 1, "");
}

void Util::UpdateSafePadding(const engine::SceneObject& object, float influence) {
    ApplyPadding(object.Get<SafePadding>(), influence, " on " + object.Name());
}

bool Util::isIOS_10_3_Above(std::string_view version) {
    const auto pieces = engine::Text::Split(version, '.', engine::Text::Empties::Drop);
    const auto number = [&](std::size_t index) {
        return index < pieces.size() ? engine::Text::ToInt(pieces[index]).value_or(0) : 0;
    };
    // Pairs compare the major number first: "11.0" passes as (11, 0), while "10.2.9" fails as (10,
    // 2). A missing or unreadable piece counts as 0, so an empty version fails.
    return std::pair(number(0), number(1)) >= std::pair(10, 3);
}

long long Util::ConvertToEpochDate(std::chrono::system_clock::time_point moment) {
    // The cast drops the fraction: half a second before 1970 gives 0, not -1.
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

float Util::GetTime() {
    const ClockReading now = ClockReading::Local();
    // Minutes count as hundredths: 18:30 becomes 18.30 / 24 = 0.7625. The result stays below 1,
    // since 23:59 gives 23.59 / 24.
    return (static_cast<float>(now.hour) + static_cast<float>(now.minute) / 100) / 24;
}

void Util::DrawActualSizeTexture(engine::Vec2 position, const engine::Picture& picture, float scale) {
    DrawForOneFrame(position, {{"art", picture},
                               {"artWidth", static_cast<float>(picture.Width()) * scale},
                               {"artHeight", static_cast<float>(picture.Height()) * scale}});
}

void Util::DrawSimpleText(engine::Vec2 position, engine::Color style, std::string_view text) {
    DrawForOneFrame(position, {{"caption", text}, {"ink", style}});
}
