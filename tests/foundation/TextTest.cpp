/*
 * Checks how texts are translated, formatted, escaped and parsed, along with colours and the names
 * of an edition. The first tests set the current language before they compare, because wording and
 * separators depend on it. Most of the others are tables of input and expected result. Readers
 * report bad input with an empty result, so these tests look for nullopt or an empty map rather
 * than an exception.
 */
#include "engine/system/Localization.h"
#include "foundation/FoundationTest.h"
#include "foundation/text/Lang.h"
#include "foundation/text/RichTextHelper.h"
#include "foundation/util/JsonConverterColor.h"
#include "foundation/util/Util.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using LangTest = FoundationTest;

TEST_F(LangTest, FillsPlaceholdersInOrderAndThenFixesLineBreaks) {
    engine::Localization::SetCurrent("Italian");
    EXPECT_EQ(Lang::_L("Length_MIDDLE"), "11 punti");
    // The list is read as pairs, applied in order. First "11" becomes two placeholders, then each
    // placeholder becomes 3, and only then does the written backslash and n turn into a real line
    // break.
    EXPECT_EQ(Lang::_L("Length_MIDDLE", {"11", "[%num]\\n[%num]", "[%num]", 3}), "3\n3 punti");
    EXPECT_EQ(Lang::_L("Length_MIDDLE", {{"punti", "scope"}}), "11 scope");
}

TEST_F(LangTest, GivesTheKeyWhenItCannotTranslate) {
    // One entry has no partner, so nothing is replaced and the key itself comes back.
    EXPECT_EQ(Lang::_L("Length_MIDDLE", {"11"}), "Length_MIDDLE");
    EXPECT_TRUE(console.Contains("keyValues length must be multiple of 2"));

    // Text that is no key is normal here and must not be recorded as a fault, whereas the same
    // miss through _L records one.
    EXPECT_EQ(Lang::TranslateIfKey("a title from the server"), "a title from the server");
    EXPECT_THAT(engine::Console::TakeFaults(), testing::IsEmpty());

    // The key comes back untouched: neither the replacement nor the line break step is applied to
    // it.
    EXPECT_EQ(Lang::_L("no\\nkey", {"key", "value"}), "no\\nkey");
    EXPECT_THAT(engine::Console::TakeFaults(), testing::SizeIs(1));
}

TEST_F(LangTest, GroupsTheThousandsOfAnAmountAsTheLanguageWritesThem) {
    for (const auto& [language, separator] : {std::pair{"English", ","}, {"Italian", "."}, {"Spanish", "."}}) {
        engine::Localization::SetCurrent(language);
        // A bar marks the place of each separator, so one expected text serves the three
        // languages.
        const auto grouped = [&](std::string text) {
            std::ranges::replace(text, '|', *separator);
            return text;
        };
        EXPECT_EQ(Util::InserThousandInToString(999), "999");
        // The sign must not be counted as a digit, or a separator would follow it.
        EXPECT_EQ(Util::InserThousandInToString(-123), "-123");
        EXPECT_EQ(Util::InserThousandInToString(-1234), grouped("-1|234"));
        EXPECT_EQ(Util::InserThousandInToString(1234567), grouped("1|234|567")) << language;
        EXPECT_EQ(Util::InserThousandInToString("123456"), grouped("123|456"));
        EXPECT_EQ(Util::InserThousandInToString("1234567890"), grouped("1|234|567|890"));
        // Eleven digits do not fit in a 32-bit int, so the text is returned without grouping; the
        // ten digits above still fit.
        EXPECT_EQ(Util::InserThousandInToString("12345678901"), "12345678901");
    }
}

