#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Starts Qt, once for the process, on the display or without one. Throws `StartError`.
void StartQt(bool headless);
/// What the player reads when Qt cannot start, from what Qt said meanwhile: every line of it, and a word on the
/// display where that is the cause.
std::string StartFailure(const std::vector<std::string>& messages);
/// Closes the connection to the display in good order.
void StopQt();

/// True when a render node in `deviceNodes` that this user may open has a driver that draws, as the system's device
/// class (such as /sys/class/drm) tells. OpenGL that is itself emulated costs many times what Qt's own software
/// renderer does, and even asking for a context loads that emulation's compiler, tens of megabytes and many threads,
/// for the rest of the run; the list of devices costs nothing.
bool HasGraphicsHardware(const std::filesystem::path& deviceClass, const std::filesystem::path& deviceNodes);

} // namespace engine
