#pragma once

struct AuthenticationData;

/// What follows once the backend has accepted another identity: the saved login, the real-time channel and the account
/// details are brought in line with it, and the rest of the app is told.
namespace LoginChange {

/// `login` may be null.
void ToFacebook(const AuthenticationData* login);
void ToApple();
void FromFacebook();
void FromApple();

} // namespace LoginChange
