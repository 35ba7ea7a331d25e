/*
 * Logs in by device, Facebook and Apple and follows what happens to the account, the stored login
 * data and the log. Two fake sign-ins answer at once with a token or a cancellation, and the
 * fixture turns each possible callback into a noted line. The tests then compare those lines,
 * which show that one callback fired, and search the sent calls where the traffic itself matters.
 */
#include "backend/BackendTest.h"

#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/links/MessageLinks.h"
#include "backend/requests/BCGSInstance.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "foundation/player/CGlobals.h"
#include "foundation/util/OVUtils.h"
#include "platform/cloud/TestCredentials.h"

using platform::IdentityType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

struct Facebook : IFacebookSignIn {
    // Exactly one of the two callbacks runs, before Login returns, and signedIn is already set by
    // then.
    void Login(std::function<void(const SignInProfile&)> onSuccess, DoneCallback onFailure) override {
        signedIn = !cancels;
        cancels ? onFailure()
                : onSuccess({{"id", "fb1"}, {"first_name", "Ada"}, {"token_for_business", "business-key"}});
    }
    void Logout() override { signedIn = false; }
    bool WasCancelled() const override { return cancels; }
    bool isFBLoggedIn() const override { return signedIn; }
    std::string GetId() const override { return "fb1"; }
    std::string GetCurrentAccessId() const override { return "fb1"; }
    std::string GetCurrentAccessToken() const override { return token; }
    // The callback is kept instead of called, so a test decides when the picture arrives.
    void LoadOwnPicture(DoneCallback onDone) override { pictureLoaded = std::move(onDone); }

    std::string token = platform::TestSignInToken(IdentityType::Facebook, "fb1");
    bool cancels = false;
    bool signedIn = false;
    DoneCallback pictureLoaded;
};

struct Apple : IAppleSignIn {
    void SignIn(std::function<void(const SignInProfile&)> onSuccess,
                std::function<void(const std::string&)> onFailure) override {
        // Set before either callback, because a callback may lead straight to CleanAppleUserKey,
        // and setting it afterwards would undo that.
        remembered = true;
        cancels ? onFailure("Canceled") : onSuccess({{"id", "ap1"}, {"token", token}});
    }
    std::string GetAppleUserId() const override { return "ap1"; }
    void CleanAppleUserKey() override { remembered = false; }

    std::string token = platform::TestSignInToken(IdentityType::Apple, "ap1");
    bool cancels = false;
    bool remembered = false;
};

class LoginTest : public BackendTest {
protected:
    // Drops the authentication data and keeps only the fact that this callback ran.
    IAuthenticationCallbacks::Callback Noting(const std::string& line) {
        return [note = NoteCall(line)](const auto&) { note(); };
    }

    // Each of the three outcomes has its own line, so the returned list shows which callback fired
    // and how often.
    Lines ConnectFacebook() {
        return Ask(&IAuthenticationCallbacks::OnFacebookAuthenticationRequest, Noting("connected"), Noting("refused"),
                   NoteCall("not signed in"), false);
    }

    Lines ConnectApple() {
        const auto noteError = [this](const std::string& error) { app.heard.push_back(error); };
        return Ask(&IAuthenticationCallbacks::OnAppleAuthenticationRequest, Noting("connected"), Noting("refused"),
                   noteError, false);
    }

    // Counts calls, not occurrences: a call that holds the text twice counts once.
    long CallsWith(const std::string& text) const {
        return std::ranges::count_if(sent, [&text](const auto& call) { return engine::Text::Contains(call, text); });
    }

    Facebook facebook;
    Apple apple;
};

