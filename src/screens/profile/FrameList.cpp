/*
 * Draws one frame tile and passes a tap on it to the FrameScreen, which previews the frame and
 * remembers it for saving.
 */
#include "screens/profile/FrameList.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "foundation/text/Lang.h"
#include "screens/profile/FrameScreen.h"

FrameList::FrameList(engine::Item tile, FrameScreen& screen) : ItemComponent(std::move(tile)), currentScreen_(screen) {}

void FrameList::Awake() {
    Root().As<engine::Button>().OnClick(*this, [this] { SelectItem(); });
}

void FrameList::SetupFrame(const ListItemType& frame, bool selected) {
    // Comes first, because IsLocked reads the status from this copy.
    frame_ = frame;
    const auto tile = Root().As<engine::Button>();
    tile.SetName(frame.serverName);
    tile.SetText(IsLocked() ? "???" : Lang::TranslateIfKey(frame.name));
    tile.SetInteractable(!IsLocked());
    tile.Set("art", frame.image);
    tile.Set("locked", IsLocked());
    tile.Set("selected", selected);
    tile.Set("requirement", Lang::TranslateIfKey(frame.requirements));
}

void FrameList::SelectItem() const {
    if (IsLocked())
        return;
    // PreviewFrame does not touch the tiles, so the mark is moved here: it is set on this tile and
    // cleared on its siblings.
    for (const FrameList* tile : currentScreen_->Object().GetAllInChildren<FrameList>())
        tile->Root().Set("selected", tile == this);
    currentScreen_->PreviewFrame(frame_);
    AudioManager::Play(AudioManagerHelper::MenuItem);
}
