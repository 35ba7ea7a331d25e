#pragma once

#include <functional>
#include <memory>
#include <utility>

/// How a backend operation ended.
enum class ResponseType {
    Success,           ///< The record, if the operation has one, is present.
    Fail,              ///< The backend answered with an error or refused.
    NetworkError,      ///< The backend was unreachable or timed out.
    ServiceUnavailable ///< The client is not available or not logged in; also the result of an offline login.
};

// Every operation calls its callback exactly once: at once when it needs no call, else on a later frame. A callback
// may be empty. One that refers to a scene object must be bound to that object's lifetime by the caller.

/// Receives the result and the record, which as a rule is null on failure.
template <class Record>
using ResultCallback = std::function<void(ResponseType, std::shared_ptr<Record>)>;

/// Receives the record, or null on failure.
template <class Record>
using RecordCallback = std::function<void(std::shared_ptr<Record>)>;

using StatusCallback = std::function<void(ResponseType)>;
using DoneCallback = std::function<void()>;

/// Calls a callback that may be empty.
template <class... Parameters, class... Arguments>
void CallIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}
