/*
 * Tests what is kept on disk and the checks on what is read back: preferences, the device id, file
 * names, pictures and text. The storage tests start a runtime on a temporary folder, and end it
 * before another opens the same one. The picture test uses the common engine fixture, and the text
 * test needs no runtime.
 */
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

RuntimeOptions On(const TemporaryFolder& folder) {
    return {.dataFolder = folder.Path(), .headless = true};
}

TEST(Storage, PreferencesAndTheDeviceIdBelongToTheFolderAndItsOwner) {
    const TemporaryFolder folder;
    std::string id;
    {
        const Runtime runtime(On(folder));
        id = Device::UniqueId();
        Preferences::SetInt("sessions", 3);
        // The first runtime still holds the folder, so a second on it must refuse to start.
        EXPECT_THROW(Runtime{On(folder)}, StartError);
    }
    {
        const Runtime runtime(On(folder));
        EXPECT_EQ(Device::UniqueId(), id);
        EXPECT_EQ(Preferences::GetInt("sessions"), 3);
        // A value of another type counts as missing and gives the fallback.
        EXPECT_EQ(Preferences::GetString("sessions", "not a text"), "not a text");
    }
    for (const char* file : {"preferences.json", "secrets.json"})
        EXPECT_EQ(fs::status(folder.Path() / file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const TemporaryFolder other;
    const Runtime runtime(On(other));
    EXPECT_NE(Device::UniqueId(), id);
}

TEST(Storage, ADamagedPreferenceFileIsSetAside) {
    const TemporaryFolder folder;
    // JSON cut off in the middle; its bytes must survive under the new name even though a
    // preference is set afterwards.
    Files::Write(folder.Path() / "preferences.json", "{\"sess");
    {
        const Runtime runtime(On(folder));
        Preferences::SetInt("sessions", 1);
    }
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), "{\"sess");
}

TEST(Storage, OnlyPlainNamesStayInTheirFolder) {
    EXPECT_TRUE(Files::IsPlainName("deck-2.png"));
    for (const char* name : {"", "..", "../x", "/etc/passwd", "a\\b", ".hidden"})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

using PictureTest = EngineTest;

TEST_F(PictureTest, DamagedBytesAndPartsOutsideGiveAnEmptyPicture) {
    const std::string png = Picture::Load("icons/coin").Cut({0, 0, 40, 20}).EncodePng();
    EXPECT_EQ(Picture::Decode(png).Width(), 40);
    EXPECT_EQ(Picture::Decode(Picture::Decode(png).EncodeJpg()).Height(), 20);
    EXPECT_FALSE(Picture::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Picture::Decode("<svg/>"));
    // 30 + 11 is 41, one pixel past the width of 40.
    EXPECT_FALSE(Picture::Decode(png).Cut({30, 0, 11, 20}));
}

TEST(Text, IsCountedAndCutByCodePointAndReadsOnlyWholeNumbers) {
    // Nine code points but twelve bytes in UTF-8, as ò takes two and the heart three.
    EXPECT_EQ(Text::Length("Niccolò ♥"), 9U);
    EXPECT_EQ(Text::Left("àèì", 2), "àè");
    EXPECT_EQ(Text::ToInt(" +12 "), 12);
    EXPECT_EQ(Text::ToDouble("0.5"), 0.5);
    // The last one is a whole number, but too large for a 32-bit int.
    for (const char* text : {"", "1,5", "12x", "+-1", "99999999999"})
        EXPECT_FALSE(Text::ToInt(text)) << text;
}

} // namespace
