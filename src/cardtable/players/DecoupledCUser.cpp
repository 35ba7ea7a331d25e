/*
 * Carries user data and match options as maps of named values, so that they can pass between parts
 * that do not share these structs. Each GetData() writes the same keys and types that its
 * SetData() reads, so a change to one needs the same change in the other.
 */
#include "cardtable/players/DecoupledCUser.h"

void DecoupledCUserBase::SetData(const DataMap& data) {
    UserName = extractTypedValue<std::string>(data, "USERNAME");
    UserId = extractTypedValue<std::string>(data, "USERID");
    Status = extractTypedValue<std::string>(data, "STATUS");
    AiPrefLevel = extractTypedValue<int>(data, "AIPREFLEVEL");
    Avatar = extractTypedValue<engine::Picture>(data, "AVATAR");
}

DataMap DecoupledCUserBase::GetData() const {
    return {{"USERNAME", UserName},
            {"USERID", UserId},
            {"STATUS", Status},
            {"AIPREFLEVEL", AiPrefLevel},
            {"AVATAR", Avatar}};
}

void briscola::DecoupledCUser::SetData(const DataMap& data) {
    // The base reads the common values first; this type adds only the network id.
    DecoupledCUserBase::SetData(data);
    MyNetworkId = extractTypedValue<int>(data, "MYNETWORKID");
}

DataMap briscola::DecoupledCUser::GetData() const {
    DataMap data = DecoupledCUserBase::GetData();
    data["MYNETWORKID"] = MyNetworkId;
    return data;
}

void DecoupledOptions::SetData(const DataMap& data) {
    // The options travel as their enum types, not as plain numbers.
    PointsSingle = extractTypedValue<scopa::TypePoints>(data, "PointsSingle");
    RulesSingle = extractTypedValue<scopa::TypeGame>(data, "RulesSingle");
}

DataMap DecoupledOptions::GetData() const {
    return {{"PointsSingle", PointsSingle}, {"RulesSingle", RulesSingle}};
}
