#include "app/accounts/FacebookHandler.h"
#include "app/accounts/HandleAppleSignIn.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "foundation/player/CGlobals.h"
#include "platform/signin/TestApple.h"
#include "platform/signin/TestFacebook.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace {

using Behaviour = platform::StandIn::Behaviour;
using Answers = std::vector<std::string>;

struct WatchedFacebook : platform::TestFacebook {
    void FetchPicture(const std::string& address,
                      std::function<void(engine::Picture, const std::string&)> done) override {
        addresses.push_back(address);
        TestFacebook::FetchPicture(address, std::move(done));
    }

    std::vector<std::string> addresses;
};

struct AppleWithState : platform::TestApple {
    void GetCredentialState(const std::string&, std::function<void(CredentialState)> onState, ErrorCallback) override {
        Answer([this, onState] { onState(state); }, {});
    }

    CredentialState state = CredentialState::Authorized;
};

class SignInTest : public EngineTest {
protected:
    SignInTest() { tester.Frame(); }
    ~SignInTest() override { runtime.EndScenes(); }

    void LogInWithFacebook() {
        facebook.Login([this](const SignInProfile& profile) { answers.push_back(profile.at("first_name")); },
                       [this] { answers.emplace_back("failed"); });
        tester.Run(0.5);
    }

    void SignInWithApple() {
        apple.SignIn([this](const SignInProfile& profile) { answers.push_back(profile.at("name")); },
                     [this](const std::string& error) { answers.push_back(error); });
        tester.Run(0.5);
    }

    void Press(std::string_view button, std::string_view name = "") {
        tester.Type(name);
        ASSERT_TRUE(tester.Tap(button));
        tester.Run(0.5);
    }

    FreshPlayerState player;
    WatchedFacebook facebookService;
    AppleWithState appleService;
    FacebookHandler& facebook = Spawn<FacebookHandler>("Facebook", facebookService);
    HandleAppleSignIn& apple = Spawn<HandleAppleSignIn>("Apple", appleService);
    Answers answers;
};

TEST_F(SignInTest, FacebookAsksOnceAndLetsThePlayerTakeTheirTime) {
    LogInWithFacebook();
    Press("SignIn/cancel");
    LogInWithFacebook();
    EXPECT_EQ(engine::Time::Scale(), 0);
    tester.Run(2 * SignInAttempt::kTimeLimit);
    Press("SignIn/confirm", "Ada Rossi");
    EXPECT_EQ(engine::Time::Scale(), 1);
    LogInWithFacebook();

    EXPECT_EQ(answers, (Answers{"failed", "Ada", "Ada"}));
    EXPECT_EQ(facebook.GetCurrentAccessId(), platform::TestIdentity{"ada rossi"}.Id());

    facebookService.behaviour = Behaviour::Fail;
    LogInWithFacebook();
    EXPECT_EQ(answers.back(), "failed");
    EXPECT_FALSE(facebook.isFBLoggedIn());
}

TEST_F(SignInTest, ASilentProviderFailsEachAttemptExactlyOnce) {
    facebookService.behaviour = appleService.behaviour = Behaviour::Silent;
    LogInWithFacebook();
    SignInWithApple();
    SignInWithApple();
    tester.Run(3 * SignInAttempt::kTimeLimit);
    EXPECT_EQ(answers, (Answers{"Replaced", "failed", "TimedOut"}));
}

TEST_F(SignInTest, AppleRemembersThePlayerWithoutRecordingALoginOrLoggingTheToken) {
    const engine::Console::Capture log;
    SignInWithApple();
    Press("SignIn/cancel");
    SignInWithApple();
    Press("SignIn/confirm", "Ada");
    SignInWithApple();

    EXPECT_EQ(answers, (Answers{"Canceled", "Ada", "Ada"}));
    EXPECT_FALSE(CGlobals::LOGGEDAPL);
    EXPECT_FALSE(log.Contains(HandleAppleSignIn::GetCurrentAccessToken()));
}

