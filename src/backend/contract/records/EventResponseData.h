#pragma once

#include "backend/requests/json/BCGSData.h"
#include "foundation/records/BackendData.h"

/// A script's answer for the caller to read: its "scriptData", or the whole answer when it has none.
struct EventResponseData : BackendData {
    BCGSData data;
};

/// Where a deck or picture can be downloaded.
struct DownloadableContentData : BackendData {
    std::string contentName;
    std::string url;
};
