/*
 * Covers the addresses that come into the app and the pages it opens. Incoming links are reduced
 * to their code by DeepLinkManager. Outgoing ones are looked up in the built-in WebLinkContainer
 * and opened in the web view, where the test reads the labels on screen and closes the page again.
 */
#include "app/links/DeepLinkManager.h"
#include "app/links/WebLinkContainer.h"
#include "engine/io/Files.h"
#include "engine/system/Localization.h"
#include "platform/webview/WebView.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace {

class LinksTest : public EngineTest {
protected:
    FreshPlayerState player;
    const WebLinkContainer& links = WebLinkContainer::BuiltIn();
};

TEST_F(LinksTest, TheCodeOfAnAddressIsItsFirstValue) {
    // The value follows the first "=" after the "?" and stops at the next "=", so "r=RRAB=c?d=e"
    // gives RRAB. Without "=" all that follows the "?" counts, and without "?" the address stays
    // whole.
    const std::pair<const char*, const char*> cases[] = {{"https://x/i?r=RRAB|Ada", "RRAB|Ada"},
                                                         {"https://x/i?RRAB", "RRAB"},
                                                         {"https://x/i?r=RRAB=c?d=e", "RRAB"},
                                                         {"game://a=b", "game://a=b"},
                                                         {"https://x/i?", ""}};
    for (const auto& [address, code] : cases) {
        DeepLinkManager::onDeepLinkActivated(address);
        EXPECT_EQ(DeepLinkManager::deeplinkURL, code) << address;
    }
}

TEST_F(LinksTest, EveryLinkOpensAPageInEveryLanguage) {
    for (const std::string& language : engine::Localization::Languages()) {
        engine::Localization::SetCurrent(language);
        for (const char* id : {"Privacy", "Terms Of Service", "Rules_BRISCOLA", "Rules_SCOPA", "Faq", "Other Games",
                               "Store Page Android SCOPA", "Website"}) {
            SCOPED_TRACE(language + " " + id);
            platform::OpenAddress(links.GetLocalizedLink(id));
            tester.Run(0.3);
            // The pages are Markdown, so a "*" or "#" left in a label is markup that was not
            // rendered.
            for (const LabelOnScreen& label : tester.Labels())
                EXPECT_TRUE(!label.cut && label.text.find_first_of("*#") == std::string::npos) << label.text;
            // An ASSERT, since a page that stays open would spoil the rounds after it.
            ASSERT_TRUE(tester.Tap("WebView/close"));
            tester.Run(0.3);
        }
    }
}

TEST_F(LinksTest, ASettingReplacesAPageAndTheWebViewStillSaysWhenItIsDone) {
    // The fixture took hold of links before this file is written, so the setting has to be picked
    // up later than that.
    engine::Files::Write(engine::Files::InData("app-settings.json"), R"({"Link_Faq": "https://help.example/"})");
    EXPECT_EQ(links.GetFaq(), "https://help.example/");
    EXPECT_EQ(links.GetLocalizedLink("Unknown"), "");

    const engine::Owner listener;
    int hidden = 0;
    platform::InAppWebView().hidden.Connect(listener, [&] { ++hidden; });
    // None of the three may stay open, yet each has to raise hidden once, or a caller waiting for
    // the page to close would wait for good.
    for (const char* address : {"https://help.example/", "pages/en/none.md", "pages/../pages/en/help.md"})
        platform::InAppWebView().Load(address);
    tester.Run(0.3);
    EXPECT_EQ(hidden, 3);
    EXPECT_FALSE(tester.CanTap("WebView/close"));
}

} // namespace
