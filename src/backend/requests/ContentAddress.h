#pragma once

#include <functional>
#include <string>

/// The resource loader's `AddressLookup`: asks the backend where a content item can be downloaded. Without an address,
/// it does not call back.
void FindContentAddress(const std::string& shortCode, std::function<void(std::string)> found);
