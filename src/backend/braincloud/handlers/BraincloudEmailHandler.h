#pragma once

#include "backend/contract/components/BackendHandlers.h"

/// Sends the contact form, reports of other players and the developer panel's debug report.
class BraincloudEmailHandler : public BackendEmailHandler {
public:
    void SendEmail(const std::string& email, const std::string& message, StatusCallback onEmailStatus) override;

    /// The message and the device report; for a debug report, also the end of the session log.
    static std::string FormatMessage(const std::string& email, const std::string& message);
    /// A debug report has no address and holds the phrase of the setting "debugPhrase".
    static bool IsDebug(const std::string& email, const std::string& message);
};
