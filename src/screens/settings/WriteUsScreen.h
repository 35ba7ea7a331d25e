#pragma once

#include "backend/contract/events/ProfileEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

/// The form for writing to support. It keeps the address between visits, and nothing else.
class WriteUsScreen : public Subscribed<ViewBase>, public IEmailCheckRequest {
public:
    WriteUsScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void CheckForEmptyFields();
    void AcceptTerms(bool accepted);
    void SendEmail();
    /// Says what the form still lacks.
    void ShowErrorPopup() const;

    void OnEmailSent(bool isEmailSent) override;

protected:
    void AwakeScreen() override;

private:
    std::string emailAddress_;
    bool areTermsAccepted_ = false;
    bool areFieldsValid_ = false;
    bool isSending_ = false;
};
