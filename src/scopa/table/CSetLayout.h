/*
 * Supplies Scopa's table views with their layout folder and prompt texts, and passes the folder
 * and SCOPA_SPEEDS to the shared base.
 */
#pragma once

#include "cardtable/layout/CSetLayoutBase.h"

namespace scopa {

/// The base of Scopa's table views.
class CSetLayout : public CSetLayoutBase {
public:
    static constexpr const char* kLayoutFolder = "Ostravelkin/Scopa/Layout";
    static constexpr const char* MY_TURN_TEXT = "Your turn";
    static constexpr const char* FOE_TURN_TEXT = "Thinking...";
    static constexpr const char* SELECT_CARDS = "Choose the cards to take";

    CSetLayout() : CSetLayoutBase(kLayoutFolder, SCOPA_SPEEDS) {}
};

} // namespace scopa
