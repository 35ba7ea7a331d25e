/*
 * Runs a sign-in around two stored items: the user id in the preferences and the JSON payload in
 * the secure storage. SignIn begins the attempt, then checks the state of a remembered id or,
 * without one, tries the quick login, which falls back to the full one. New credentials pass
 * through Remember, and both ways reach LoginSuccess, which answers from storage. The attempt's
 * Guard goes through the waiting attempt, so Begin must come first.
 */
#include "app/accounts/HandleAppleSignIn.h"

#include "backend/requests/json/BCGSRequestData.h"
#include "engine/io/Preferences.h"
#include "foundation/data/JsonFields.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"

namespace {

void Log(std::string_view message) {
    CLog::Log("Authentication", message);
}

/// Empty when none is stored.
SignInProfile StoredPayload() {
    SignInProfile payload;
    // A payload that parses gets all five keys, so LoginSuccess can read them with at(); otherwise
    // the map stays empty, which is its sign of a missing profile.
    if (const auto json =
            JsonFields::Parse(engine::SecureStorage::Get(HandleAppleSignIn::AppleUserPayload).value_or("")))
        for (const char* key : {"id", "email", "name", "token", "authcode"})
            payload[key] = json->Text(key);
    return payload;
}

} // namespace

HandleAppleSignIn::HandleAppleSignIn(Service& service) : signInService_(service) {
    // Uses the component's own Guard, not the attempt's, because a revocation can arrive while no
    // sign-in is waiting; the id is then still forgotten, and Fail does nothing.
    signInService_.onCredentialsRevoked = Guard([this](const std::string& text) {
        Log("Received revoked callback " + text);
        RevokedLoginForSignInWithApple();
    });
}

bool HandleAppleSignIn::isLogged() {
    return CGlobals::LOGGEDAPL;
}

std::string HandleAppleSignIn::GetCurrentAccessToken() {
    return StoredPayload()["token"];
}

std::string HandleAppleSignIn::GetCurrentUserId() {
    return StoredPayload()["id"];
}

void HandleAppleSignIn::CleanAppleUserKey() {
    Log("Delete Apple Key...");
    engine::Preferences::Delete(AppleUserIdKey);
    engine::SecureStorage::Delete(AppleUserPayload);
}

void HandleAppleSignIn::SignIn(SignInAttempt::OnSuccess onSuccess, SignInAttempt::OnFailure onFailure) {
    // Begun before the support check, so that Fail has an attempt to answer.
    attempt_.Begin(std::move(onSuccess), std::move(onFailure), [this] { return signInService_.IsDialogOpen(); });
    if (!AppleSignInSupported()) {
        Log("Apple SignIn does not support this platform");
        return attempt_.Fail("Unsupported");
    }
    Log("Starting Apple login...");
    if (engine::Preferences::Has(AppleUserIdKey))
        CheckCredentialStatusForUserId(engine::Preferences::GetString(AppleUserIdKey));
    else
        AttemptQuickLogin();
}

void HandleAppleSignIn::CheckCredentialStatusForUserId(const std::string& userId) {
    Log("Try get credential...");
    // Authorized needs no new credential. Transferred keeps the stored id, as an error does, so
    // the next SignIn asks again; any other state forgets it, and the next SignIn starts with the
    // quick login.
    const auto onState = [this](Service::CredentialState state) {
        if (state == Service::CredentialState::Authorized)
            LoginSuccess();
        else if (state == Service::CredentialState::Transferred)
            attempt_.Fail("Transferred");
        else
            RevokedLoginForSignInWithApple();
    };
    const auto onError = [this](const Service::Error& error) {
        attempt_.Fail(fmt::format("Error while trying to get credential state {} {}", error.code, error.text));
    };
    signInService_.GetCredentialState(userId, attempt_.Guard(onState), attempt_.Guard(onError));
}

void HandleAppleSignIn::AttemptQuickLogin() {
    Log("Quick login...");
    // Failure here does not end the attempt: the full login takes over with the same callbacks,
    // and the count of silent seconds runs on.
    const auto onError = [this](const Service::Error& error) {
        Log(fmt::format("Quick Login Failed {} {}", error.code, error.text));
        engine::Preferences::Delete(AppleUserIdKey);
        SignInWithApple();
    };
    signInService_.QuickLogin(attempt_.Guard([this](const Service::Credential& given) { Remember(given); }),
                              attempt_.Guard(onError));
}

void HandleAppleSignIn::SignInWithApple() {
    const auto onError = [this](const Service::Error& error) {
        Log(fmt::format("Sign in with Apple failed {} {}", error.code, error.text));
        attempt_.Fail(error.code);
    };
    signInService_.LoginWithAppleId(attempt_.Guard([this](const Service::Credential& given) { Remember(given); }),
                                    attempt_.Guard(onError));
}

void HandleAppleSignIn::RevokedLoginForSignInWithApple() {
    // The payload stays in the secure storage until CleanAppleUserKey deletes it or Remember
    // overwrites it.
    engine::Preferences::Delete(AppleUserIdKey);
    attempt_.Fail("RevokedLoginForSignInWithApple");
}

void HandleAppleSignIn::Remember(const Service::Credential& credential) {
    engine::Preferences::SetString(AppleUserIdKey, credential.userId);
    engine::SecureStorage::Set(AppleUserPayload, BCGSRequestData()
                                                     .Add("id", credential.userId)
                                                     .Add("email", credential.email)
                                                     .Add("name", credential.fullName)
                                                     .Add("token", credential.identityToken)
                                                     .Add("authcode", credential.authorizationCode)
                                                     .JSON());
    // Comes after both writes, because LoginSuccess reads the payload back from storage.
    LoginSuccess();
}

void HandleAppleSignIn::LoginSuccess() {
    const SignInProfile payload = StoredPayload();
    if (payload.empty()) {
        // With the id left in place, the next SignIn could end in this same failure; without it,
        // the quick login can fetch a new payload.
        engine::Preferences::Delete(AppleUserIdKey);
        return attempt_.Fail("Invalid Apple profile.");
    }
    Log(" id    ---> :" + payload.at("id"));
    Log(" email ---> :" + payload.at("email"));
    Log(" name  ---> :" + payload.at("name"));
    attempt_.Succeed(payload);
}
