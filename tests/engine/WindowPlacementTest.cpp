/*
 * Checks how a window's place is saved and restored. The first tests use the plain functions for
 * fitting a rectangle to a screen and for turning a placement into text and back. The later ones
 * open a real window, change its state and compare the stored preference, which has to be set
 * before the window is opened.
 */
#include "engine/qt/WindowPlacement.h"

#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using engine::WindowPlacement;

TEST(WindowPlacement, AReopenedWindowLiesWhollyOnTheScreenItIsOpenedOn) {
    const QRect laptop(0, 0, 1280, 800);
    // The rectangles are the window without its frame; the margins run left, top, right, bottom. A
    // window is moved before it is shrunk: 900 wide at x 600 would end at 1500, so x becomes 1280
    // - 900 = 380. With a frame, the size left is 1280 - 2 by 800 - 26.
    const struct {
        const char* what;
        QRect left;
        QRect reopened;
        QMargins frame = {};
    } cases[] = {
        {"left where it fits", {60, 90, 640, 480}, {60, 90, 640, 480}},
        {"left off the right of a larger screen", {600, 400, 900, 500}, {380, 300, 900, 500}},
        {"its title bar above the top", {100, -30, 640, 480}, {100, 0, 640, 480}},
        {"larger than the screen", {0, 0, 1920, 1080}, {0, 0, 1280, 800}},
        {"mostly on another screen, now gone", {1700, 100, 800, 600}, {240, 100, 800, 600}},
        {"its frame's title bar above the top", {100, 10, 640, 480}, {100, 25, 640, 480}, {1, 25, 1, 1}},
        {"as large as the screen, in a frame", {0, 0, 1280, 800}, {1, 25, 1278, 774}, {1, 25, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::Reopened(c.left, laptop, c.frame), c.reopened) << c.what;
}

TEST(WindowPlacement, ReadsOnlyWhatItWrote) {
    // The two states are independent, so all four combinations have to survive the round trip.
    for (const bool maximised : {false, true})
        for (const bool fullScreen : {false, true}) {
            const WindowPlacement::Left left{
                .normal = {60, 90, 640, 480}, .maximised = maximised, .fullScreen = fullScreen};
            const auto read = WindowPlacement::Read(WindowPlacement::Write(left));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->normal, left.normal);
            EXPECT_EQ(read->maximised, maximised) << "full screen: " << fullScreen;
            EXPECT_EQ(read->fullScreen, fullScreen) << "maximised: " << maximised;
        }
    // A missing number, a width of 0, an unknown state and words instead of numbers each make the
    // whole text unreadable; nothing is restored in part.
    for (const char* damaged : {"", "60 90 640", "60 90 0 480 normal", "60 90 640 480 sideways", "a b c d normal"})
        EXPECT_FALSE(WindowPlacement::Read(damaged)) << '"' << damaged << '"';
}

/// A window of its own, placed as the app's is, on the headless screen, whose window frames are two pixels wide.
class PlacedWindow : public EngineTest {
protected:
    static constexpr std::string_view kKey = "WindowPlacement";

    // Placing comes before showing, so the window appears where it belongs.
    void Open() {
        placement.Open(window, {});
        window.show();
        Serve();
    }
    // Handling one event can post others, such as a resize after a change of state, so one round
    // may not be enough.
    void Serve() {
        for (int round = 0; round < 5; ++round)
            runtime.ServeEvents();
    }
    static QRect Room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Declared before the placement, so it is destroyed after it.
    QQuickWindow window;
    WindowPlacement placement;
};

TEST_F(PlacedWindow, AMaximisedWindowRemembersItsNormalPlaceToGoBackTo) {
    // Stored as x, y, width, height and state.
    engine::Preferences::SetString(kKey, "60 90 640 480 normal");
    Open();
    EXPECT_EQ(window.geometry(), QRect(60, 90, 640, 480));

    window.setWindowStates(Qt::WindowMaximized);
    Serve();
    // If maximising changed nothing, the next check could not tell the normal place from the
    // current one.
    ASSERT_NE(window.geometry(), QRect(60, 90, 640, 480)) << "the headless screen maximises";
    // The state changes, but the numbers stay those of the normal window.
    EXPECT_EQ(engine::Preferences::GetString(kKey), "60 90 640 480 maximised");

    window.setWindowStates(Qt::WindowNoState);
    Serve();
    EXPECT_EQ(engine::Preferences::GetString(kKey), "60 90 640 480 normal");
}

TEST_F(PlacedWindow, AWindowLeftAsLargeAsAnotherScreenReopensWithItsFrameOnThisOne) {
    const QRect room = Room();
    // The stored size fills the room without counting a frame, so the frame has to be taken out of
    // it.
    engine::Preferences::SetString(kKey, fmt::format("0 0 {} {} normal", room.width(), room.height()));
    Open();
    ASSERT_FALSE(window.frameMargins().isNull()) << "the headless screen frames its windows";
    EXPECT_TRUE(room.contains(window.frameGeometry())) << window.frameGeometry().y();
    // The frame fills the available room exactly, and the window gets what is left inside it.
    EXPECT_EQ(window.geometry(), room.marginsRemoved(window.frameMargins()));
}

} // namespace
