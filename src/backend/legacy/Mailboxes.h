#pragma once

#include <string>

// The support address of each platform. The server now decides where a mail goes.

std::string GetEmailAndroid();
std::string GetEmailIOS();
std::string GetEmailFacebook();

/// The recipient of a feedback mail.
std::string ChooseMail();
/// The recipient of a rating mail.
std::string SetToMail();
