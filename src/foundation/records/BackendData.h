#pragma once

/// The base of every record that the backend layer hands to a callback.
struct BackendData {
    virtual ~BackendData() = default;
};
