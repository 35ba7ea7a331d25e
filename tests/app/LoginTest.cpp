/*
 * Runs the start-up login through a table of cases and compares what happened, written as one
 * string, with the expected story. A case sets how the fake sign-in providers behave, which fault
 * the cloud link has and which login marker is already stored. BuildIntro adds "start" whenever
 * the intro scene is built, and the session's callback adds "online" or "offline", so a restart
 * shows as a second "start". The last word comes from the login flags that are left.
 */
#include "app/connection/GameReloader.h"
#include "app/login/LoginHandler.h"
#include "app/saves/SaveHandlerJSON.h"
#include "app/startup/SceneLoaderAdditive.h"
#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "engine/io/Preferences.h"
#include "foundation/startup/DataInitialiser.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/TestCredentials.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace {

// GivesBadToken reports success but hands over the token "forged", so the refusal comes from the
// cloud and not from the provider. IsSilent calls neither callback, which leaves the login to its
// timeout.
enum class Provider { Accepts, GivesBadToken, Fails, IsCancelled, IsSilent };

struct FakeFacebook : IFacebookSignIn {
    void Login(std::function<void(const SignInProfile&)> onSuccess, DoneCallback onFailure) override {
        if (mood == Provider::Accepts || mood == Provider::GivesBadToken)
            onSuccess({{"id", "ada"}});
        else if (mood != Provider::IsSilent)
            onFailure();
    }
    void Logout() override {}
    // Login reports a cancelled and a failed sign-in through the same onFailure; this tells the
    // two apart.
    bool WasCancelled() const override { return mood == Provider::IsCancelled; }
    bool isFBLoggedIn() const override { return false; }
    std::string GetId() const override { return "ada"; }
    std::string GetCurrentAccessId() const override { return "ada"; }
    std::string GetCurrentAccessToken() const override {
        return mood == Provider::Accepts ? platform::TestSignInToken(platform::IdentityType::Facebook, "ada")
                                         : "forged";
    }
    void LoadOwnPicture(DoneCallback onDone) override { onDone(); }

    Provider mood = Provider::Accepts;
};

// Unlike the Facebook fake, it passes the token inside the profile, and a cancelled sign-in is
// known by the error text "Canceled".
struct FakeApple : IAppleSignIn {
    void SignIn(std::function<void(const SignInProfile&)> onSuccess,
                std::function<void(const std::string&)> onFailure) override {
        if (mood == Provider::Accepts || mood == Provider::GivesBadToken)
            onSuccess(
                {{"id", "ada"},
                 {"token", mood == Provider::Accepts ? platform::TestSignInToken(platform::IdentityType::Apple, "ada")
                                                     : "forged"}});
        else if (mood != Provider::IsSilent)
            onFailure(mood == Provider::IsCancelled ? "Canceled" : "Unknown");
    }
    std::string GetAppleUserId() const override { return "ada"; }
    void CleanAppleUserKey() override {}

    Provider mood = Provider::Accepts;
};

struct Case {
    const char* name;
    /// The previous version's marker of the login; empty for a guest.
    std::string marker;
    Provider provider;
    // Empty for a link that is left intact.
    std::optional<platform::CallFault> fault;
    /// Every start and every answer, and then the login that is left.
    std::string expected;
};

class Login : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    // The scenes end here, before the members below are destroyed: their callbacks write to story
    // through this fixture.
    ~Login() override { runtime.EndScenes(); }

    void BuildIntro() {
        story += "start ";
        auto& starter = Spawn<LoginStarter>("Login");
        auto& chain = Spawn<DataInitialiser>("Chain");
        // The session starts only when the whole chain has completed, because the callback below
        // dereferences CurrentBackend().
        chain.Object().CreateChild("Client", false).Add<BraincloudManager>();
        chain.Object().CreateChild("Backend", false).Add<BraincloudBackendManager>();
        chain.Object().CreateChild("Saves", false).Add<SaveHandlerJSON>();
        chain.OnInitialisationComplete.Connect(starter, [this, &starter] {
            // Every call adds a word, so a login that answered twice would show up in the story.
            starter.InitializeSession(*CurrentBackend(), [this](ResponseType result) {
                story += result == ResponseType::Success ? "online " : "offline ";
            });
        });
    }

    FreshPlayerState player;
    platform::CloudClient cloud{MakeEmbeddedTransport(data.Path())};
    FakeFacebook facebook;
    FakeApple apple;
    std::string story;
};

