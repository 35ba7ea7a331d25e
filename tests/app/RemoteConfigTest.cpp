/*
 * Runs the remote configuration step against an embedded cloud whose answer mixes good, malformed
 * and missing values, and checks which of them reach CGlobals. Launch builds new scene objects on
 * default globals, while the cloud and the service live as long as the test, so a second launch
 * can meet what the first one cached.
 */
#include "app/config/OVRemoteConfig.h"
#include "foundation/player/CGlobals.h"
#include "foundation/startup/DataInitialiser.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "platform/config/CloudRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace {

class RemoteConfig : public EngineTest {
protected:
    /// Runs the step as a new launch would, and counts how often it ends.
    int Launch() {
        // The globals are static: without the reset, values applied by an earlier launch would
        // still be there and look like new ones.
        CGlobals::ResetToDefaults();
        engine::SceneObject& object = engine::Scene::Create("Chain");
        object.CreateChild("Config", false).Add<OVRemoteConfig>(service);
        int endings = 0;
        auto& chain = object.Add<DataInitialiser>();
        chain.OnStep.Connect(chain, [&] { ++endings; });
        tester.Run(20);
        return endings;
    }

    FreshPlayerState player;
    platform::CloudClient cloud{MakeEmbeddedTransport(data.Path(), R"({"remote": {
        "REWARD_MULTIPLIER": 7, "REWARD_FREQUENCY": 4, "SHOW_AUTOPROMO": false, "BROKEN": "{no",
        "PRIZES": {"win": "many"}, "EXP_POINTS": {"win": 30}}})")};
    platform::CloudRemoteConfig service;
};

TEST_F(RemoteConfig, FreshValuesAreAppliedAndBadOnesKeepTheirDefaults) {
    EXPECT_EQ(Launch(), 1);
    // EXP_POINTS carries only "win", whose 30 goes to both the single and the multiplayer value;
    // the other two are expected at 5 and 2.
    EXPECT_EQ(std::tuple(CGlobals::EXP_SINGLE, CGlobals::EXP_MULTI, CGlobals::EXP_LOSE, CGlobals::EXP_ZERO),
              std::tuple(30, 30, 5, 2));
    EXPECT_EQ(CGlobals::REWARD_FREQUENCY, 4);
    EXPECT_EQ(CGlobals::REWARD_MULTPLIER, 2);
    EXPECT_FALSE(CGlobals::SHOW_AUTOPROMO_REMOTE);
    // In turn: text that is not valid JSON, a "win" that is not a number, and two keys the answer
    // lacks. Each gives the fallback, 9.
    for (const char* key : {"BROKEN", "PRIZES", "VERSIONS_CONFIG", "ABSENT"})
        EXPECT_EQ(OVRemoteConfig::GetJsonField(key, "win", 9), 9) << key;
    // An object asked for as a number gives the fallback as well.
    EXPECT_EQ(OVRemoteConfig::GetInt("EXP_POINTS", 9), 9);
}

TEST_F(RemoteConfig, WithoutAnAnswerTheStepEndsOnceAndTheCacheIsReadButNotApplied) {
    // Run with the network up, only to fill the cache for the launches below.
    Launch();
    for (const auto network : {platform::Network::Down, platform::Network::Silent}) {
        cloud.Link().SetNetwork(network);
        EXPECT_EQ(Launch(), 1);
        // 20 and not the 30 from the cloud shows that nothing was applied, while the 7 below still
        // comes from the cache.
        EXPECT_EQ(CGlobals::EXP_SINGLE, 20);
        EXPECT_EQ(OVRemoteConfig::GetInt("REWARD_MULTIPLIER"), 7);
    }
}

} // namespace
