#pragma once

#include "backend/requests/Requests.h"

/// A mail to the support team, which the backend sends.
struct SupportMail {
    std::string from;
    std::string subject;
    std::string text;
    std::string username;

    LogEventRequest ToRequest() const;
};

/// The lines about the app, the player and the device that end every mail.
std::string DeviceReport(const std::string& playerAddress);