TEST_P(Login, AnswersOnceAndKeepsTheIdentityUnlessItIsRefused) {
    const Case& given = GetParam();
    facebook.mood = apple.mood = given.provider;
    // Imitates a device on which the player had signed in before. A guest case stores nothing and
    // so begins as a first launch.
    if (!given.marker.empty()) {
        engine::Preferences::SetString("LastUser", "guest");
        engine::Preferences::SetInt("Is_Logged", 1);
        engine::Preferences::SetInt(given.marker, 1);
    }
    // Has to be in place before the scenes load, since the login begins with them.
    if (given.fault)
        cloud.Link().Spoil(1, *given.fault);
    // The builder runs at each load of the scene, which is how a restart gets into the story.
    engine::Scene::Define(kIntroScene, [this] { BuildIntro(); });
    engine::Scene::Define(kBootIntroScene, [this] { Spawn<SceneReloader>("Reloader"); });
    engine::Scene::Load(kIntroScene);
    engine::Scene::Load(kBootIntroScene);

    // Ten seconds beyond the provider's timeout, so that a silent provider is given up and the
    // session still has time to answer.
    tester.Run(LoginHandler::kProviderTimeout + 10);

    const UserLogData& state = GlobalsManager::Settings().LogData;
    // The first flag that is set names the login; "none" means that not even a guest was logged
    // in.
    story += state.isLoggedFacebook ? "facebook"
             : state.isLoggedApple  ? "apple"
             : state.isLoggedDevice ? "guest"
                                    : "none";
    EXPECT_EQ(story, given.expected);
    // The old marker survives every outcome, even a fall back to guest, and a login without one
    // does not create it.
    EXPECT_EQ(engine::Preferences::Has("Is_Logged"), !given.marker.empty());
}

using enum Provider;
using enum platform::CallFault;
constexpr const char* kFacebook = "Is_LoggedFB";
constexpr const char* kApple = "Is_LoggedAP";

// Fail is a fault of the link and Fails one of the provider. When the cloud does not answer or has
// an error, the identity is kept: "start offline facebook". When the token is refused, as in
// FacebookRefused, the first start gives no answer, the intro starts again and the player comes
// online as a guest: "start start online guest". AppleCancelled reaches the guest within the first
// start.
const Case kCases[] = {
    {"Guest", "", Accepts, {}, "start online guest"},
    {"GuestServerError", "", Accepts, Fail, "start offline none"},
    {"GuestUnanswered", "", Accepts, Unanswered, "start offline none"},
    {"FacebookUnanswered", kFacebook, Accepts, Unanswered, "start offline facebook"},
    {"FacebookServerError", kFacebook, Accepts, Fail, "start offline facebook"},
    {"FacebookSilent", kFacebook, IsSilent, {}, "start offline facebook"},
    {"FacebookFails", kFacebook, Fails, {}, "start start online guest"},
    {"FacebookRefused", kFacebook, GivesBadToken, {}, "start start online guest"},
    {"Apple", kApple, Accepts, {}, "start online apple"},
    {"AppleUnanswered", kApple, Accepts, Unanswered, "start offline apple"},
    {"AppleCancelled", kApple, IsCancelled, {}, "start online guest"},
    {"AppleFails", kApple, Fails, {}, "start start online guest"},
    {"AppleRefused", kApple, GivesBadToken, {}, "start start online guest"},
};

// GoogleTest builds the test names from Case::name, so these must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(, Login, testing::ValuesIn(kCases), [](const auto& it) { return it.param.name; });

} // namespace
