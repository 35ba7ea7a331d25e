/*
 * Checks the older helpers: the topic bus, singletons, rotation over time, debug drawings, sun
 * times and the readers of social replies. The first four tests share the engine fixture, and
 * where an effect needs time they let it pass with tester.Run before they look at the outcome. The
 * remaining tests call static functions and compare what comes back, so they need no fixture.
 */
#include "foundation/FoundationTest.h"
#include "foundation/legacy/DeviceUtil.h"
#include "foundation/legacy/EVMLight.h"
#include "foundation/legacy/EnumsHelper.h"
#include "foundation/legacy/Rotate.h"
#include "foundation/legacy/SingletonBehaviour.h"
#include "foundation/legacy/SocialUtil.h"
#include "foundation/legacy/SunTimes.h"

#include <nlohmann/json.hpp>

// Only Cards gets a description here; Frame is left out on purpose for the lookup that must give
// an empty string. The specialisation has to stand before the first use that would instantiate the
// general template.
template <>
inline const std::map<ItemType, MyDescriptionAttribute> EnumsHelper::kAttributes<MyDescriptionAttribute, ItemType>{
    {ItemType::Cards, {"A deck"}}};

namespace {

using namespace Ostravelkin::Runtime;
using namespace std::chrono_literals;
using engine::Scene::Create;
using LegacyTest = FoundationTest;

TEST_F(LegacyTest, ATopicCallsEachListenerOnceAndGivesTheLastResult) {
    constexpr GameEvent kTopic = GameEvent::Nakama_LoginStarted;
    int calls = 0;
    auto& component = Create("Listener").Add<engine::Component>();
    // The comma operator counts the call and then returns the doubled number. The null owner ties
    // this listener to no component, so it outlasts the scene switch below.
    const EVMLight::CustomFunction<int, int> twice{nullptr, "Twice", [&](int n) { return ++calls, n * 2; }};
    const EVMLight::CustomFunction<int, int> negated{&component, "Negated", [](int n) { return -n; }};
    EVMLight::SubscribeTo(kTopic, twice);
    EVMLight::SubscribeTo(kTopic, negated);
    EVMLight::SubscribeTo(kTopic, twice);
    EXPECT_TRUE(console.Contains("Listener to Add: Twice to this topic: Nakama_LoginStarted already registered"));
    // Both listeners run in the order they were added: 4 gives 8 and then -4, and only the last
    // result is returned. The refused second registration shows in calls, which would otherwise be
    // 2.
    EXPECT_EQ(EVMLight::Invoke<int>(kTopic, 4), -4);
    EXPECT_EQ(calls, 1);

    // The list is swapped for an empty one before the loop, so a remover cannot disturb the list
    // being walked. Only the listener owned by the component goes.
    for (const auto& remove : std::exchange(EVMLight::ListenersToRemoveOnSceneSwitch, {})) {
        remove();
    }
    EXPECT_EQ(EVMLight::Invoke<int>(kTopic, 4), 8);

    EVMLight::UnSubscribeBy(kTopic, twice);
    // With no listener left the result is the zero value of int, and the console says why.
    EXPECT_EQ(EVMLight::Invoke<int>(kTopic, 4), 0);
    EXPECT_TRUE(console.Contains("no delegates attached"));
}

TEST_F(LegacyTest, ASecondSingletonLosesItsComponentButKeepsItsObject) {
    auto& first = Create("First").Add<GameDataManager>();
    // The handle points to the object and not to the component, because the component is about to
    // go while the object must still answer Get.
    const engine::Weak<engine::SceneObject> second = Create("Second").Add<GameDataManager>().Object();
    tester.Run(0.1);
    EXPECT_TRUE(console.Contains("More than one singleton object of type GameDataManager exists."));
    EXPECT_EQ(GameDataManager::Instance(), &first);
    EXPECT_EQ(second->Get<GameDataManager>(), nullptr);
}

TEST_F(LegacyTest, RotateTurnsAHundredDegreesASecond) {
    const engine::SceneObject& object = Create("Spinner").Add<Rotate>().Object();
    tester.Run(0.5);
    // Half a second at 100 degrees a second gives 50; the tolerance of 2 degrees allows for 0.02
    // seconds of frame timing.
    EXPECT_NEAR(object.Rotation().EulerAngles().y, 50, 2);
}

TEST_F(LegacyTest, ADebugDrawingLastsOneFrame) {
    Util::DrawSimpleText({10, 10}, {}, "debug");
    Util::DrawActualSizeTexture({10, 40}, engine::Picture::Load("icons/coin"));
    EXPECT_NE(engine::Scene::FindObject("DebugDrawing"), nullptr);
    tester.Run(0.05);
    EXPECT_EQ(engine::Scene::FindObject("DebugDrawing"), nullptr);
}

TEST(SunTimesTest, MatchesTheAlmanacForRomeAtMidsummer) {
    // The coordinates are degrees, minutes and seconds, so 41, 54, 0 means 41.9. The last argument
    // is the offset from UTC, and the times that come back are local ones.
    const auto rome = SunTimes::CalculateSunRiseSetTimes({{41, 54, 0}}, {{12, 30, 0}}, 2024y / 6 / 21, 2h).value();
    EXPECT_TRUE(rome.isSunrise && rome.isSunset);
    EXPECT_LE(abs(rome.riseTime - (5h + 35min)), 1min);
    EXPECT_LE(abs(rome.setTime - (20h + 49min)), 1min);
}

TEST(SunTimesTest, KnowsPolarNightPolarDayAndAZoneThatDoesNotFit) {
    const auto night = SunTimes::CalculateSunRiseSetTimes(78.2, 15.6, 2024y / 12 / 21, 1h).value();
    // A single flag marks a day without a change: only isSunset means the sun stays down, only
    // isSunrise means it stays up.
    EXPECT_TRUE(!night.isSunrise && night.isSunset);
    const auto day = SunTimes::CalculateSunRiseSetTimes(78.2, 15.6, 2024y / 6 / 21, 2h).value();
    EXPECT_TRUE(day.isSunrise && !day.isSunset);
    // At 15 degrees an hour, longitude -10 lies 40 minutes behind UTC. An offset of one hour ahead
    // does not fit that, so the result is empty.
    EXPECT_FALSE(SunTimes::CalculateSunRiseSetTimes(45.0, -10.0, 2024y / 6 / 21, 1h));
}

TEST(LegacyUtilTest, ReadsSocialRepliesVersionsAndDescriptions) {
    EXPECT_EQ(Util::GetPictureURL("7", 64, {}, "square"), "/7/picture?g&width=64&type=square&redirect=false");
    EXPECT_EQ(Util::DeserializePictureURLString(R"({"data":{"url":"u"}})"), "u");
    EXPECT_EQ(Util::DeserializePictureURLString("<html>"), std::nullopt);
    EXPECT_EQ(Util::DeserializeJSONFriends(R"({"friends":{"data":[1,2]}})").dump(), "[1,2]");
    EXPECT_EQ(Util::DeserializeJSONFriends(R"({"friends":3})").dump(), "[]");
    EXPECT_TRUE(Util::isIOS_10_3_Above("10.3") && Util::isIOS_10_3_Above("11"));
    EXPECT_FALSE(Util::isIOS_10_3_Above("10.2.9") || Util::isIOS_10_3_Above(""));
    EXPECT_EQ(EnumsHelper::GetDescription(ItemType::Cards), "A deck");
    EXPECT_EQ(EnumsHelper::GetDescription(ItemType::Frame), "");
}

} // namespace
