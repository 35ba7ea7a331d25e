#pragma once

#include "engine/core/Signal.h"

/// Facts about the machine.
namespace engine::Device {

enum class Platform { Linux, Windows, MacOS, Android, IOS, Other };

Platform GetPlatform();
/// Random, and fixed for the data folder.
std::string UniqueId();
/// The English name of the system's language, such as "Italian".
std::string SystemLanguage();
/// The two-letter code of the system's country; empty when unknown.
std::string Country();
std::string OperatingSystem();
std::string Model();
std::string Name();
std::string Processor();
int ProcessorCount();
int MemoryMegabytes();
int RefreshRate();

bool IsReachable();
/// Overrides what the system reports.
void ForceReachable(bool reachable);

void CopyToClipboard(std::string_view text);
/// Hands an http, https or mailto address to the system. False when it was not taken.
bool OpenUrl(std::string_view url);

} // namespace engine::Device

/// The running program.
namespace engine::Application {

/// Ends the program after this frame.
void Quit();
bool IsQuitting();
/// Started with --developer.
bool IsDeveloper();
/// The address given with --open; empty without one.
const std::string& LaunchAddress();
/// The running app was opened by an address.
Signal<const std::string&>& AddressOpened();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace engine::Application