TEST_F(LoginTest, TheDeviceLogsInWithTheDigestOfItsIdAndFindsItsAccountAgain) {
    StartOnline();
    const std::string firstId = app.account->userId;
    EXPECT_EQ(BCGSInstance::StringToMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The very first call has to carry the digest in place of the plain device id.
    EXPECT_THAT(sent.front(), HasSubstr(BCGSInstance::StringToMD5(OVUtils::CheckDeviceIdBraincloud())));

    FindBackendComponent<BackendAuthenticator>()->Logout(NoteResult("logout"));
    EXPECT_THAT(Settle(), ElementsAre("logout yes"));
    EXPECT_FALSE(CurrentBackend()->IsLoggedIn());

    EXPECT_THAT(Ask(&IBackendLoginRequest::OnBackendLoginRequested), Contains("online yes"));
    EXPECT_EQ(app.account->userId, firstId);
    EXPECT_FALSE(GlobalsManager::Globals().isNewPlayer);
}

TEST_F(LoginTest, AnUnknownDeviceIsRetriedOnceAndThenReported) {
    // Start is used without a login, since the login is the very thing that has to fail here.
    Start();
    forgedAnswers["universal"] = R"({"status":202,"reason_code":40206})";
    int code = 0;
    const auto onFail = [&code](const std::shared_ptr<AuthenticationData>& failure) { code = failure->code; };

    EXPECT_THAT(Ask(&IAuthenticationCallbacks::OnDeviceAuthenticationRequest, Noting("connected"), onFail, true),
                IsEmpty());
    EXPECT_EQ(code, 40206);
    // One call for the first attempt and one for the retry. The handler only stores the code,
    // which is why no line was heard above.
    EXPECT_EQ(CallsWith("universal"), 2);
}

TEST_F(LoginTest, ANewIdentityIsAttachedToTheAccountAndLogsInToItLater) {
    StartOnline();
    const std::string id = app.account->userId;
    EXPECT_THAT(ConnectApple(), ElementsAre("connected"));
    EXPECT_THAT(Account().authType, testing::UnorderedElementsAre("DE", "AP"));
    EXPECT_THAT(ConnectFacebook(), ElementsAre("connected"));
    EXPECT_EQ(GlobalsManager::Settings().LogData.idFacebook, "fb1");

    CurrentBackend()->Reset();
    EXPECT_THAT(ConnectFacebook(), ElementsAre("connected"));
    // The data request waits for the Facebook picture, so nothing is heard until the test calls
    // pictureLoaded.
    EXPECT_THAT(Ask(&IBackendDataRequest::OnBackendDataRequest), IsEmpty()) << "the picture comes first";
    facebook.pictureLoaded();
    EXPECT_THAT(Settle(), Contains("online yes"));
    EXPECT_EQ(app.account->userId, id);

    CGlobals::LOGGEDAPL = true;
    FindBackendComponent<BackendAuthenticator>()->Logout({});
    Ask(&IBackendLoginRequest::OnBackendLoginRequested);
    // The login after the logout goes by device alone, so the account no longer lists "AP" or
    // Facebook.
    EXPECT_THAT(app.account->authType, ElementsAre("DE"));
    EXPECT_FALSE(facebook.signedIn || apple.remembered || CGlobals::LOGGEDAPL);
}

TEST_F(LoginTest, AFailedSignInFiresExactlyOneCallbackAndRecordsNothing) {
    StartOnline();
    // Both services report a successful sign-in here, and it is the backend that turns the token
    // down. Further down the cancellation happens in the sign-in itself, so other callbacks are
    // expected.
    facebook.token = apple.token = "stolen";
    EXPECT_THAT(ConnectFacebook(), ElementsAre("refused"));
    EXPECT_THAT(ConnectApple(), ElementsAre("refused"));
    EXPECT_FALSE(apple.remembered);

    facebook.cancels = apple.cancels = true;
    EXPECT_THAT(ConnectFacebook(), ElementsAre("not signed in"));
    EXPECT_THAT(ConnectApple(), ElementsAre("Canceled"));
    // Equal to a default-constructed record, so neither the refused nor the cancelled attempts
    // left an id behind.
    EXPECT_EQ(GlobalsManager::Settings().LogData, UserLogData());
    EXPECT_TRUE(CurrentBackend()->IsLoggedIn());
}

TEST_F(LoginTest, NoSecretReachesTheLog) {
    // The capture starts before the login, or lines printed while connecting would be missed.
    const engine::Console::Capture console;
    StartOnline();
    ConnectFacebook();
    ConnectApple();

    const std::string log = CLog::GetSessionLogs() + engine::Text::Join(console.lines, "\n");
    const std::string deviceId = OVUtils::CheckDeviceIdBraincloud();
    // Proves that the connect request was logged at all; otherwise an empty log would pass the
    // checks below.
    EXPECT_THAT(log, HasSubstr(".FacebookConnectRequest"));
    // The digest is listed beside the device id because the device logs in with it.
    for (const std::string& secret :
         {deviceId, BCGSInstance::StringToMD5(deviceId), facebook.token, apple.token, std::string("business-key")})
        EXPECT_FALSE(engine::Text::Contains(log, secret)) << secret;
}

TEST_F(LoginTest, ADeletedPlayerStartsAfreshWithoutALostConnection) {
    StartOnline();
    const std::string firstId = app.account->userId;
    CurrentBackend()->DeleteAccount(NoteResult("deleted"));
    EXPECT_THAT(Settle(), ElementsAre("deleted yes"));

    Ask(&IBackendLoginRequest::OnBackendLoginRequested);
    // The same device logs in again, so only the deletion can explain the new id.
    EXPECT_NE(app.account->userId, firstId);
}

TEST_F(LoginTest, ThePushTokenIsOfferedUntilItHasBeenRegistered) {
    struct Push : IPushMessaging {
        void RequestToken(TextHandler onToken) override { onToken("push-token"); }
        void SetMessageHandler(TextHandler) override {}
    } push;
    Constants::FIREBASE_READY = true;
    // The first login fails to register the token. With the forgery cleared, the second login
    // succeeds and the third must not offer it again, which makes two calls in total.
    forgedAnswers["PushRegistrationRequest"] = R"({"status":500})";
    StartOnline();
    forgedAnswers.clear();
    Ask(&IBackendLoginRequest::OnBackendLoginRequested);
    Ask(&IBackendLoginRequest::OnBackendLoginRequested);
    // The flag is static and would otherwise stay set for tests that run later.
    Constants::FIREBASE_READY = false;

    EXPECT_EQ(CallsWith("push-token"), 2);
}

} // namespace
