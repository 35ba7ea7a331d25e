/*
 * Remembers one name for each provider in secure storage and derives the rest of the person from
 * it. Ask stores the name that the player enters, and SignedIn reads it back.
 */
#include "platform/signin/TestSignIn.h"

#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/views/Controls.h"
#include "engine/views/Popup.h"

namespace platform {

std::string TestIdentity::Id() const {
    constexpr unsigned long long kSmallest = 100'000'000'000'000;
    // Twelve hex digits are at most 281,474,976,710,655, so the sum lies between
    // 100,000,000,000,000 and 381,474,976,710,655 and has fifteen digits. Lower case makes "Robin"
    // and "ROBIN" the same person.
    const std::string digest = engine::Text::Md5(engine::Text::Lower(name));
    return std::to_string(kSmallest + std::stoull(digest.substr(0, 12), nullptr, 16));
}

std::string TestIdentity::Email() const {
    return Id() + "@players.example";
}

// The base is initialised first, so it reads `provider` before the move empties it.
TestSignIn::TestSignIn(std::string provider) : StandIn(engine::Text::Lower(provider)), provider_(std::move(provider)) {}

std::optional<TestIdentity> TestSignIn::SignedIn() const {
    if (auto name = engine::SecureStorage::Get(StorageKey()))
        return TestIdentity{std::move(*name)};
    return std::nullopt;
}

void TestSignIn::SignOut() {
    engine::SecureStorage::Delete(StorageKey());
}

bool TestSignIn::IsAsking() const {
    return dialog_ && dialog_->IsOpen();
}

void TestSignIn::Ask(std::function<void(std::optional<TestIdentity>)> done) {
    // A sheet that is still open is used again instead of being covered by a second one.
    if (!IsAsking())
        dialog_ = engine::Scene::Create("SignIn").Add<engine::Popup>("SignIn", "platform/signin/SignInSheet.qml",
                                                                     engine::Layer::System);
    const auto field = dialog_->Find<engine::Field>("name");
    const auto signIn = [this, field, done] {
        // Stored before `done` runs, so that the callback already finds the player signed in.
        engine::SecureStorage::Set(StorageKey(), engine::Text::Trim(field.Text()));
        done(SignedIn());
    };
    dialog_->SetTexts({provider_});
    dialog_->SetActions({Guard([done] { done(std::nullopt); }), Guard(signIn)});
    dialog_->Show();
    field.Focus();
}

} // namespace platform
