#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "engine/world/Sprite.h"
#include "support/EngineTest.h"

#include <chrono>
#include <limits>

using namespace engine;

namespace {

/// Counts the frames that run on the real clock.
class FrameCounter : public Component {
public:
    int frames = 0;
    Action onFrame;

protected:
    void Update() override {
        ++frames;
        if (onFrame)
            onFrame();
    }
};

struct FrameLoopTest : EngineTest {
    FrameLoopTest() {
        tester.Frame();
        counter.frames = 0;
    }

    double RealSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    FrameCounter& counter = Spawn<FrameCounter>("counter");
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TEST_F(FrameLoopTest, RestsUntilWorkFallsDueAndKeepsGameTimeWithTheRealClock) {
    const double gameStart = Time::Now();
    double realAtCall = 0;
    double gameAtCall = 0;
    counter.Invoke(1.5, [&] {
        realAtCall = RealSeconds();
        gameAtCall = Time::Now() - gameStart;
        Application::Quit();
    });
    runtime.Run();

    EXPECT_GE(realAtCall, 1.5);
    EXPECT_NEAR(gameAtCall, realAtCall, 0.25) << "a frame after a rest is as long as the rest";
    // At rest it wakes once a second at most: the first frame, one after a second's rest, and the one that calls.
    // Timers only ever fire late, so a busy machine counts fewer; one more is room for the window's first drawing.
    EXPECT_LE(counter.frames, 4) << "with nothing due it would step 90 frames at 60 a second, and 15 at 10";
}

TEST_F(FrameLoopTest, AnEventFromOutsideWakesItForTheNextFrame) {
    double realAtEvent = 0;
    double realAtFrame = 0;
    counter.Invoke(3, [] { Application::Quit(); });
    Tester::FromEventLoop(1200, [&] { realAtEvent = RealSeconds(); });
    counter.onFrame = [&] {
        if (realAtEvent > 0 && realAtFrame == 0)
            realAtFrame = RealSeconds();
    };
    runtime.Run();

    ASSERT_GT(realAtEvent, 0);
    EXPECT_LT(realAtFrame - realAtEvent, 0.5) << "resting, it would have waited for the next whole second";
}

TEST_F(FrameLoopTest, AnItemMovedByItsOwnUpdateKeepsTheFrameRate) {
    Sprite& card = Spawn<Sprite>("card", Vec2{1.5F, 2.5F});
    int moves = 0;
    double realAtTenth = 0;
    double realAtEvent = 0;
    counter.Invoke(3, [] { Application::Quit(); });
    Tester::FromEventLoop(800, [&] { realAtEvent = RealSeconds(); });
    // Nothing in the scheduler says that the card is on its way: only its own step of each frame moves it.
    counter.onFrame = [&] {
        if (realAtEvent == 0 || moves == 10)
            return;
        card.Object().SetPosition(card.Object().Position() + Vec3{0.1F, 0, 0});
        if (++moves == 10)
            realAtTenth = RealSeconds();
    };
    runtime.Run();

    ASSERT_EQ(moves, 10);
    EXPECT_LT(realAtTenth - realAtEvent, 0.8) << "resting between its steps, it would take a second a step";
}

} // namespace

TEST(FrameRest, RestsUpToASecondAndNeverLessThanAFrame) {
    constexpr int kFrame = 16;
    const struct {
        const char* what;
        double secondsToWork;
        int rest;
    } cases[] = {
        {"nothing scheduled", std::numeric_limits<double>::infinity(), 1000},
        {"work due in three seconds", 3, 1000},
        {"work due in half a second", 0.5, 500},
        {"work due a hair past a millisecond", 0.5001, 501},
        {"work due within the frame", 0.004, kFrame},
        {"a clock that cannot tell", std::numeric_limits<double>::quiet_NaN(), 1000},
    };
    for (const auto& each : cases)
        EXPECT_EQ(RestMilliseconds(each.secondsToWork, kFrame), each.rest) << each.what;
}
