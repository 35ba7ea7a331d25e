/*
 * Picks the preview frame if it is found and the player's own otherwise; a picture that is empty
 * is not set, so the item keeps what it had.
 */
#include "ui/player/AvatarFrameUI.h"

#include "foundation/player/GlobalsManager.h"

void AvatarFrameUI::UpdateUI(std::string_view previewFrame) {
    const UserGlobals& globals = GlobalsManager::Globals();
    const auto preview = previewFrame.empty() ? nullptr : globals.GetFrame(previewFrame);
    if (const engine::Picture frame = preview ? preview->image : globals.ProfileFrame())
        Root().Set("frame", frame);
    if (const engine::Picture avatar = globals.ProfilePicture())
        Root().Set("avatar", avatar);
}
