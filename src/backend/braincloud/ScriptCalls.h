#pragma once

#include "backend/contract/BackendService.h"
#include "backend/requests/Requests.h"

// What the components share when they call a script.

/// A request for "events/<eventKey>" with the player's time limit.
LogEventRequest EventScript(std::string_view eventKey);

/// The edition's name, as the scripts know it.
std::string GameSegment();
/// {"GAME": segment}, which travels as "segments".
BCGSDictionary Segments();
/// "Handheld" or "Desktop".
std::string DeviceTypeName();

/// A flag as the log writes it.
inline std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// The reply as a record, whether or not it has errors; null when it is not of the right shape.
template <class Record>
std::shared_ptr<Record> ConvertReply(const BackendService& service, const BCGSTypedResponse& reply,
                                     std::string_view propertyName = {}) {
    return std::dynamic_pointer_cast<Record>(
        dynamic_cast<const LogEventResponse*>(&reply)
            ? service.converter->Convert(reply, std::make_shared<Record>(), propertyName)
            : service.converter->Convert(reply));
}

/// A reply handler that answers `Success` with the record, or `failure` with none for an error or a malformed reply.
template <class Record>
auto AnswerWithRecord(const BackendService& service, ResultCallback<Record> onResult, ResponseType failure,
                      std::string propertyName = {}) {
    return service.Guard([&service, onResult, failure, propertyName](const BCGSTypedResponse& reply) {
        const auto record = reply.HasErrors() ? nullptr : ConvertReply<Record>(service, reply, propertyName);
        CallIfSet(onResult, record ? ResponseType::Success : failure, record);
    });
}

/// A reply handler that answers with the record, or with null for an error or a malformed reply.
template <class Record>
auto AnswerWithRecord(const BackendService& service, RecordCallback<Record> onRecord) {
    const auto pass = [onRecord](ResponseType, std::shared_ptr<Record> record) { CallIfSet(onRecord, record); };
    return AnswerWithRecord<Record>(service, pass, ResponseType::Fail);
}

/// A reply handler that answers `Success`, or `failure` for an error.
inline auto AnswerWithStatus(const BackendService& service, StatusCallback onStatus, ResponseType failure) {
    return service.Guard([onStatus, failure](const BCGSTypedResponse& reply) {
        CallIfSet(onStatus, reply.HasErrors() ? failure : ResponseType::Success);
    });
}

/// A callback that stores a successful result in `cache` before passing it on. `cache` must outlive the call.
template <class Record>
ResultCallback<Record> Remembering(std::shared_ptr<Record>& cache, ResultCallback<Record> onResult) {
    return [&cache, onResult](ResponseType result, std::shared_ptr<Record> record) {
        if (record)
            cache = record;
        CallIfSet(onResult, result, record);
    };
}
