/*
 * Offers fixed sound names as compile-time constants and names with variants as functions that
 * build a new string. AudioManager looks names up exactly as written, including upper and lower
 * case, so each string must equal the file name without its extension.
 */
#pragma once

#include <string>

/// The names of the sounds that the screens play. A function draws one of several variants at each call.
namespace AudioManagerHelper {

// Two calls may return different names. To stop or measure a sound that was started with one of
// these, keep the returned string instead of calling again.
std::string LuckyWheelArrow();
std::string Coins();
std::string Swipe();

inline constexpr const char* ChestOpening = "ChestOpening";
inline constexpr const char* LuckyWheelStart = "LuckyWheelStart";
inline constexpr const char* LuckyWheelStop = "LuckyWheelStop";
// The ending matters: BuiltInSounds makes such a sound repeat, so whoever starts it must also stop
// it.
inline constexpr const char* CoinsLoop = "CoinsLoop";
inline constexpr const char* PushWinHandle = "PushWinHandle";
inline constexpr const char* PushWinButtonStop = "PushWinButtonStop";
inline constexpr const char* PushWinWheelLoop = "PushWinWheelLoop";
inline constexpr const char* PushWinWheelStop = "PushWinWheelStop";
inline constexpr const char* NewLevel = "NewLevel";
inline constexpr const char* MenuItem = "MenuItem_Tap";
inline constexpr const char* StandardLoseCrack = "StandardLoseCrack";
inline constexpr const char* LoseFanfara = "LoseFanfara";
inline constexpr const char* LoseStart = "LoseStart";
inline constexpr const char* LoseThunder = "LoseThunder";
inline constexpr const char* WinCoriandoli = "WinCoriandoli";
inline constexpr const char* WinFanfara = "WinFanfara";
inline constexpr const char* WinStart = "WinStart";
inline constexpr const char* ScopaFoe = "ScopaFoe";
inline constexpr const char* ScopaPlayer = "ScopaPlayer";
inline constexpr const char* SettebelloFoe = "SettebelloFoe";
inline constexpr const char* SettebelloPlayer = "SettebelloPlayer";
inline constexpr const char* SwipePop = "SwipePop";
inline constexpr const char* Matchmaking = "Matchmaking";

} // namespace AudioManagerHelper
