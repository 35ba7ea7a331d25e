/*
 * Hands a script call to the shared `BCGSInstance` and sorts its reply into success or failure.
 * The two-callback `Send` wraps the single-callback one, so both take the same path.
 */
#include "backend/requests/BCGSRequest.h"

#include "backend/contract/ResponseType.h"
#include "backend/requests/BCGSInstance.h"

void BCGSRequest::Send(Callback callback) const {
    BCGSInstance::Instance().SendScriptRequest(*this, std::move(callback));
}

void BCGSRequest::Send(Callback onSuccess, Callback onError) const {
    Send([onSuccess = std::move(onSuccess), onError = std::move(onError)](const BCGSObject& reply) {
        // A missing `data` counts as empty, and a bare text response becomes an object, so it can
        // still succeed.
        const auto response = reply.GetObject("data").value_or(BCGSData()).GetForceObject("response");
        if (response && !reply.ContainsKey("error"))
            CallIfSet(onSuccess, BCGSObject(*response));
        else
            CallIfSet(onError, reply);
    });
}

std::string BCGSRequest::ScriptName() const {
    return Type() == "LogEventRequest" ? "events/" + GetString("eventKey") : "ootb/" + Type();
}

int BCGSRequest::GetResponseTimeout() const {
    constexpr int kDefaultTimeoutMillis = 15000;
    return MaxResponseTimeInMillis != 0 ? MaxResponseTimeInMillis : kDefaultTimeoutMillis;
}
