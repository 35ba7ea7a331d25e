/*
 * Keeps no list of badges: a badge is found by its name among the direct children of its target,
 * so the item tree is the only record.
 */
#include "ui/player/NotificationIconCreator.h"

#include "engine/views/Controls.h"
#include "foundation/log/CLog.h"

namespace {

engine::Item IconOf(const engine::Item& target) {
    for (const engine::Item& child : target.Children())
        if (child.Name() == NotificationIconCreator::kIconName)
            return child;
    return {};
}

} // namespace

void NotificationIconCreator::CreateIcon(const engine::Item& target) const {
    if (IconOf(target))
        return CLog::Log("Game",
                         "'" + target.Name() +
                             "' already has a notification icon! You cannot create another on the same object.");
    // The name has to be `kIconName`, or `IconOf` would not find the badge again.
    target.Create("ui/player/NotificationIcon.qml", {{"objectName", kIconName}});
}

void NotificationIconCreator::RemoveIcon(const engine::Item& target) const {
    IconOf(target).Destroy();
}

void NotificationIconCreator::UpdateIcon(const engine::Item& target, int counter) const {
    if (!IconOf(target))
        CreateIcon(target);
    // A counter of 2 shows "2", while 1 or 0 leaves the badge blank but in place.
    IconOf(target).As<engine::Label>().SetText(counter > 1 ? std::to_string(counter) : "");
}
