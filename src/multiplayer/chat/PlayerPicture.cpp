/*
 * Sets the image from the avatar entry that the player globals hold under the given key.
 */
#include "multiplayer/chat/PlayerPicture.h"

#include "foundation/player/GlobalsManager.h"

void ShowPlayerPicture(const engine::Image& image, const std::string& /*facebookId*/, const std::string& avatar) {
    image.SetPicture(GlobalsManager::Globals().GetAvatar(avatar)->image);
}
