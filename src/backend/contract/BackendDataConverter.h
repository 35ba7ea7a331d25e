#pragma once

#include "foundation/records/BackendData.h"

#include <memory>
#include <string_view>

class BCGSTypedResponse;

/// Turns replies into records. A reply that lacks something its record needs gives null.
class BackendDataConverter {
public:
    virtual ~BackendDataConverter() = default;

    /// The record that belongs to the reply's class; a bare `BackendData` for a class that has none.
    virtual std::shared_ptr<BackendData> Convert(const BCGSTypedResponse& reply) const = 0;

    /// Reads a script's reply as a record of the type of `wanted`, which comes back unfilled when there is no such
    /// conversion. `propertyName` names the list to read, for replies that hold several.
    virtual std::shared_ptr<BackendData> Convert(const BCGSTypedResponse& reply, std::shared_ptr<BackendData> wanted,
                                                 std::string_view propertyName) const = 0;
};
