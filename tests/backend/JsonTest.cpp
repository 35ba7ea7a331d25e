/*
 * Pins down how JSON text is read, converted, built and masked, mostly with tables of input and
 * expected output. Reading is lenient about odd values but refuses text that is cut off or nested
 * too deeply. Typed access then either converts, returns nothing or throws, depending on the
 * method.
 */
#include "backend/requests/BCGSTypedResponse.h"
#include "backend/requests/Secrets.h"
#include "backend/requests/json/BCGSJson.h"
#include "backend/requests/json/BCGSRequestData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Optional;

namespace {

// A refused text gives "failure", which keeps it apart from text that was read as the value null.
std::string Reread(std::string_view text) {
    const std::optional<BCGSValue> value = BCGSJson::From(text);
    return value ? BCGSJson::To(*value) : "failure";
}

TEST(BCGSJson, ReadsLenientlyAndWritesCompactAscii) {
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"b": 1.0, "a": [true, null, "x", 0.25]} rest)", R"({"b":1,"a":[true,null,"x",0.25]})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {"[1,,2]", "[1,2]"},
        {"[:,1]", "[null,1]"},
        {R"({"a":tru})", R"({"a":null})"},
        {"{word:1}", "null"},
        {R"({"a" 1})", "null"},
        {"[1 ", "null"},
        {"[-2.5e2,5-,Nope,1x,-inf,NaN,-Infinity]", "[-250,-5,0,0,0,NaN,-Infinity]"},
        {R"("\u00e8\/\q\"\\\n\u0001")", R"("\u00e8/\"\\\n\u0001")"},
        {R"("è😀")", R"("\u00e8\ud83d\ude00")"},
        {R"("\ud83d\ude00 \ud83d\u0041")", R"("\ud83d\ude00 \ufffdA")"},
        {"\"cut\xC3", R"("cut\ufffd")"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Reread(text), written) << text;
}

TEST(BCGSJson, RefusesCutOffAndEndlesslyNestedText) {
    for (const char* text : {"", "{", "[1,", R"({"a":)", R"({"a":1)", R"("\u12")", R"(["\u12G4"])"})
        EXPECT_EQ(Reread(text), "failure") << text;

    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still accepted and one level more is refused. The million levels below
    // show that the depth is stopped early.
    EXPECT_EQ(Reread(nested(BCGSJson::kMaxDepth)), nested(BCGSJson::kMaxDepth));
    EXPECT_EQ(Reread(nested(BCGSJson::kMaxDepth + 1)), "failure");
    EXPECT_EQ(Reread(nested(1'000'000)), "failure");
}

TEST(BCGSData, ConvertsNumbersAndForgivesOtherKinds) {
    const BCGSData data(R"({"half":2.5,"odd":3.5,"text":"17","word":"true","flag":true,"big":3e9,"nan":NaN,
                            "texts":["a",null,"b"]})");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 3e9 exceeds the int range, so
    // GetInt returns nothing while GetLong holds it.
    const std::pair<const char*, std::optional<int>> wholeNumbers[] = {
        {"half", 2}, {"odd", 4}, {"text", 17}, {"flag", 1}, {"word", {}}, {"big", {}}, {"nan", {}}, {"missing", {}}};
    for (const auto& [key, expected] : wholeNumbers)
        EXPECT_EQ(data.GetInt(key), expected) << key;

    EXPECT_EQ(data.GetLong("big"), 3'000'000'000);
    EXPECT_EQ(data.GetLong("missing"), 0);
    EXPECT_EQ(data.GetBoolean("word"), std::nullopt);
    EXPECT_EQ(data.GetString("half"), "");
    EXPECT_EQ(data.GetString("texts"), "a,,b");
    EXPECT_FALSE(data.GetObject("text"));
    EXPECT_EQ(data.GetForceObject("text")->JSON(), R"({"scriptName":"17"})");
    EXPECT_TRUE(BCGSData("[1]").BaseData().empty());
}

TEST(BCGSData, ListsMustHoldOneKind) {
    const BCGSData data(R"({"numbers":[1,2.0],"mixed":[{"a":1},5]})");
    EXPECT_THAT(data.GetIntList("numbers"), Optional(ElementsAre(1, 2)));
    EXPECT_FALSE(data.GetIntList("missing"));
    // For the same mixed list, asking for objects returns nothing, whereas asking for numbers
    // throws.
    EXPECT_FALSE(data.GetBCGSDataList("mixed"));
    EXPECT_THROW(data.GetIntList("mixed"), BCGSDataError);
    EXPECT_THROW(data.GetStringList("numbers"), BCGSDataError);
    EXPECT_EQ(data.GetString("numbers"), "");
}

TEST(BCGSRequestData, KeepsOrderAndRefusesARepeatedKey) {
    using namespace std::chrono;
    BCGSRequestData body;
    body.AddDate("when", sys_days(2024y / March / 5) + 14h + 7min + 42s)
        .AddNumberList("list", std::vector{1, 2})
        .AddObject("inner", BCGSData());
    // Replaces the value of an existing key in its place; an unknown key such as "absent" is not
    // added.
    body.SetBCGSData("inner", BCGSData(R"({"x":1})"));
    body.SetBCGSData("absent", BCGSData());

    EXPECT_THROW(body.AddBoolean("when", true), BCGSDataError);
    // The date is written to the minute, so the 42 seconds are dropped. The refused second "when"
    // has left the first untouched.
    EXPECT_EQ(body.JSON(), R"({"when":"2024-03-05T14:07Z","list":[1,2],"inner":{"x":1}})");
}

TEST(BCGSTypedResponse, UnwrapsOnlyAScriptsReply) {
    const BCGSTypedResponse script(BCGSData(R"({"status":200,"data":{"response":{"error":"no"}}})"));
    EXPECT_TRUE(script.HasErrors());
    // The error is a plain text, so HasErrors reports it although Errors has nothing to give.
    EXPECT_FALSE(script.Errors());
    EXPECT_EQ(BCGSTypedResponse(BCGSData(R"({"data":{"x":1}})")).JSONString(), R"({"data":{"x":1}})");
}

TEST(Secrets, AreMaskedAtAnyDepth) {
    EXPECT_EQ(WithoutSecrets(R"({"id":"7","list":[{"passcode":"p"}],"in":{"deviceID":"d","token_for_business":"t"}})"),
              R"({"id":"7","list":[{"passcode":"***"}],"in":{"deviceID":"***","token_for_business":"***"}})");
    // The closing brace is missing, so the token has to stay hidden even in text that is not valid
    // JSON.
    EXPECT_THAT(WithoutSecrets(R"({"token":"abc")"), testing::Not(testing::HasSubstr("abc")));
}

} // namespace
