#pragma once

#include "engine/views/Item.h"
#include "foundation/scene/Singleton.h"

/// Puts a badge on the top right corner of a button that has news.
class NotificationIconCreator : public Utilities::Singleton<NotificationIconCreator> {
public:
    static constexpr const char* kIconName = "NotificationIcon - Instance";

    /// An item has at most one.
    void CreateIcon(const engine::Item& target) const;
    void RemoveIcon(const engine::Item& target) const;
    /// Makes the badge if need be. It shows the counter from 2 up.
    void UpdateIcon(const engine::Item& target, int counter) const;
};
