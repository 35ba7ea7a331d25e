/*
 * Compares the text tables found under "texts": a key may stand in one file only, and it needs a
 * non-empty text in three languages with the placeholders of its English text.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

/// Both "[%name]" and "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    // The closing mark is left out: "Hi [%name]" gives "[%name". The multiset ignores order, which
    // a translation may change, but still counts repeats.
    for (const auto& marks : {std::pair("[%", ']'), std::pair("{", '}')})
        for (auto at = text.find(marks.first); at != std::string::npos; at = text.find(marks.first, at + 1))
            found.insert(text.substr(at, text.find(marks.second, at) - at));
    return found;
}

TEST(TextTables, EveryKeyStandsOnceWithTheSamePlaceholdersInEveryLanguage) {
    std::map<std::string, std::string> homes;
    for (const auto& file : engine::Resources::List("texts")) {
        const auto table = nlohmann::json::parse(engine::Resources::Text(file).value());
        for (const auto& entry : table.items()) {
            SCOPED_TRACE(file + ": " + entry.key());
            // emplace leaves an earlier entry alone, so a key met again in a second file yields
            // the first file's name and fails.
            EXPECT_EQ(homes.emplace(entry.key(), file).first->second, file);
            for (const char* language : {"en", "it", "es"}) {
                const std::string text = entry.value().value(language, "");
                EXPECT_FALSE(text.empty()) << language;
                EXPECT_EQ(Placeholders(text), Placeholders(entry.value().value("en", ""))) << language;
            }
        }
    }
    // Without tables the loops would check nothing and pass.
    EXPECT_FALSE(homes.empty());
}

} // namespace
