#pragma once

#include "backend/contract/AuthType.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/requests/json/BCGSData.h"

/// What each kind of login tells the backend about the device and the player. The records hold secrets.
namespace LoginRecords {

BCGSData Device();
/// `profile` may be empty.
BCGSData Facebook(const std::string& userId, const SignInProfile& profile);
BCGSData Apple(const SignInProfile& profile);
/// The script data of a login by name.
BCGSData Account(AUTH_TYPE type);

std::string Field(const SignInProfile& profile, const std::string& name, const std::string& whenMissing = "");

} // namespace LoginRecords
