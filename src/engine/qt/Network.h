#pragma once

#include "engine/io/Http.h"

#include <QNetworkRequest>

namespace engine {

/// Counts towards `Http::Pending` while it lives.
class PendingExchange {
public:
    PendingExchange();
    PendingExchange(const PendingExchange&) = delete;
    PendingExchange& operator=(const PendingExchange&) = delete;
    ~PendingExchange();
};

QNetworkRequest MakeRequest(const std::string& url, const HttpHeaders& headers);

} // namespace engine
