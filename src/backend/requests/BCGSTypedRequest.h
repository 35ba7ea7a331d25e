#pragma once

#include "backend/requests/BCGSRequest.h"

/// The base of a request class with chaining setters, whose callbacks receive a `Response`. Callbacks may be empty.
template <class Request, class Response>
class BCGSTypedRequest {
public:
    using Callback = std::function<void(const Response&)>;

    std::string JSONString() const { return request_.JSON(); }
    const BCGSDictionary& JSONData() const { return request_.BaseData(); }

    Request& SetScriptData(const BCGSData& data) { return Set("scriptData", data.BaseData()); }

    Request& SetDurable(bool durable) {
        request_.Durable = durable;
        return static_cast<Request&>(*this);
    }

    Request& SetMaxResponseTimeInMillis(int milliseconds) {
        request_.MaxResponseTimeInMillis = milliseconds;
        return static_cast<Request&>(*this);
    }

    /// Calls back exactly once; the response of a call that failed has errors.
    void Send(Callback callback) const { request_.Send(Typed(std::move(callback))); }

    /// `onError` is for a call that failed; a script's own refusal reaches `onSuccess`, with errors.
    void Send(Callback onSuccess, Callback onError) const {
        request_.Send(Typed(std::move(onSuccess)), Typed(std::move(onError)));
    }

protected:
    explicit BCGSTypedRequest(std::string_view type) : request_(type) {}

    Request& Set(std::string_view key, BCGSValue value) {
        request_.Add(key, std::move(value));
        return static_cast<Request&>(*this);
    }

private:
    static BCGSRequest::Callback Typed(Callback callback) {
        return [callback = std::move(callback)](const BCGSObject& reply) {
            if (callback)
                callback(Response(reply));
        };
    }

    BCGSRequest request_;
};
