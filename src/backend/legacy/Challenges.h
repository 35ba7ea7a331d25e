#pragma once

#include <string>
#include <vector>

// Calls of the previous backend's challenge system, which nothing makes any more.

void PlayerConnect();
void PlayerDisconnect();

/// Keeps those of the comma-separated ids that have the form of a profile id.
std::vector<std::string> formatUsersToChallenge(const std::string& userIds);
