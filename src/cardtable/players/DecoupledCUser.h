#pragma once

#include "cardrules/score/TypeGame.h"
#include "cardtable/match/DataTransfer.h"
#include "engine/io/Picture.h"

#include <string>

/// The user as a match sees them.
struct DecoupledCUserBase : DataTransferBase {
    static constexpr int COMPUTER_ID = -1;

    void SetData(const DataMap& data) override;
    DataMap GetData() const override;

    std::string UserName;
    std::string UserId;
    std::string Status = "0";
    int AiPrefLevel = 2;
    engine::Picture Avatar;
};

namespace scopa {

struct DecoupledCUser : DecoupledCUserBase {
    std::string AvatarName; ///< Not part of the named values.
};

} // namespace scopa

namespace briscola {

struct DecoupledCUser : DecoupledCUserBase {
    void SetData(const DataMap& data) override;
    DataMap GetData() const override;

    int MyNetworkId = 0;
};

} // namespace briscola

/// The rules and length of a single-player Scopa match.
struct DecoupledOptions : DataTransferBase {
    void SetData(const DataMap& data) override;
    DataMap GetData() const override;

    scopa::TypePoints PointsSingle = scopa::TypePoints::MIDDLE;
    scopa::TypeGame RulesSingle = scopa::TypeGame::Classica;
};
