/*
 * Checks small helpers for data: a lookup table, a variable with listeners, a repeating random
 * order, the stored device id and cached pictures. The last two go through the preferences and the
 * data folder, which the tests fill themselves to set up their cases.
 */
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/BaseVariable.h"
#include "foundation/util/OVUtils.h"
#include "foundation/util/UniqueRandom.h"
#include "foundation/util/Util.h"

#include <set>

namespace {

using DataTest = FoundationTest;

TEST_F(DataTest, ATableFindsTheFirstMatchAndOnlyContainsMindsTheCase) {
    EnumLookupTable<int> table;
    // An empty table gives the default value instead of failing.
    EXPECT_EQ(table.GetRandomItem(), 0);
    table.Add("Deck", 1);
    table.Add("deck", 2);
    table.Add("other", 2);

    // "Deck" was added first and matches because the case is ignored here. The search by value
    // also stops at its first match, "deck".
    EXPECT_EQ(table.GetByString("deck"), 1);
    EXPECT_EQ(table.GetByString("missing"), 0);
    EXPECT_EQ(table.GetByObject(2), "deck");
    EXPECT_TRUE(table.Contains("other"));
    EXPECT_FALSE(table.Contains("Other"));

    table.Add("last", 3);
    std::set<int> drawn;
    // Enough draws to make missing one of the four entries practically impossible if they are
    // equally likely. The set sorts the values and merges the two entries that hold 2.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(table.GetRandomItem());
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3));
}

TEST_F(DataTest, AVariableNotifiesOfEveryWriteButNotOfItsReset) {
    IntVariable variable;
    const engine::Owner listener;
    std::vector<int> seen;
    variable.AddListener(listener, [&] { seen.push_back(variable.Value()); });
    variable.SetValue(5);
    // Writing the same value again still notifies, so 5 is seen twice.
    variable.SetValue(5);
    variable.Reset();
    // The owner given when the listener was added is also what removes it; the 6 goes unseen.
    variable.RemoveListener(listener);
    variable.SetValue(6);
    EXPECT_THAT(seen, testing::ElementsAre(5, 5));
}

TEST_F(DataTest, UniqueRandomRepeatsOnePermutation) {
    UniqueRandom random(4);
    // Values in braces are evaluated from left to right, so the vector keeps the order of the
    // draws. The second round must repeat that order.
    const std::vector round{random.Get(), random.Get(), random.Get(), random.Get()};
    EXPECT_THAT(round, testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ((std::vector{random.Get(), random.Get(), random.Get(), random.Get()}), round);
    // With nothing to choose from, the result is 0.
    EXPECT_EQ(UniqueRandom(0).Get(), 0);
}

TEST_F(DataTest, TheDeviceIdIsStoredOnceAndThenKept) {
    EXPECT_EQ(OVUtils::CheckDeviceIdBraincloud(), engine::Device::UniqueId());
    EXPECT_TRUE(engine::Preferences::Has("braincloud.deviceid"));

    // A stored id wins over the one the device reports.
    engine::Preferences::SetString("braincloud.deviceid", "from an earlier run");
    EXPECT_EQ(OVUtils::CheckDeviceIdBraincloud(), "from an earlier run");
}

TEST_F(DataTest, ACachedPictureIsReadOnlyByAPlainName) {
    engine::Files::Write(engine::Files::InData("table.jpg"), "pixels");
    // The file exists, so the refusal below is due to the folder in the name and not to a missing
    // picture. The ending .jpg is added by the loader.
    engine::Files::Write(engine::Files::InData("private/photo.jpg"), "pixels");
    EXPECT_EQ(Util::LoadImageFromFile("table"), "pixels");
    EXPECT_EQ(Util::LoadImageFromFile("private/photo"), std::nullopt);
}

} // namespace
