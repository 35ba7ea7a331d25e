/*
 * Shows one open table as a row and keeps a copy of its data, from which a tap sends the lobby
 * screen a join request.
 */
#include "multiplayer/lobby/TableListElement.h"

#include "foundation/player/GlobalsManager.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/players/Portrait.h"

void TableListElement::Awake() {
    Root().As<engine::Button>().OnClick(*this, [this] { OnClick(); });
}

void TableListElement::SetupTable(const LobbyData& table, int place) {
    table_ = table;
    Root().Set("name", table.displayName);
    Root().Set("chat", table.chat);
    // Places count from 0, so the first row (0 % 2 == 0) is odd and the second is not.
    Root().Set("odd", place % 2 == 0);
    Root().Set("mine", table.profileId == GlobalsManager::Settings().ProfileId);

    // Carries only the fields set here; the owner's id and name stay unset.
    OpponentData owner;
    owner.facebookId = table.facebookId;
    owner.avatar = table.avatar;
    owner.frame = table.frame;
    owner.level = std::to_string(table.userLevel);
    ShowPortrait(Root(), owner);
}

void TableListElement::OnClick() const {
    if (MultiplayerScreen::Instance)
        MultiplayerScreen::Instance->SendJoinRequest(table_.id, table_.profileId, table_.displayName);
}
