#pragma once

#include "foundation/data/KeyValue.h"

#include <string>
#include <vector>

/// The shape of one of the backend's global entities: named sections of keys and values.
struct GlobalEntityTemplate {
    using Section = std::vector<KeyValue<std::string, std::string>>;

    std::string entityType;
    std::vector<KeyValue<std::string, Section>> dataStructure;
};
