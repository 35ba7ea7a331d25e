#include "engine/qt/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

using engine::WindowPlacement;

TEST(WindowPlacement, AReopenedWindowLiesWhollyOnTheScreenItIsOpenedOn) {
    const QRect laptop(0, 0, 1280, 800);
    const struct {
        const char* what;
        QRect left;
        QRect reopened;
    } cases[] = {
        {"left where it fits", {60, 90, 640, 480}, {60, 90, 640, 480}},
        {"left off the right of a larger screen", {600, 400, 900, 500}, {380, 300, 900, 500}},
        {"its title bar above the top", {100, -30, 640, 480}, {100, 0, 640, 480}},
        {"larger than the screen", {0, 0, 1920, 1080}, {0, 0, 1280, 800}},
        {"mostly on another screen, now gone", {1700, 100, 800, 600}, {240, 100, 800, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::Reopened(c.left, laptop), c.reopened) << c.what;
}

TEST(WindowPlacement, ReadsOnlyWhatItWrote) {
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
    for (const char* damaged : {"", "60 90 640", "60 90 0 480 normal", "60 90 640 480 sideways", "a b c d normal"})
        EXPECT_FALSE(WindowPlacement::Read(damaged)) << '"' << damaged << '"';
}

} // namespace
