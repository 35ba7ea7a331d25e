/*
 * Asks the backend for a newer version on an online login, at most once per local calendar day,
 * and offers the store page if there is one. The day of the last check is kept in the preferences,
 * so the limit also holds across restarts.
 */
#include "app/links/AppVersionChecker.h"

#include "app/links/WebLinkContainer.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/io/Preferences.h"
#include "engine/system/Localization.h"
#include "foundation/Edition.h"
#include "foundation/text/Lang.h"
#include "foundation/time/ClockReading.h"
#include "platform/webview/WebView.h"
#include "ui/popups/PopupManager.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLastCheckKey = "checkVersionTimer";

// Padding gives month and day two digits each, so that the 1st of November and the 11th of January
// cannot produce the same text.
std::string Today() {
    const auto date = ClockReading::Local().date;
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

} // namespace

void AppVersionChecker::OnBackendLoginDataReceived(bool isOnline) {
    // Only equality is tested, so a device clock set back to another day also allows a new check.
    if (!isOnline || engine::Preferences::GetString(kLastCheckKey) == Today())
        return;
    // A check that fails still uses up the day.
    engine::Preferences::SetString(kLastCheckKey, Today());
    if (auto* data = FindBackendComponent<BackendDataManipulator>())
        data->CheckForNewVersion(Guard([this](const auto&... answer) { ProcessResult(answer...); }));
}

void AppVersionChecker::ProcessResult(const std::string& update, const std::string& message, const std::string& title) {
    if (update != "false")
        ShowPopup(title, message);
}

void AppVersionChecker::ShowPopup(const std::string& title, const std::string& message) {
    const PopupData offer(PopupSystem::Type::Doublebutton, engine::Markup::Escape(title),
                          engine::Markup::Escape(message), {Lang::_L("CANCEL"), Lang::_L("OK")});
    // The actions follow the order of the button texts: cancel has none, and OK opens the store
    // page.
    PopupManager::Instance().Show(offer, PopupActions{nullptr, &OpenGameStorePage});
}

void AppVersionChecker::OpenGameStorePage() {
    platform::OpenAddress(WebLinkContainer::BuiltIn().GetStorePageLink(Edition::Current().Segment()));
}
