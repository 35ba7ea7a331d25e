/*
 * Applies layout settings that depend on the screen's aspect ratio. `ChooseKey` picks the position
 * of the matching key, and the handlers below it apply the chosen entry as margins, as a scale or
 * as values passed to receivers. The margin and value handlers do this in `Awake`, the scale
 * handler whenever `Refresh` is called.
 */
#include "ui/layout/AspectRatioHandlers.h"

#include "engine/scene/SceneObject.h"
#include "foundation/log/CLog.h"

#include <algorithm>

// An exact match wins, and the first one if a key occurs twice. Otherwise the nearest key is used
// if the behaviour allows it, and the fallback is logged. The result is a position in `keys`: a
// match on the third key gives 2.
std::optional<std::size_t> AspectRatioHandler::ChooseKey(const std::vector<AspectRatioType>& keys) const {
    const AspectRatioType current = AspectRatioUtils::GetCurrentAspectRatio();
    auto key = std::ranges::find(keys, current);
    if (key == keys.end()) {
        if (behaviour_ == EAspectRatioHandlerBehaviour::ApplyOnNearestAspectRatio)
            key = std::ranges::find(keys, AspectRatioUtils::GetNearestAspectRatio(keys));
        CLog::Log("Game",
                  fmt::format("Aspect ratio {} is not defined for {}; using {}", AspectRatioUtils::Name(current),
                              Object().Name(), key == keys.end() ? "none" : AspectRatioUtils::Name(*key)));
    }
    // Reached with no match when the behaviour forbids the nearest key or when `keys` is empty.
    if (key == keys.end())
        return std::nullopt;
    return static_cast<std::size_t>(key - keys.begin());
}

uiRectAspectRatioHandler::uiRectAspectRatioHandler(engine::Item item, EAspectRatioHandlerBehaviour behaviour,
                                                   ByAspectRatio<RectUtils> ratioRectCollection)
    : AspectRatioHandler(behaviour), item_(std::move(item)), ratioRectCollection_(std::move(ratioRectCollection)) {}

void uiRectAspectRatioHandler::Awake() {
    const auto* entry = Choose(ratioRectCollection_);
    // Without an entry the item keeps the margins it has.
    if (!entry)
        return;
    item_.Set("anchors.leftMargin", entry->second.left);
    item_.Set("anchors.topMargin", entry->second.top);
    item_.Set("anchors.rightMargin", entry->second.right);
    item_.Set("anchors.bottomMargin", entry->second.bottom);
}

uiScaleAspectRatioHandler::uiScaleAspectRatioHandler(engine::Item item, EAspectRatioHandlerBehaviour behaviour,
                                                     ByAspectRatio<float> ratioScaleCollection)
    : AspectRatioHandler(behaviour), item_(std::move(item)), ratioScaleCollection_(std::move(ratioScaleCollection)) {}

void uiScaleAspectRatioHandler::Refresh() {
    const auto* entry = Choose(ratioScaleCollection_);
    // Without an entry the scale goes back to 1, so an earlier scale does not linger.
    item_.SetScale(entry ? entry->second : 1);
}

uiValueAspectRatioHandler::uiValueAspectRatioHandler(Receivers aspectRatioValueReceivers,
                                                     EAspectRatioHandlerBehaviour behaviour,
                                                     ByAspectRatio<AspectRatioValues> ratioValuesCollection)
    : AspectRatioHandler(behaviour), aspectRatioValueReceivers_(std::move(aspectRatioValueReceivers)),
      ratioValuesCollection_(std::move(ratioValuesCollection)) {}

// Receivers get the key of the chosen entry, which after a nearest match differs from the screen's
// own ratio. Empty receivers are skipped, and without an entry none is called.
void uiValueAspectRatioHandler::Awake() {
    if (const auto* entry = Choose(ratioValuesCollection_))
        for (const auto& receiver : aspectRatioValueReceivers_)
            if (receiver)
                receiver->OnAspectRatioValuesChanged(entry->first, entry->second);
}
