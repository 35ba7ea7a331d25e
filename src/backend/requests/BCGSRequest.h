#pragma once

#include "backend/requests/json/BCGSRequestData.h"

#include <functional>

/// One call of a cloud script; its dictionary is the body as it is sent. A "LogEventRequest" runs the script
/// "events/<eventKey>", and a request of any other type runs "ootb/<type>". Every send is answered exactly once.
class BCGSRequest : public BCGSObject {
public:
    using Callback = std::function<void(const BCGSObject&)>;

    explicit BCGSRequest(std::string_view type) : BCGSObject(type) {}

    /// The callback receives the whole reply, whatever it holds.
    void Send(Callback callback) const;
    /// `onSuccess` receives what the script returned, and `onError` the reply of a call that failed.
    void Send(Callback onSuccess, Callback onError) const;

    std::string ScriptName() const;
    /// The time limit, or the default when none is set.
    int GetResponseTimeout() const;

    /// These two are the caller's wishes only: the cloud client's own time-outs and repeats govern the call.
    bool Durable = false;
    int MaxResponseTimeInMillis = 0;
};
