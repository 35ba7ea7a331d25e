/*
 * Raises game events with the analytics container and sender in place, and reads back what the
 * service wrote to the analytics file in the test's data folder. Events are compared as a name
 * followed by their parameters in JSON. The handler and the ready flag are global, so the fixture
 * sets them up before spawning the components and undoes both at the end.
 */
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "platform/analytics/AnalyticsFile.h"
#include "services/analytics/AnalyticsContainer.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Analytics : public EngineTest {
protected:
    Analytics() {
        Constants::FIREBASE_READY = true;
        AnalyticsHandler::Init(std::make_unique<FirebaseAnalyticsService>(file));
        Spawn<AnalyticsContainer>("Container");
        Spawn<AnalyticsSender>("Sender");
        GlobalsManager::Settings().SetCurrency1(100);
        GlobalsManager::Settings().SetCurrency2(7);
    }
    // The service was built on `file`, a member that is destroyed after this body, so the global
    // handler gives the service up first.
    ~Analytics() override {
        AnalyticsHandler::Init(nullptr);
        Constants::FIREBASE_READY = false;
    }

    /// Each event's name and parameters.
    static std::vector<std::string> Sent() {
        // A file that was never written counts as no events.
        const auto text = engine::Files::Read(engine::Files::InData(platform::AnalyticsFile::kFileName)).value_or("");
        std::vector<std::string> events;
        for (const std::string& line : engine::Text::Split(text, '\n', engine::Text::Empties::Drop)) {
            // The ordered kind keeps the parameters as they were written. The plain one would sort
            // them by name, and the expected texts would not match.
            const auto event = nlohmann::ordered_json::parse(line);
            events.push_back(event["event"].get<std::string>() + event["parameters"].dump());
        }
        return events;
    }

    FreshPlayerState player;
    platform::AnalyticsFile file;
};

TEST_F(Analytics, NothingIsSentOrKeptBeforeTheServiceIsReady) {
    // Overrides the fixture, which has already declared the service ready.
    Constants::FIREBASE_READY = false;
    EventSystem::Raise(&IAnalyticsCallbacks::OnLevelUp, 2, 240);
    EventSystem::Raise(&IAnalyticsCallbacks::OnNameChanged);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Analytics, OnlyTextsAndNumbersAreSent) {
    // The boolean and the empty value are left out, while the event itself still goes with its
    // other parameters.
    MatchAnalytics::Current()->FlagMatchEvent("GameCompleted",
                                              {{"type", "multi"}, {"bot", true}, {"level", 3}, {"x", {}}});
    EXPECT_THAT(Sent(), ElementsAre(R"(GameCompleted{"type":"multi","level":3})"));
}

TEST_F(Analytics, AVideoWithoutGemsReportsTheRealGemBalance) {
    // With no gems won, the event's own total of 999 is ignored in favour of the 7 in the player's
    // settings. The coin total of 150 is passed on as given, although the settings hold 100.
    EventSystem::Raise(&IAnalyticsCallbacks::OnVideoRewardWatched, 50, 150, "v", "X2Button", 0, 999);
    EXPECT_THAT(Sent(), ElementsAre(R"(rewarded_video{"soft_currency_change":50,"soft_currency_balance":150,)"
                                    R"("hard_currency_change":0,"hard_currency_balance":7,"video_id":"v",)"
                                    R"("video_placement":"X2Button"})"));
}

TEST_F(Analytics, ALoginIsReportedOnceForEachChangeAndNeverOffline) {
    UserLogData& state = GlobalsManager::Settings().LogData;
    state.ConnectApple();
    // The flag says whether the login reached the backend: false reports nothing, even though the
    // platform has just changed.
    EventSystem::Raise(&IBackendLoginResponse::OnBackendLoginDataReceived, false);
    // Three logins give two events, because the second one with the device changes nothing.
    for (const auto connect :
         {&UserLogData::ConnectDevice, &UserLogData::ConnectDevice, &UserLogData::ConnectFacebook}) {
        (state.*connect)();
        EventSystem::Raise(&IBackendLoginResponse::OnBackendLoginDataReceived, true);
    }
    EXPECT_THAT(Sent(),
                ElementsAre(R"(Login_platform{"platform":"deviceID"})", R"(Login_platform{"platform":"facebook"})"));
}

TEST_F(Analytics, PurchasesAreReportedUnlessTheyFailedOrTheirViewDoesIt) {
    const auto buy = [](bool success, const std::string& id) {
        const ShopProduct product{.id = id, .currencyType = ShopProduct::CurrencyType::Premium};
        EventSystem::Raise(&IInAppPurchaserStatusCallbacks::ProductPurchaseComplete, success, &product, 20,
                           product.currencyType);
    };
    // Only the last of the three is reported. Its 20 gems are added to the 7 held, giving 27, and
    // the coins stay at 100.
    buy(false, "gems");
    buy(true, "coins_pack_mistery");
    buy(true, "gems");
    EXPECT_THAT(Sent(), ElementsAre(StartsWith(R"(buy_transaction{"item":"gems","soft_currency_change":0,)"
                                               R"("soft_currency_balance":100,"hard_currency_change":20,)"
                                               R"("hard_currency_balance":27,)")));
}

} // namespace
