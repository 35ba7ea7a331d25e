#pragma once

#include "backend/contract/links/LoginLinks.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/events/ScreenEvents.h"
#include "platform/cloud/CloudClient.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

class GameSingleScreen;
class HomePageScreen;

/// The home page, the match view and the summary, with real tables and the real backend. Every other view is empty.
class HomeTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    /// Logs in by device, and notes what the screens ask of the rest of the app.
    struct RestOfApp : ILoginDecision,
                       IGeneralSaveRequest,
                       IShopOpenerCallback,
                       IMultiplayerCallbacks,
                       IAnalyticsCallbacks,
                       IDailyRewardsRequestCallbacks {
        void InitializeSession(BackendService& backend, StatusCallback onLoginState) override;
        void Load(const std::shared_ptr<AccountDetailsData>& account) override;
        void Save() override {}
        void OpenShop(const std::string& section) override { heard.push_back("shop " + section); }
        void OnGotoLobby(const std::string& lobbyId) override { heard.push_back("rejoin " + lobbyId); }
        void OnDataRequest() override { heard.emplace_back("daily prize"); }
        void OnRedeemRequest() override {}
        void OnPlayStart(const std::string& table, const std::string& gameId, int stake, int, int, int gems,
                         int) override;
        void OnPlayEnd(const std::string& table, const std::string& gameId, int, int, const std::string& result, int,
                       int, int, int, int) override;

        Lines heard;
        Lines gameIds; ///< Of each start and end heard, in turn.
    };

    ~HomeTest() override;

    /// Logs in and builds the views. `configJson` changes the server's configuration.
    void Launch(Edition::Game game = Edition::Game::Briscola, const std::string& configJson = {});
    void GoHome();
    /// Taps the control, which must be there, and lets what follows settle.
    void Press(std::string_view id);
    void SwipeToNextTable();
    /// False when no hand is dealt within 15 seconds.
    bool WaitForDeal();

    FreshPlayerState player;
    FreshCardTable cardTable;
    RestOfApp app;
    std::unique_ptr<platform::CloudClient> cloud;
    HomePageScreen* home = nullptr;
    GameSingleScreen* match = nullptr;
};