TEST(TextTest, WritesTimesNamesAndMarkup) {
    // Minutes run past 59 without hours, so 6000 seconds give 100:00. Names are counted in letters
    // and not in bytes: Niccolò has 7 letters but 8 bytes. A limit of 10 leaves 7 letters and
    // three dots, and the dots stay even when the limit is 1. Halves round to the even number, so
    // 62.5 gives 62 and 87.5 gives 88. When a size step is given as well, the scale is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {Util::FormatTimeGame(125), "02:05"},
        {Util::FormatTimeGame(6000), "100:00"},
        {Util::FormatTimeGame(-3), "00:00"},
        {Util::CutOffString("", 17), "NA"},
        {Util::CutOffString("Niccolò", 7), "Niccolò"},
        {Util::CutOffString("Niccolò Rossi", 10), "Niccolò..."},
        {Util::CutOffString("Niccolò", 1), "..."},
        {RichTextHelper::Format("x"), "x"},
        {RichTextHelper::Format("x", 0, 0, 0.625F), "<size=62%>x</size>"},
        {RichTextHelper::Format("x", 0, 0, 0.875F), "<size=88%>x</size>"},
        {RichTextHelper::Format("x", 5, 2, 0.5F), "<size=+2><voffset=5px>x</voffset></size>"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(TextTest, OutsideTextShowsLiterallyWithItsEmojiAtTheLettersSize) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b>5 & 6</b>", "&lt;b&gt;5 &amp; 6&lt;/b&gt;"},
        {"Ciao \U0001F600!", "Ciao <size=120%>\U0001F600</size>!"},
        // A family, a skin tone, a flag and a heart in its emoji form each stay whole, in one run.
        {"\U0001F468\u200D\U0001F469\u200D\U0001F466\U0001F44D\U0001F3FD ok",
         "<size=120%>\U0001F468\u200D\U0001F469\u200D\U0001F466\U0001F44D\U0001F3FD</size> ok"},
        {"\U0001F1EE\U0001F1F9", "<size=120%>\U0001F1EE\U0001F1F9</size>"},
        {"\u2764\uFE0F", "<size=120%>\u2764\uFE0F</size>"},
        {"Niccol\u00F2 \u200D", "Niccol\u00F2 \u200D"},
    };
    for (const auto& [text, markup] : cases) {
        EXPECT_EQ(engine::Markup::EscapeSizingEmoji(text), markup);
        // Turning the markup back must give the original text, including the lone joiner in the
        // last case, which is no emoji and gets no size tag.
        EXPECT_EQ(engine::Markup::ToPlain(markup), text);
    }
}

TEST(TextTest, ReadsVersionsAndNumbersOrReportsFailure) {
    // Empty parts are skipped and only the first three numbers count, so 4, 1 and 5 give 415 and
    // 207 is ignored. Fewer than three parts is a failure.
    EXPECT_EQ(Util::ConvertVersionToInt("4..1.5.207"), 415);
    EXPECT_EQ(Util::ConvertVersionToInt("4.1"), std::nullopt);
    EXPECT_EQ(Util::ConvertVersionToInt("4.1.beta"), std::nullopt);
    EXPECT_EQ(Util::ConvertStringToFloat("0.04"), 0.04F);
    EXPECT_EQ(Util::ConvertStringToFloat("fast"), std::nullopt);
    // A valid number, but beyond the range of a float, which ends near 3.4e38.
    EXPECT_EQ(Util::ConvertStringToFloat("1e300"), std::nullopt);
}

TEST(TextTest, AProfileKeepsOnlyTheKnownMembersThatArePresent) {
    // The null email and the unknown city are left out, and the age range is reduced to its lower
    // bound, written as text.
    const std::map<std::string, std::string> expected{{"id", "7"}, {"first_name", "Ada"}, {"age_range", "21"}};
    EXPECT_EQ(Util::DeserializeJSONProfile(
                  R"({"id":"7","first_name":"Ada","email":null,"city":"Bari","age_range":{"min":21}})"),
              expected);
    EXPECT_THAT(Util::DeserializeJSONProfile("<html>"), testing::IsEmpty());
}

TEST(TextTest, ColoursAreReadWithAlphaAndWrittenWithout) {
    // In the short form each digit is one channel and the fourth is alpha, so this is red and
    // fully transparent.
    EXPECT_EQ(JsonConverterColor::ReadJson("F000"), (engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(JsonConverterColor::ReadJson(nullptr), std::nullopt);
    EXPECT_EQ(JsonConverterColor::WriteJson({1, 0, 0, 0.5F}), "FF0000");
}

TEST(EditionTest, DerivesTheBackendsNamesFromTheSegment) {
    const Edition scopa = Edition::FromName("scopa").value();
    EXPECT_EQ(scopa.TableStatsKey(), "tablesStatsSCOPA");
    // The month is padded to two digits, 3 becoming 03.
    EXPECT_EQ(Edition::FromName("briscola")->MonthlyLeaderboardId(4, 2024, 3),
              "MLDRBRD.LEV.4.SEGMENT.BRISCOLA.YEAR_MONTH.2024-03");
    EXPECT_EQ(Edition::FromName("tressette"), std::nullopt);
}

} // namespace
