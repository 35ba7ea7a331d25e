#pragma once

#include "engine/core/Owner.h"

/// The cache of the reminders' big pictures. Names are plain file names without their extension.
namespace NotificationIcons {

/// The file's path; empty when the picture is not cached.
std::string Find(const std::string& name);
/// Asks the backend where the picture is and downloads it, unless `owner` is gone first.
void Fetch(const std::string& name, engine::Owner& owner);

} // namespace NotificationIcons
