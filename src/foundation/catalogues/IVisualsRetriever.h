#pragma once

#include "engine/io/Picture.h"
#include "foundation/data/KeyValue.h"

#include <string>

/// Knows the icons of one kind of reward.
class IVisualsRetriever {
public:
    virtual ~IVisualsRetriever() = default;

    /// The icon of a reward (its code and amount) shown at that position; empty when there is none.
    virtual engine::Picture GetVisuals(const KeyValue<std::string, int>& reward, int index) const = 0;
};
