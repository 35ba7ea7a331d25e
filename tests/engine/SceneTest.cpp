/*
 * Tests the life of scene objects and components, and the timed work they own: delayed calls,
 * routines and tweens. A witness component writes its callbacks and routine steps to the fixture's
 * log, and the tests compare that log with the exact order expected. The tester moves time on by a
 * frame or by a number of seconds. Most tests take their witness from Started(), which has already
 * put the opening callbacks behind it and emptied the log.
 */
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Log& log) : log_(log) {}

    // Writes the first number as soon as it is started, before any wait. It also waits after the
    // last number, so Count(2) takes two seconds, while Count(0) ends without waiting at all.
    Routine Count(int times) {
        for (int count = 1; count <= times; ++count) {
            log_.push_back(std::to_string(count));
            co_await Seconds(1);
        }
    }

    // Takes three seconds: one for the first count, none for the empty one, two for the last. The
    // empty one shows that a nested routine which never waits still hands control back.
    Routine CountTwice() {
        co_await Count(1);
        co_await Count(0);
        co_await Count(2);
        log_.push_back("over");
    }

    Routine Spin(int frames) {
        for (; frames > 0; --frames)
            co_await NextFrame();
    }

    // The object dies while its own routine is running, so the second wait must never come back.
    Routine Perish() {
        co_await NextFrame();
        Object().Destroy();
        co_await NextFrame();
        log_.push_back("after death");
    }

    Action onUpdate;

protected:
    void Awake() override { log_.push_back("awake"); }
    void OnEnable() override { log_.push_back("enable"); }
    void Start() override { log_.push_back("start"); }
    void Update() override { onUpdate ? onUpdate() : void(); }
    void OnDisable() override { log_.push_back("disable"); }
    void OnDestroy() override { log_.push_back("destroy"); }

private:
    Log& log_;
};

struct SceneTest : EngineTest {
    // Ends the scenes while the log still exists, because witnesses destroyed here write "disable"
    // and "destroy" into it. Members are gone by the time the base destructor runs.
    ~SceneTest() override { runtime.EndScenes(); }

    // One frame brings "awake", "enable" and "start", which are then cleared so that a test sees
    // only what follows.
    Witness& Started() {
        auto& witness = Spawn<Witness>("witness", log);
        tester.Frame();
        log.clear();
        return witness;
    }

    Log log;
};

TEST_F(SceneTest, AComponentWaitsForItsParentAndIsDestroyedAtTheEndOfTheFrame) {
    SceneObject& parent = Scene::Create("parent", false);
    // Under an inactive parent the child gets no callbacks, not even "awake", and is found only
    // when inactive objects are included.
    const Weak<Witness> witness = parent.CreateChild("child").Add<Witness>(log);
    tester.Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Scene::Find<Witness>());
    EXPECT_TRUE(Scene::Find<Witness>(Inactive::Include));

    parent.SetActive(true);
    // Destroying only marks the object: the witness is still there on the next line, and even gets
    // its "start" in the coming frame before it goes.
    parent.Destroy();
    EXPECT_TRUE(witness);
    tester.Frame();
    EXPECT_THAT(log, ElementsAre("awake", "enable", "start", "disable", "destroy"));
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->IsEnabled(), std::logic_error);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnyOfItsCallbacks) {
    // From its update, a delayed call, a routine and a tween step.
    const std::vector<std::function<void(Witness&)>> ways{
        [](Witness& self) { self.onUpdate = [&self] { self.Object().Destroy(); }; },
        [](Witness& self) { self.Invoke(0, [&self] { self.Object().Destroy(); }); },
        [](Witness& self) { self.StartRoutine(self.Perish()); },
        [](Witness& self) { self.Tween({.duration = 5}, [&self](float) { self.Object().Destroy(); }); },
    };
    for (const auto& way : ways) {
        Witness& witness = Started();
        // The repeating call and the guarded callback are bait: either would add "late" if it
        // outlived the witness.
        witness.InvokeRepeating("late", 1, 1, [this] { log.push_back("late"); });
        auto callback = witness.Guard([this] { log.push_back("late"); });
        way(witness);
        // Six seconds outlast the five-second tween and several beats of the repeating call.
        tester.Run(6);
        callback();
        EXPECT_THAT(log, ElementsAre("disable", "destroy"));
    }
}

