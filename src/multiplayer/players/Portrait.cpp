/*
 * Fills an avatar item's controls from an opponent's record.
 */
#include "multiplayer/players/Portrait.h"

#include "app/accounts/FacebookHandler.h"
#include "engine/views/Controls.h"
#include "foundation/player/GlobalsManager.h"

void ShowPortrait(const engine::Item& item, const OpponentData& player) {
    FacebookHandler::SetFacebookSprite(item.Find<engine::Image>("avatarImage"), player.facebookId, player.avatar);
    // A frame that the globals do not know leaves the picture already in the item, so a reused
    // item keeps its former frame.
    if (const auto frame = GlobalsManager::Globals().GetFrame(player.frame))
        item.Find<engine::Image>("frameImage").SetPicture(frame->image);
    item.Find<engine::Label>("userLevel").SetText(player.level);
}
