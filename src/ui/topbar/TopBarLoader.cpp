/*
 * Shows and hides the top bar's network loader, and turns a wait that lasts too long into a popup.
 * ShowLoader arms a timer of kLoaderTimeout, and CloseNetworkLoader, when it fires, reports the
 * error and switches off a loader that is still active.
 */
#include "foundation/text/Lang.h"
#include "ui/popups/DirectPopup.h"
#include "ui/topbar/TopBar.h"

namespace {

constexpr const char* kLoaderCheck = "CloseNetworkLoader";

} // namespace

engine::SceneObject& TopBar::CreateLoader(engine::SceneObject& parent) {
    engine::SceneObject& loader = parent.CreateChild("NetworkLoader", false);
    loader.Add<engine::Widget>("ui/topbar/NetworkLoader.qml", engine::Layer::Bar);
    return loader;
}

void TopBar::SetLoader(engine::SceneObject& loader) {
    networkLoader_ = loader;
}

void TopBar::ShowLoader(bool enabled, std::string messageErrorKey) {
    messageErrorLoaderKey_ = std::move(messageErrorKey);
    canShowLoaderError_ = true;
    if (networkLoader_)
        networkLoader_->SetActive(enabled);

    // The earlier timer goes first, so each call starts the wait afresh and a loader switched off
    // leaves no timer behind.
    CancelInvoke(kLoaderCheck);
    if (enabled)
        InvokeUnscaled(kLoaderCheck, kLoaderTimeout, [this] { CloseNetworkLoader(); });
}

bool TopBar::IsLoaderShown() const {
    return networkLoader_ && networkLoader_->IsActiveSelf();
}

void TopBar::CloseNetworkLoader() {
    if (!IsLoaderShown() || !canShowLoaderError_)
        return;
    // An empty key adds no line of its own, so the popup then holds the general text alone.
    const std::string reason = messageErrorLoaderKey_.empty() ? "" : Lang::_L(messageErrorLoaderKey_) + "\n";
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {Lang::_L("HEADER_LOST"), reason + Lang::_L("Try_Again_Later"), Lang::_L("OK")});
    networkLoader_->SetActive(false);
}
