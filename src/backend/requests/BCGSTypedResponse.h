#pragma once

#include "backend/requests/json/BCGSData.h"

/// What a cloud script answered, out of its {"data": {"response": ...}} wrapping; an object without that wrapping is
/// taken whole. A call that never reached its script has errors, like one that the script refused.
class BCGSTypedResponse {
public:
    /// The type of the reply that the client makes up for a failed call.
    static constexpr std::string_view kClientError = "ClientError";

    explicit BCGSTypedResponse(const BCGSData& reply);
    BCGSTypedResponse(const BCGSTypedResponse&) = default;
    BCGSTypedResponse& operator=(const BCGSTypedResponse&) = default;
    virtual ~BCGSTypedResponse() = default;

    const BCGSData& BaseData() const { return response_; }
    const BCGSDictionary& JSONData() const { return response_.BaseData(); }
    std::string JSONString() const { return response_.JSON(); }

    std::optional<BCGSData> ScriptData() const { return response_.GetBCGSData("scriptData"); }
    bool HasErrors() const { return response_.ContainsKey("error"); }
    /// The error is the call's, not the script's: nobody knows whether the script ran.
    bool IsCallFailure() const { return response_.GetString("scriptName") == kClientError; }
    /// The error when it is an object.
    std::optional<BCGSData> Errors() const { return response_.GetBCGSData("error"); }
    std::string RequestId() const { return response_.GetString("requestId"); }

    /// Whether `marker` occurs anywhere in the answer's text, which is how several scripts flag an outcome.
    bool Mentions(std::string_view marker) const { return JSONString().find(marker) != std::string::npos; }

private:
    BCGSData response_;
};
