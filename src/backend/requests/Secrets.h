#pragma once

#include <string>
#include <string_view>

/// JSON text fit for the log: tokens, passcodes, connection ids and device ids are masked at any depth. Text that is
/// not JSON cannot be checked, so only its size is given.
std::string WithoutSecrets(std::string_view json);
