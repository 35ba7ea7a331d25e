#pragma once

#include "engine/views/View.h"
#include "support/EngineTest.h"
#include "support/RestCheck.h"

#include <algorithm>
#include <string>

/// Something that loops for ever, as the app shows it: a QML file and what the app sets on it.
struct LivelyEffect {
    const char* file;
    engine::Value::Record properties;
    /// From the moment it shows: the lively time, and the motion that it then ends.
    double untilStill = 6;
    /// The picture of its part called "icon", which the app gives it.
    const char* icon = nullptr;
};

/// Each effect of a module on the screen by itself, which must rest once the player stands still and move again when
/// they stir. A module's tests instantiate it over their effects, in one file of their program:
///     INSTANTIATE_TEST_SUITE_P(Rewards, LivelyEffects, testing::ValuesIn(kEffects), LivelyEffectName);
class LivelyEffects : public EngineTest, public testing::WithParamInterface<LivelyEffect> {
protected:
    LivelyEffects() { host.InstantShow(); }

    engine::View& host = Spawn<engine::View>("Host", engine::Route{"Test", "Host"}, "engine/Kit/View.qml");
};

TEST_P(LivelyEffects, RestOnceThePlayerStandsStillAndMoveAgainWhenTheyStir) {
    const LivelyEffect& effect = GetParam();
    const engine::Item item = host.Root().Create(effect.file, effect.properties);
    if (effect.icon)
        item.Find("icon").Set("name", effect.icon);
    tester.Frame();
    ExpectRestsUntilStirred(tester, item, effect.untilStill);
}

inline std::string LivelyEffectName(const testing::TestParamInfo<LivelyEffect>& effect) {
    std::string name = effect.param.file;
    name = name.substr(name.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}
