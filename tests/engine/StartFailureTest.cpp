/*
 * Checks the text shown when Qt cannot start, which is made from the messages Qt left behind.
 */
#include "engine/qt/QtApplication.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// What Qt says, word for word, when it cannot start.
const std::string kNoPlugin = "This application failed to start because no Qt platform plugin could be initialized. "
                              "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
                              "minimal, offscreen, xcb.";

TEST(StartFailure, ShowsQtsOwnReasonAndBlamesTheDisplayOnlyWhenItIsTheCause) {
    // Qt's last message has two paragraphs, and the list of plugins in the second must get a line
    // and a prefix of its own.
    const std::string unknownPlatform =
        engine::StartFailure({"qt.qpa.plugin: Could not find the Qt platform plugin \"nosuch\" in \"\"", kNoPlugin});
    EXPECT_THAT(unknownPlatform,
                HasSubstr("fenwaldo: qt.qpa.plugin: Could not find the Qt platform plugin \"nosuch\""));
    EXPECT_THAT(unknownPlatform, HasSubstr("fenwaldo: Available platform plugins are: minimal, offscreen, xcb."));
    EXPECT_THAT(unknownPlatform, Not(HasSubstr("no display")));

    // The same closing message from Qt comes here too, so only the failed connection tells the
    // cases apart. The plain explanation must be the very last line.
    const std::string noDisplay = engine::StartFailure(
        {"qt.qpa.xcb: could not connect to display :77",
         "qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", kNoPlugin});
    EXPECT_THAT(noDisplay, HasSubstr("could not connect to display :77"));
    EXPECT_THAT(noDisplay, testing::EndsWith("fenwaldo: there is no display to open a window on\n"));
}

} // namespace
