/*
 * Keeps the support form's controls in step with what has been typed and accepted. Edits, the
 * consent toggle, entering, leaving, and the start and result of a send all run
 * CheckForEmptyFields, which reads the fields afresh and recomputes the flags. SendEmail raises
 * the request and OnEmailSent brings back its outcome; isSending_ is true between the two, even if
 * the player leaves and returns meanwhile.
 */
#include "screens/settings/WriteUsScreen.h"

#include "app/links/WebLinkContainer.h"
#include "engine/core/Text.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "platform/webview/WebView.h"
#include "screens/settings/EmailAddress.h"
#include "ui/popups/PopupManager.h"

using engine::Field;

WriteUsScreen::WriteUsScreen()
    : Subscribed("screens/settings/WriteUsScreen.qml",
                 TopBarItemsVisibility{.ShowBack = true, .ShowBackground = true}) {}

void WriteUsScreen::AwakeScreen() {
    for (const char* field : {"email", "message"})
        Find<Field>(field).OnEdited(*this, [this](const std::string&) { CheckForEmptyFields(); });
    OnClick("accept", [this] { AcceptTerms(!areTermsAccepted_); });
    OnClick("privacy", [] { platform::OpenAddress(WebLinkContainer::BuiltIn().GetPrivacy()); });
    OnClick("send", [this] { SendEmail(); });
    OnClick("incomplete", [this] { ShowErrorPopup(); });
}

void WriteUsScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Find<Field>("email").SetText(emailAddress_);
    Find<Field>("message").SetText("");
    Find<engine::Label>("userId").SetText("USER ID: " + GlobalsManager::Settings().ProfileId);
    CheckForEmptyFields();
}

void WriteUsScreen::LeaveScreen() {
    Find<Field>("message").SetText("");
    AcceptTerms(false);
}

void WriteUsScreen::CheckForEmptyFields() {
    // The trimmed address is stored here, so this is also what EnterScreen puts back and what
    // SendEmail sends.
    emailAddress_ = engine::Text::Trim(Find<Field>("email").Text());
    const std::string message = Find<Field>("message").Text();
    // A lone line break counts as an empty message.
    areFieldsValid_ = IsEmail(emailAddress_) && !message.empty() && message != "\n";

    const bool isComplete = areFieldsValid_ && areTermsAccepted_;
    // During a send a complete form has its button off while "incomplete" stays hidden, so waiting
    // is not presented as a mistake.
    Find<engine::Button>("send").SetInteractable(isComplete && !isSending_);
    Find("incomplete").SetVisible(!isComplete);
}

void WriteUsScreen::AcceptTerms(bool accepted) {
    areTermsAccepted_ = accepted;
    Root().Set("accepted", accepted);
    CheckForEmptyFields();
}

void WriteUsScreen::SendEmail() {
    // The flag is set before the check, so the button is already off when the request is raised.
    isSending_ = true;
    CheckForEmptyFields();
    EventSystem::Raise(&IEmailSendRequest::OnSendEmail, emailAddress_, Find<Field>("message").Text());
}

void WriteUsScreen::OnEmailSent(bool isEmailSent) {
    CLog::Log(fmt::format("Email sent: {}", isEmailSent ? "True" : "False"));
    isSending_ = false;
    // A letter that has gone is not offered for sending again; one that failed stays to be retried.
    if (isEmailSent)
        Find<Field>("message").SetText("");
    CheckForEmptyFields();
    PopupManager::Instance().Show(isEmailSent ? "SendEmailSuccess" : "SendEmailError");
}

void WriteUsScreen::ShowErrorPopup() const {
    // Valid fields mean that only the consent is lacking; if both are lacking, the generic popup
    // comes first.
    PopupManager::Instance().Show(areFieldsValid_ ? "WriteUsErrorNoPrivacy" : "WriteUsErrorGeneric");
}
