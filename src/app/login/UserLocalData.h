#pragma once

namespace UserLocalData {

/// Gives a new device the default choices, and remembers in the preference "LastUser" that it has a profile.
void CreateGuestProfile();
bool HasProfile();
/// Copy the login flags of `CGlobals` into the login-state record, and back.
void SaveLoginState();
void LoadLoginState();

} // namespace UserLocalData
