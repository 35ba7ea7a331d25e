#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Item.h"
#include "ui/layout/AspectRatioUtils.h"

#include <optional>

// Each handler applies the values for the screen's shape once, when it wakes.

enum class EAspectRatioHandlerBehaviour { ApplyOnlyOnMatchingAspectRatio, ApplyOnNearestAspectRatio };

template <class T>
using ByAspectRatio = std::vector<std::pair<AspectRatioType, T>>;

class AspectRatioHandler : public engine::Component {
protected:
    explicit AspectRatioHandler(EAspectRatioHandlerBehaviour behaviour) : behaviour_(behaviour) {}

    /// The entry for this screen; null when there is none.
    template <class T>
    const std::pair<AspectRatioType, T>* Choose(const ByAspectRatio<T>& entries) const {
        std::vector<AspectRatioType> keys;
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        const auto index = ChooseKey(keys);
        return index ? &entries[*index] : nullptr;
    }

private:
    std::optional<std::size_t> ChooseKey(const std::vector<AspectRatioType>& keys) const;

    EAspectRatioHandlerBehaviour behaviour_;
};

struct RectUtils {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Insets an item from its anchors.
class uiRectAspectRatioHandler : public AspectRatioHandler {
public:
    uiRectAspectRatioHandler(engine::Item item, EAspectRatioHandlerBehaviour behaviour,
                             ByAspectRatio<RectUtils> ratioRectCollection);

protected:
    void Awake() override;

private:
    engine::Item item_;
    ByAspectRatio<RectUtils> ratioRectCollection_;
};

/// Scales an item; by 1 on a screen that it has no value for.
class uiScaleAspectRatioHandler : public AspectRatioHandler {
public:
    uiScaleAspectRatioHandler(engine::Item item, EAspectRatioHandlerBehaviour behaviour,
                              ByAspectRatio<float> ratioScaleCollection);

    void Refresh();

protected:
    void Awake() override { Refresh(); }

private:
    engine::Item item_;
    ByAspectRatio<float> ratioScaleCollection_;
};

/// Hands named numbers to other components.
class uiValueAspectRatioHandler : public AspectRatioHandler {
public:
    using Receivers = std::vector<engine::Weak<IAspectRatioValuesChanged>>;

    uiValueAspectRatioHandler(Receivers aspectRatioValueReceivers, EAspectRatioHandlerBehaviour behaviour,
                              ByAspectRatio<AspectRatioValues> ratioValuesCollection);

protected:
    void Awake() override;

private:
    Receivers aspectRatioValueReceivers_;
    ByAspectRatio<AspectRatioValues> ratioValuesCollection_;
};
