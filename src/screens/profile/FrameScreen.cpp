/*
 * Shows the frames as tiles, previews the one tapped and stores it on confirmation. Entry draws
 * the tiles at once from the statuses already held, then asks the backend for the achievements and
 * draws again when they come. PreviewFrame is the one place that sets selectedItemName_, which
 * both the tile marks and SaveChanges use.
 */
#include "screens/profile/FrameScreen.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/views/Flow.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "screens/profile/FrameList.h"
#include "screens/profile/SaveQuestion.h"

#include <algorithm>

namespace {

/// Changes only the statuses, so that the frames keep the pictures that have been fetched for them.
void AdoptAwards(const BCGSData& reply) {
    // A reply without data or without achievements gives an empty list, and so changes nothing.
    const auto achievements = reply.GetObject("data").value_or(BCGSData()).GetBCGSDataList("achievements");
    for (const BCGSData& achievement : achievements.value_or(std::vector<BCGSData>())) {
        // The achievement's id serves as the frame's key, and achievements without a frame are
        // passed over. A frame can only gain the awarded status here: any other status in the
        // reply leaves it as it was.
        const auto frame = GlobalsManager::Globals().GetFrames().GetByString(achievement.GetString("achievementId"));
        if (frame && achievement.GetString("status") == ListItemType::kAwarded)
            frame->status = ListItemType::kAwarded;
    }
}

} // namespace

FrameScreen::FrameScreen() : ViewBase("screens/profile/FrameScreen.qml", {.ShowBack = true, .ShowBackground = true}) {}

void FrameScreen::AwakeScreen() {
    OnClick("confirm", [this] { SaveChanges(); });
}

void FrameScreen::EnterScreen() {
    ViewBase::EnterScreen();
    const UserGlobals& choices = GlobalsManager::Globals();
    Find("preview").Set("avatar", choices.ProfilePicture());
    // Goes before ShowFrames, since it sets the name by which the selected tile is marked.
    if (const auto current = choices.GetFrame(choices.ProfileFrameServerName()))
        PreviewFrame(*current);
    ShowFrames();
    RefreshLocks();
}

void FrameScreen::LeaveScreen() {
    AskToSaveOnBack(false);
}

void FrameScreen::ShowFrames() {
    auto frames = GlobalsManager::Globals().GetFrames().GetList();
    // Decides the order in which new tiles join the grid; frames with equal ids keep their
    // catalogue order.
    std::ranges::stable_sort(frames, {}, [](const auto& frame) { return frame->id; });
    for (const auto& frame : frames) {
        // The second drawing finds the tiles of the first by server name and updates them, so no
        // frame gets two tiles.
        engine::SceneObject* tile = Object().FindChild(frame->serverName);
        if (!tile) {
            tile = &Object().CreateChild(frame->serverName);
            tile->Add<FrameList>(GetListContainer().Add(FrameList::kQmlFile), *this);
        }
        // Compares with the current pick, not the stored frame, so a tap made while the backend
        // was answering keeps its mark.
        tile->Get<FrameList>()->SetupFrame(*frame, frame->serverName == selectedItemName_);
    }
}

void FrameScreen::RefreshLocks() {
    const auto onRead = [this](ResponseType, const std::shared_ptr<EventResponseData>& reply) {
        if (!reply)
            return;
        AdoptAwards(reply->data);
        ShowFrames();
    };
    if (auto* backend = FindBackendComponent<BackendDataManipulator>())
        backend->GetAchievementsList(Guard(onRead));
}

void FrameScreen::PreviewFrame(const ListItemType& frame) {
    Find("preview").Set("frame", frame.image);
    Find<engine::Label>("previewName").SetText(Lang::TranslateIfKey(frame.name));
    selectedItemName_ = frame.serverName;
    // Picking the stored frame again passes false, as there is then nothing to save.
    AskToSaveOnBack(frame.serverName != GlobalsManager::Globals().ProfileFrameServerName(),
                    Guard([this] { SaveChanges(); }));
}

void FrameScreen::SaveChanges() {
    GlobalsManager::Globals().SetProfileFrame(selectedItemName_);
    EventSystem::Raise(&IGeneralSaveRequest::Save);
    engine::Flow::Send("UI", "Profile");
    TopBar::Instance()->UpdateProfile();
}