TEST_F(SceneTest, APlainOwnerMayBeDeletedInsideItsOwnCall) {
    auto owner = std::make_unique<Owner>();
    // The tween deletes its owner from its own step, after which neither its closing callback nor
    // the waiting call may run.
    owner->Tween(
        {}, [&](float) { owner.reset(); }, [&] { log.push_back("done"); });
    owner->Invoke(0, [&] { log.push_back("late"); });
    tester.Run(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, TimeScaleZeroFreezesOnlyScaledWork) {
    Witness& witness = Started();
    Time::SetScale(0);
    // A delay of 0 means the next frame, even when scaled time stands still.
    witness.Invoke(0, [this] { log.push_back("next frame"); });
    witness.Invoke(1, [this] { log.push_back("scaled"); });
    witness.Invoke("dropped", 1, [this] { log.push_back("dropped"); });
    witness.InvokeUnscaled("", 1, [this] { log.push_back("unscaled"); });
    witness.CancelInvoke("dropped");
    EXPECT_TRUE(log.empty());
    tester.Run(2);
    EXPECT_THAT(log, ElementsAre("next frame", "unscaled"));

    Time::SetScale(2);
    // Half a second at double speed is the one scaled second that the remaining call still waits
    // for.
    tester.Run(0.5);
    EXPECT_THAT(log, ElementsAre("next frame", "unscaled", "scaled"));
}

TEST_F(SceneTest, RoutinesNestAndStopWhenTheirObjectIsDeactivated) {
    Witness& witness = Started();
    witness.StartRoutine(witness.CountTwice());
    EXPECT_THAT(log, ElementsAre("1"));
    // The second "1" comes after one second, "2" after two and "over" after three.
    tester.Run(3);
    EXPECT_THAT(log, ElementsAre("1", "1", "2", "over"));

    log.clear();
    const Task task = witness.StartRoutine(witness.Count(9));
    // Deactivating ends the routine for good, so "2" never follows.
    witness.Object().SetActive(false);
    tester.Run(3);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_THAT(log, ElementsAre("1", "disable"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    Witness& witness = Started();
    // Both calls fall due in the same frame; the throw must not keep the second from running, and
    // its text goes to the console's faults.
    witness.Invoke(0, [] { throw std::runtime_error("boom"); });
    witness.Invoke(0, [this] { log.push_back("next"); });
    tester.Frame();
    EXPECT_THAT(log, ElementsAre("next"));
    EXPECT_THAT(Console::TakeFaults(), ElementsAre("Exception: boom"));
}

TEST_F(SceneTest, ReloadingBuildsTheSceneAnewAndSparesWhatIsKept) {
    Scene::Define("Intro", [this] { Scene::Create("witness").Add<Witness>(log); });
    Scene::Load("Intro");
    tester.Frame();
    const Weak<Witness> first = Scene::Find<Witness>();
    const Weak<SceneObject> kept = Scene::Create("kept");
    const Weak<SceneObject> loose = Scene::Create("loose");
    Scene::KeepAcrossLoads(*kept);

    // The scene is loaded again from the callback of its own unloading. The loose object goes with
    // the old scene although the scene's builder did not make it.
    Scene::Unload("Intro", [] { Scene::Load("Intro"); });
    tester.Run(0.1);
    EXPECT_FALSE(first || loose);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::FindAll<Witness>().size(), 1U);
    EXPECT_EQ(Scene::ActiveName(), "Intro");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& slot = Scene::Create("slot");
    slot.SetLocalPosition({1, 1, 0});
    slot.SetLocalRotation(Quat::Euler(0, 0, 90));
    slot.SetLocalScale({2, 2, 1});
    SceneObject& card = Scene::Create("card");
    card.SetLocalPosition({1, 3, 0});

    // In the world the card is (0, 2) away from the slot. Turning that back by 90 degrees gives
    // (2, 0), and halving it for the slot's scale gives the local (1, 0). The card's own turn
    // becomes -90, read as 270.
    card.SetParent(&slot);
    EXPECT_LT((card.Position() - Vec3{1, 3, 0}).Length(), 1e-5);
    EXPECT_LT((card.LocalPosition() - Vec3{1, 0, 0}).Length(), 1e-5);
    EXPECT_EQ(card.LocalScale(), (Vec3{0.5F, 0.5F, 1}));
    EXPECT_NEAR(card.LocalRotation().EulerAngles().z, 270, 1e-3);
    // A parent cannot become the child of its own child.
    EXPECT_THROW(slot.SetParent(&card), std::logic_error);
}

} // namespace

TEST_F(SceneTest, TheSchedulerKnowsHowLongNothingIsDue) {
    auto& scheduler = Service<Scheduler>();
    const auto toWork = [&] { return scheduler.SecondsToWork(); };
    Witness& witness = Started();
    // The answer with nothing scheduled, against which the later idle moments are compared.
    const double idle = toWork();

    Task call = witness.Invoke(3, [] {});
    EXPECT_NEAR(toWork(), 3, 1e-6);
    Time::SetScale(0.5);
    EXPECT_NEAR(toWork(), 6, 1e-6) << "scaled time passes at half the real speed";
    // The nearest work counts: two real seconds come before the six that the scaled call needs.
    Task unscaled = witness.InvokeUnscaled("", 2, [] {});
    EXPECT_NEAR(toWork(), 2, 1e-6);
    Time::SetScale(0);
    unscaled.Stop();
    EXPECT_EQ(toWork(), idle) << "at time scale 0 scaled work never falls due";
    Time::SetScale(1);
    call.Stop();

    // A routine is due when its innermost wait ends, and every frame while it waits for the next.
    const Task routine = witness.StartRoutine(witness.CountTwice());
    EXPECT_NEAR(toWork(), 1, 1e-6);
    // The first count ended at 1 s and the second waits until 2 s, which leaves half a second,
    // give or take a frame.
    tester.Run(1.5);
    EXPECT_NEAR(toWork(), 0.5, 0.02);
    tester.Run(3);
    EXPECT_FALSE(routine.IsRunning());
    const Task spinning = witness.StartRoutine(witness.Spin(2));
    EXPECT_EQ(toWork(), 0);
    tester.Run(0.1);
    EXPECT_FALSE(spinning.IsRunning());
    EXPECT_EQ(toWork(), idle);

    // During its delay a tween is due only when the delay ends. It then runs from 2 s to 3 s, so
    // the checks at 2.5 s and 3.5 s find it moving and finished.
    const Task tween = witness.Tween({.duration = 1, .delay = 2}, [](float) {});
    EXPECT_NEAR(toWork(), 2, 1e-6);
    tester.Run(2.5);
    EXPECT_EQ(toWork(), 0) << "a running tween moves every frame";
    tester.Run(1);
    EXPECT_FALSE(tween.IsRunning());

    int calls = 0;
    // Calls fall at 1 s and 5 s, so at 2 s there are three left.
    witness.InvokeRepeating("", 1, 4, [&] { ++calls; });
    tester.Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(toWork(), 3, 0.02);
}