TEST_F(SignInTest, ARememberedAppleIdThatIsOfNoUseFailsTheAttempt) {
    using enum platform::AppleSignInService::CredentialState;
    const struct {
        platform::AppleSignInService::CredentialState state;
        const char* error;
        bool isKept;
    } cases[] = {{Revoked, "RevokedLoginForSignInWithApple", false},
                 {NotFound, "RevokedLoginForSignInWithApple", false},
                 {Transferred, "Transferred", true},
                 {Authorized, "Invalid Apple profile.", false}};
    for (const auto& given : cases) {
        engine::Preferences::SetString(HandleAppleSignIn::AppleUserIdKey, "42");
        appleService.state = given.state;
        SignInWithApple();
        EXPECT_EQ(std::exchange(answers, {}), Answers{given.error});
        EXPECT_EQ(engine::Preferences::Has(HandleAppleSignIn::AppleUserIdKey), given.isKept) << given.error;
    }
}

TEST_F(SignInTest, OnlyAFacebookAvatarWithANumberForItsIdIsDownloaded) {
    const struct {
        const char* userId;
        const char* avatar;
        const char* downloaded;
        const char* shown;
    } cases[] = {{"", "fb_12", "12", nullptr},
                 {"34", "fb_12", "34", nullptr},
                 {"56", "avatar_fb", "56", nullptr},
                 {"", "avatar_fb", nullptr, "avatars/newAvatar_01"},
                 {"56", "newAvatar_07", nullptr, "avatars/newAvatar_07"},
                 {"1/../me?x=", "newAvatar_fb", nullptr, "avatars/newAvatar_01"},
                 {"", "fb_@evil.example", nullptr, "avatars/newAvatar_01"}};
    const auto image = engine::Item::Of(engine::Layer::Views).Create("engine/Kit/Picture.qml").As<engine::Image>();
    for (const auto& given : cases) {
        SCOPED_TRACE(std::string(given.userId) + " " + given.avatar);
        FacebookHandler::SetFacebookSprite(image, given.userId, given.avatar);
        tester.Run(0.1);
        const auto addresses = std::exchange(facebookService.addresses, {});
        const std::string shown = image.Get("name").AsText();
        if (given.downloaded) {
            ASSERT_EQ(addresses.size(), 1U);
            EXPECT_TRUE(addresses[0].starts_with(std::string("test-graph:") + given.downloaded + "/picture?"));
            EXPECT_FALSE(shown.empty() || shown.starts_with("avatars/")) << shown;
        } else {
            EXPECT_EQ(addresses.size(), 0U);
            EXPECT_EQ(shown, given.shown);
        }
    }

    // A download that ends late leaves alone an image that has gone to another player.
    FacebookHandler::SetFacebookSprite(image, "12", "newAvatar_fb");
    FacebookHandler::SetFacebookSprite(image, "", "newAvatar_03");
    tester.Run(0.1);
    EXPECT_EQ(image.Get("name").AsText(), "avatars/newAvatar_03");
}

TEST_F(SignInTest, AFacebookTokenIsValidUpToItsLastSecond) {
    const auto tokenOf = [](const std::string& payload) {
        using engine::Text::Replace;
        return "h." + Replace(Replace(Replace(engine::Text::ToBase64(payload), "=", ""), "/", "_"), "+", "-") + ".s";
    };
    const long long now = engine::Time::EpochMilliseconds() / 1000;
    const auto expiring = [&](long long time) {
        return tokenOf(R"({"n":"???>>>","exp":)" + std::to_string(time) + "}");
    };

    EXPECT_TRUE(FacebookHandler::ValidFacebookToken(expiring(now)));
    for (const std::string& token :
         {expiring(now - 1), tokenOf("{}"), tokenOf("exp"), std::string("h.%%.s"), std::string("h")})
        EXPECT_FALSE(FacebookHandler::ValidFacebookToken(token)) << token;
}

} // namespace
