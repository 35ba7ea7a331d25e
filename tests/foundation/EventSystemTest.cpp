/*
 * Checks in which order an event reaches its subscribers and what happens when a handler changes
 * the subscriptions during a raise. Each listener adds its letter to a shared text, so the text is
 * a record of the calls. Three listeners subscribe in the order a, b, c, and a raise walks from
 * the latest to the earliest.
 */
#include "engine/scene/Scene.h"
#include "foundation/FoundationTest.h"
#include "foundation/events/Subscribed.h"

namespace {

struct IPing : virtual IGlobalEvent {
    virtual void Ping() = 0;
};

struct IText : virtual IGlobalEvent {
    virtual void Say(std::string text) = 0;
};

// Subscribes under both events at once, as it implements both. The virtual bases leave it with a
// single IGlobalEvent.
struct Listener : IPing, IText {
    Listener(std::string& log, char letter) : log(log), letter(letter) { EventSystem::Subscribe(this); }

    void Ping() override {
        log += letter;
        // Taking the function out first makes it run once, even if it raises again. It also keeps
        // the function alive when it destroys this listener, so nothing here may touch a member
        // afterwards.
        if (const auto once = std::exchange(onPing, {})) {
            once();
        }
    }
    void Say(std::string text) override { log += letter + text; }

    std::string& log;
    char letter;
    std::function<void()> onPing;
};

class EventSystemTest : public FoundationTest {
protected:
    // Starts a fresh record; a raise made directly adds to the old one.
    std::string Ping() {
        calls.clear();
        EventSystem::Raise(&IPing::Ping);
        return calls;
    }

    std::string calls;
    std::unique_ptr<Listener> a = std::make_unique<Listener>(calls, 'a');
    std::unique_ptr<Listener> b = std::make_unique<Listener>(calls, 'b');
    std::unique_ptr<Listener> c = std::make_unique<Listener>(calls, 'c');
};

TEST_F(EventSystemTest, CallsTheLatestSubscriberFirstUnderEveryEventItAnswers) {
    EXPECT_EQ(Ping(), "cba");

    EventSystem::Unsubscribe(b.get());
    EXPECT_EQ(Ping(), "ca");
    EventSystem::Raise(&IText::Say, std::string("!"));
    EXPECT_EQ(calls, "cac!a!");
}

TEST_F(EventSystemTest, CountsRepeatedSubscriptionsOnlyInModeMultiple) {
    // The order is now a, b, c, a, read from the end. In mode Single, b is not added again.
    EventSystem::Subscribe(a.get());
    EventSystem::Subscribe(b.get(), EventSystem::ESubscribeMode::Single);
    EXPECT_EQ(Ping(), "acba");

    // Removes the earlier of the two: b, c, a remain.
    EventSystem::Unsubscribe(a.get());
    EXPECT_EQ(Ping(), "acb");

    EventSystem::Subscribe(a.get());
    a.reset();
    EXPECT_EQ(Ping(), "cb") << "the destructor ends both subscriptions";
}

TEST_F(EventSystemTest, WarnsOnlyOfAnEventThatNobodyHasSubscribedToSinceTheReset) {
    a.reset();
    b.reset();
    c.reset();
    // Nobody listens any more, but the event is still known from before, so there is no warning
    // until the reset forgets it.
    Ping();
    EXPECT_FALSE(console.Contains("not found"));

    EventSystem::Reset();
    Ping();
    EXPECT_TRUE(console.Contains("IPing not found, unable to raise event!"));
}

TEST_F(EventSystemTest, AHandlerThatThrowsDoesNotStopTheOthers) {
    // c is called first and writes its letter before throwing; b and a still follow, and the
    // exception becomes a fault.
    c->onPing = [] { throw std::runtime_error("dropped the cards"); };
    EXPECT_EQ(Ping(), "cba");
    EXPECT_THAT(engine::Console::TakeFaults(), testing::ElementsAre(testing::HasSubstr("dropped the cards")));
}

TEST_F(EventSystemTest, AHandlerMayDestroyItselfSubscribeOthersAndRaiseAgain) {
    std::unique_ptr<Listener> late;
    c->onPing = [&] {
        c.reset();
        late = std::make_unique<Listener>(calls, 'd');
        EventSystem::Raise(&IText::Say, "?");
    };
    // The inner raise already reaches d, then b and a. The outer one goes on with b and a and
    // leaves out d, which came after it began.
    EXPECT_EQ(Ping(), "cd?b?a?ba");
}

TEST_F(EventSystemTest, RemovingEarlierSubscribersShiftsTheWalkButNeverReachesThem) {
    c->onPing = [&] { a.reset(); };
    // The walk goes by position: once a is gone, c moves from position 2 to 1 and is called again,
    // then b.
    EXPECT_EQ(Ping(), "ccb");

    Listener d(calls, 'd');
    d.onPing = [&] {
        b.reset();
        c.reset();
    };
    // d was at position 2 and is now alone at 0. Position 1 no longer exists and is skipped, and d
    // is called a second time.
    EXPECT_EQ(Ping(), "dd");
}

TEST_F(EventSystemTest, AResetDuringARaiseEndsIt) {
    c->onPing = [&] {
        EventSystem::Reset();
        EventSystem::Subscribe(a.get());
    };
    // a subscribes again during the raise, but the reset has ended it; only the next raise reaches
    // a.
    EXPECT_EQ(Ping(), "c");
    EXPECT_EQ(Ping(), "a");
}

TEST_F(EventSystemTest, ASubscribedComponentListensOnlyWhileItIsActive) {
    struct Counter : SubscribedComponent, IPing {
        void Ping() override { ++pings; }
        int pings = 0;
    };
    auto& counter = engine::Scene::Create("Counter").Add<Counter>();
    // Of the three raises, the one made while the object is inactive must not count.
    for (const bool active : {true, false, true}) {
        counter.Object().SetActive(active);
        Ping();
    }
    EXPECT_EQ(counter.pings, 2);
}

} // namespace
