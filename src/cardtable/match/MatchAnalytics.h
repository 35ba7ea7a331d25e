#pragma once

#include "cardtable/match/CurrentInstance.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Where a match reports its analytics events. The analytics handler implements it.
class MatchAnalytics : public CurrentInstance<MatchAnalytics> {
public:
    virtual ~MatchAnalytics() = default;

    /// `values` is a flat object of texts, numbers and booleans.
    virtual void FlagMatchEvent(const std::string& name, const nlohmann::ordered_json& values) = 0;
};
