#pragma once

#include "cardtable/layout/CSetLayoutBase.h"

namespace briscola {

/// The base of Briscola's table views.
class CSetLayout : public CSetLayoutBase {
public:
    static constexpr const char* kLayoutFolder = "Ostravelkin/Briscola/Layout";

    CSetLayout() : CSetLayoutBase(kLayoutFolder, BRISCOLA_SPEEDS) {}
};

} // namespace briscola
