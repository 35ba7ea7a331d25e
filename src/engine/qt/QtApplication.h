#pragma once

namespace engine {

/// Starts Qt, once for the process, on the display or without one. Throws `StartError`.
void StartQt(bool headless);
/// Closes the connection to the display in good order.
void StopQt();

} // namespace engine
