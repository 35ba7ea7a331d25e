#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/views/Item.h"

/// Keeps an item that fills its parent below the display's cut-out.
class SafeAreaInset : public engine::Component {
public:
    explicit SafeAreaInset(engine::Item item) : item_(std::move(item)) {}

    void UpdateRect();

protected:
    void Awake() override { UpdateRect(); }

private:
    engine::Item item_;
};

/// Notices a cut-out that the display reports only some time after the start.
class NotchSafeAreaHandler : public engine::Component {
public:
    /// Waits a few seconds for a cut-out, stores the safe area's top in the preference "SafeAreaHeight" and calls
    /// `onRecorded`. Ends early when the cut-out or the preference is there already.
    static engine::Routine RecordSafeArea(engine::Action onRecorded);
    static void UpdateAllSafePaddings();

    void CheckSafeArea();
};
