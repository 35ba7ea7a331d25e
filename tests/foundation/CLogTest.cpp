/*
 * Checks the log: what reaches the console, what the session keeps in memory and what ends up in
 * its file. The settings decide about showing and keeping, and starting a session drops the lines
 * kept before it.
 */
#include "foundation/log/CLog.h"

#include "engine/io/Files.h"
#include "foundation/FoundationTest.h"
#include "foundation/time/ClockReading.h"

namespace {

using CLogTest = FoundationTest;

TEST_F(CLogTest, ShowsAndStoresEachLineUnderItsTag) {
    // A half becomes 80 in the hexadecimal colour. The entry for "Default" has no effect: untagged
    // lines are still shown, and in white.
    CLog::SetSettings(CLogSettings{.tags = {{"Game", {1, 0.5F, 0, 1}}, {"Default", {0, 0, 0, 1}, false}}});
    CLog::Log("Game", "{deal}");
    CLog::Log("untagged");
    CLog::Log("Gmae", "typo");
    CLog::LogKeyValue("Game", "score", std::map<std::string, int>{{"foe", 4}, {"me", 11}});
    CLog::LogCollection("Game", "hand", std::vector{1, 7});

    // Braces are doubled in the kept text but not on the console. A line with an unknown tag is
    // kept under a warning, and a list of values ends with an empty line.
    EXPECT_EQ(CLog::GetSessionLogs(), "[Game] {{deal}}\n[Default] untagged\n[TAG NOT VALID: Gmae] typo\n"
                                      "[Game] score\nfoe: 4\nme: 11\n\n[Game] hand\n1\n7\n\n");
    EXPECT_TRUE(console.Contains("<color=#FF8000FF>[Game]</color> {deal}"));
    EXPECT_TRUE(console.Contains("<color=#FFFFFFFF>[Default]</color> untagged"));
    EXPECT_TRUE(console.Contains("['Gmae' NOT FOUND! CHECK FOR SPELLING ERRORS OR MISSING TAG]"));
}

TEST_F(CLogTest, TheSettingsDecideWhatIsShownAndWhatIsKept) {
    const struct {
        CLogSettings settings;
        bool shown;
        bool kept;
    } cases[] = {
        {{.isLogEnabled = false}, false, false},
        {{.tags = {{"Game", {}, false}}}, false, false},
        {{.logLengthFilter = CLogSettings::Normal}, false, false},
        {{.canShowAllLogLength = true, .logLengthFilter = CLogSettings::Normal}, true, true},
        {{.canSaveLogs = false}, true, false},
    };
    for (const auto& c : cases) {
        // The index of the case, to name it in a failure.
        SCOPED_TRACE(&c - cases);
        console.lines.clear();
        CLog::StartSession();
        CLog::SetSettings(c.settings);
        CLog::Log("Game", "line");
        EXPECT_EQ(console.Contains("line"), c.shown);
        EXPECT_EQ(!CLog::GetSessionLogs().empty(), c.kept);
    }
}

TEST_F(CLogTest, TheLastLinesCountTheEmptyOneAtTheEnd) {
    CLog::Log("one");
    CLog::Log("two");
    // The text ends with a line break, so its last line is an empty one: asking for 1 gives
    // nothing, for 2 gives "two", and for more than there are gives everything.
    EXPECT_EQ(CLog::GetSessionLogs(0), "");
    EXPECT_EQ(CLog::GetSessionLogs(1), "");
    EXPECT_EQ(CLog::GetSessionLogs(2), "[Default] two\n");
    EXPECT_EQ(CLog::GetSessionLogs(50), "[Default] one\n[Default] two\n");
}

TEST_F(CLogTest, TheSessionFileIsNamedAfterItsStartAndLiesInsideTheDataFolder) {
    CLog::Log("before the session");
    // Read just before the session starts, as the file is named after that moment: 14:03:09 gives
    // 140309.txt.
    const ClockReading start = ClockReading::Local();
    CLog::StartSession();
    CLog::Log("Braincloud", "connected");
    // Time passes before the end, so a name taken from the end would differ.
    tester.Run(2);
    CLog::EndSession();

    const std::string name = fmt::format("{:02}{:02}{:02}.txt", start.hour, start.minute, start.second);
    EXPECT_EQ(engine::Files::Read(engine::Files::DataFolder() / "Session Log" / name), "[Braincloud] connected\n");
}

} // namespace
