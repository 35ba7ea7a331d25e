/*
 * Checks the services that scene code leans on: finding and making single instances, reusing
 * pooled rows, removing children, delayed calls and the time of day. Destruction takes effect only
 * when frames run, so the tests destroy, call tester.Run and then look. Weak handles let them ask
 * afterwards whether an object is still there.
 */
#include "foundation/FoundationTest.h"
#include "foundation/scene/DelayedCalls.h"
#include "foundation/scene/Pool.h"
#include "foundation/scene/ServiceLocator.h"
#include "foundation/scene/Singleton.h"
#include "foundation/time/ClockReading.h"
#include "foundation/time/DevicePositionTimeDetector.h"
#include "foundation/util/Helpers.h"

namespace {

using engine::Scene::Create;
using SceneServicesTest = FoundationTest;

// An empty singleton, used by both the locator test and the singleton test.
struct Service : Utilities::Singleton<Service> {};

TEST_F(SceneServicesTest, ALocatorSearchesUntilItFindsAndThenKeepsItsAnswer) {
    ServiceLocator locator;
    // A failed search is not remembered, or the next Get could not find the service added after
    // it.
    EXPECT_EQ(locator.Get<Service>(), nullptr);
    EXPECT_TRUE(console.Contains("Service, returning null!"));

    // The object is created inactive, and the locator must find it even so.
    Service& hidden = Create("Hidden", false).Add<Service>();
    EXPECT_EQ(locator.Get<Service>(), &hidden);

    hidden.Object().Destroy();
    tester.Run(0.1);
    Service& replacement = Create("Replacement").Add<Service>();
    // This locator still holds its first answer, which is destroyed by now, so it gives null and
    // does not search again. A new locator finds the replacement.
    EXPECT_EQ(locator.Get<Service>(), nullptr);
    EXPECT_EQ(ServiceLocator().Get<Service>(), &replacement);
}

TEST_F(SceneServicesTest, ASingletonIsMadeOnDemandRefusesACopyAndIsMadeAgain) {
    Create("Hidden", false).Add<Service>();
    // The inactive instance is passed over, so a new object is made and named after the type.
    const engine::Weak<Service> first = Service::Instance();
    EXPECT_EQ(first->Object().Name(), "Service");

    const engine::Weak<engine::SceneObject> copy = Create("Copy").Add<Service>().Object();
    tester.Run(0.1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Service::Instance(), first.Get());

    first->Object().Destroy();
    tester.Run(0.1);
    // Existing has to be asked before Instance, because Instance would make a new one.
    EXPECT_EQ(Service::Existing(), nullptr);
    EXPECT_TRUE(Service::Instance().IsActiveAndEnabled());
}

TEST_F(SceneServicesTest, APoolReusesCollectedItemsBeforeItGrows) {
    using Handle = engine::Weak<engine::SceneObject>;
    const Handle list = Create("List");
    Pool<Handle> pool([](const Handle& origin) { return Handle(origin->CreateChild("Row")); }, list);
    // This is a copy, while second refers to the item inside the pool. The difference decides
    // which one Collect can free.
    const PoolItem<Handle> copyOfFirst = pool.Get();
    PoolItem<Handle>& second = pool.Get();
    pool.Get();

    pool.Collect(second);
    pool.Collect(copyOfFirst);
    // The address is the same although the pool grew after second was taken, so growing must not
    // move the items.
    EXPECT_EQ(&pool.Get(), &second);
    EXPECT_EQ(list->ChildCount(), 3);
    pool.Get();
    // Collecting the copy did not free the first row. With three rows taken the pool has to make a
    // fourth.
    EXPECT_EQ(list->ChildCount(), 4);
}

TEST_F(SceneServicesTest, ChildrenAreDetachedAtOnceAndDestroyedAtTheEndOfTheFrame) {
    engine::SceneObject& list = Create("List");
    const engine::Weak<engine::SceneObject> row = list.CreateChild("Row");
    list.CreateChild("Header");
    list.CreateChild("Row");

    Helpers::DestroyImmediateAllChildren(list, [](const auto& child) { return child.Name() == "Row"; });
    // Stops the test if the count is wrong, because the next line needs a child at index 0.
    ASSERT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(list.Child(0)->Name(), "Header");
    tester.Run(0.1);
    EXPECT_FALSE(row);
}

TEST_F(SceneServicesTest, DelayedCallsWaitAndStopWithTheirObject) {
    auto& host = Create("Host").Add<engine::Component>();
    std::string calls;
    // A delay of 0 still waits for a frame here, while Invoke with 0 runs its call before it
    // returns. That is why "now" comes first although it was asked for second.
    Utils::CallDelayCoroutine(
        host, [&] { calls += "next "; }, 0);
    ExtensionMethods::Invoke(
        host, [&] { calls += "now "; }, 0);
    ExtensionMethods::Invoke(
        host, [&] { calls += "later "; }, 1);
    ExtensionMethods::Invoke(
        host, [&] { calls += "never "; }, 2);
    EXPECT_EQ(calls, "now ");
    tester.Run(0.9);
    EXPECT_EQ(calls, "now next ");
    tester.Run(0.2);
    // At 1.1 seconds the call due at 1 has run and the one due at 2 is pending; switching the
    // object off cancels it.
    host.Object().SetActive(false);
    tester.Run(2);
    EXPECT_EQ(calls, "now next later ");
}

TEST_F(SceneServicesTest, TheDayFractionComesAfterFiveSecondsAndThenEveryMinute) {
    std::vector<float> minutes;
    const engine::Owner listener;
    // The event carries a fraction of the day, which is turned into minutes: 0.5 becomes 720.
    DevicePositionTimeDetector::OnTimeUpdate.Connect(
        listener, [&](const auto& time) { minutes.push_back(time.currentTime * 24 * 60); });
    const ClockReading start = ClockReading::Local();
    const auto startMinute = static_cast<float>(start.hour * 60 + start.minute);
    Create("Detector").Add<DevicePositionTimeDetector>();

    // The runs add up to 4.9, 64.9 and 65.2 seconds, just before and just after the updates at 5
    // and 65.
    tester.Run(4.9);
    EXPECT_THAT(minutes, testing::IsEmpty());
    tester.Run(60);
    EXPECT_THAT(minutes, testing::SizeIs(1));
    tester.Run(0.3);
    EXPECT_THAT(minutes, testing::Pointwise(testing::FloatNear(0.01F), {startMinute, startMinute + 1}));
}

} // namespace
