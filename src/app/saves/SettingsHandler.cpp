/*
 * Passes load and save requests on to the save handlers found among this object's children, and
 * applies what the settings controls choose. The setters write to the shared player settings or
 * globals, or go straight to the localization. A save runs the handlers first and then asks the
 * backend where the two resources of the current deck are, downloading each one when its answer
 * arrives.
 */
#include "app/saves/SettingsHandler.h"

#include "app/saves/ISaveHandler.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/records/EventResponseData.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/loading/CResourceLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/player/LinkContainer.h"

#include <algorithm>

namespace {

SettingsData& Settings() {
    return GlobalsManager::Settings().SettingsData;
}

void Open(const std::string& address) {
    engine::Device::OpenUrl(address);
}

} // namespace

void SettingsHandler::Start() {
    // Sending the stored speed through the setter clamps it and also hands it to the card layout.
    SetAnimationSpeed(Settings().animationSpeed);
}

void SettingsHandler::Load(const std::shared_ptr<AccountDetailsData>& accountDetails) {
    for (ISaveHandler* handler : Object().GetAllInChildren<ISaveHandler>())
        handler->Load(accountDetails, {}, {});
}

void SettingsHandler::Save() {
    for (ISaveHandler* handler : Object().GetAllInChildren<ISaveHandler>())
        handler->Save({}, {});
    // Read after the handlers have run. A card type "x" leads to the texture "x_atlas" and the
    // text "x_uv".
    const std::string& deck = GlobalsManager::Globals().GetCardsType();
    Download(deck + "_atlas", RESOURCETYPE::TEXTURE);
    Download(deck + "_uv", RESOURCETYPE::TEXT);
}

void SettingsHandler::Download(const std::string& contentName, RESOURCETYPE type) {
    // The name is captured by value because the caller passes a temporary string, which would be
    // gone if the answer came after `Download` returned. A null record or an empty address ends
    // the matter quietly.
    const auto onFound = [this, contentName, type](const std::shared_ptr<DownloadableContentData>& content) {
        if (content && !content->url.empty())
            ScopaContentDownloader::DownloadContent(contentName, content->url, type, *this);
    };
    if (auto* data = FindBackendComponent<BackendDataManipulator>())
        data->RequestDownloadableContent(contentName, Guard(onFound), {});
}

void SettingsHandler::EnableSFX(bool enabled) {
    Settings().sfxEnabled = enabled;
}

void SettingsHandler::EnableNotifications(bool enabled) {
    Settings().notificationsEnabled = enabled;
}

void SettingsHandler::EnableOnlineChat(bool enabled) {
    // Unlike the two flags above, this one lives in the globals, not in `SettingsData`.
    GlobalsManager::Globals().onlineChatEnabled = enabled;
}

void SettingsHandler::SetAnimationSpeed(int index) {
    // Both ends are allowed: -1 is stored as 0, and the maximum stays as it is. The layout then
    // gets the stored value, not the raw index.
    Settings().animationSpeed = std::clamp(index, 0, SettingsData::kMaxAnimationSpeed);
    CSetLayoutBase::SetAnimationSpeed(Settings().animationSpeed);
}

void SettingsHandler::SetLanguage(std::string_view language) {
    engine::Localization::SetCurrent(language);
}

void SettingsHandler::OpenWebsite() {
    Open(LinkContainer::LINK_WEBSITE());
}

void SettingsHandler::OpenInstagram() {
    Open(LinkContainer::LINK_INSTAGRAM());
}

void SettingsHandler::OpenFacebook() {
    Open(LinkContainer::LINK_FACEBOOK());
}

void SettingsHandler::OpenPrivacyWeb() {
    Open(LinkContainer::ChoosePrivacyUrl(engine::Localization::Current()));
}

void SettingsHandler::OpenTermsOfServiceWeb() {
    Open(LinkContainer::ChooseTermsyUrl(engine::Localization::Current()));
}
