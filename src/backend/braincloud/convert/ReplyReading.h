#pragma once

#include "backend/requests/BCGSTypedResponse.h"

/// The reading rules of the conversions. Whatever a reply must hold and does not throws `BCGSDataError`.
namespace reply {

/// 0 when missing or unreadable.
int Number(const BCGSData& data, std::string_view key);
/// False when missing or not a flag.
bool Flag(const BCGSData& data, std::string_view key);
/// The number as decimal text; empty when missing or unreadable.
std::string NumberText(const BCGSData& data, std::string_view key);

int RequiredNumber(const BCGSData& data, std::string_view key);
bool RequiredFlag(const BCGSData& data, std::string_view key);
BCGSData RequiredObject(const BCGSData& data, std::string_view key);
std::vector<BCGSData> RequiredObjects(const BCGSData& data, std::string_view key);
BCGSData RequiredScriptData(const BCGSTypedResponse& response);

/// These three allow the key to be missing, but not to hold something else.
int NumberOr(const BCGSData& data, std::string_view key, int whenMissing);
bool FlagOrFalse(const BCGSData& data, std::string_view key);
BCGSData ObjectOrEmpty(const BCGSData& data, std::string_view key);

} // namespace reply
