/*
 * Shows text pages that come with the app in a panel, and passes other addresses to the device.
 * Load announces the start and later calls Open, which turns the page into blocks, one for each
 * line that is not empty, and shows them. The signals tell the caller how it went: loadStarted
 * first, then shown, or hidden if no panel opens. Closing the panel emits hidden as well.
 */
#include "platform/webview/BundledPages.h"

#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"

#include <array>

namespace platform {
namespace {

std::string MarkupOf(std::string_view line) {
    // Escaped before the bold tags are added; the other way round, those tags would be escaped too
    // and show up as text.
    const std::string escaped = engine::Markup::Escape(line);
    std::string markup;
    bool isBold = false;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        // Each pair of stars switches bold on or off, while a single star stays as it is.
        if (escaped.compare(at, 2, "**") != 0) {
            markup += escaped[at];
            continue;
        }
        markup += isBold ? "</b>" : "<b>";
        isBold = !isBold;
        // Skips the second star; the loop itself steps past the first.
        ++at;
    }
    return markup;
}

engine::Value BlockOf(std::string_view line) {
    // The blank belongs to the sign, so "## Rules" does not match "# " and becomes a heading with
    // the text "Rules". A "#Rules" without the blank is a paragraph.
    static constexpr std::array<std::pair<std::string_view, const char*>, 3> kKinds{
        {{"# ", "title"}, {"## ", "heading"}, {"- ", "bullet"}}};
    for (const auto& [sign, kind] : kKinds)
        if (line.starts_with(sign))
            return engine::Value::Record{{"kind", kind}, {"markup", MarkupOf(line.substr(sign.size()))}};
    return engine::Value::Record{{"kind", "paragraph"}, {"markup", MarkupOf(line)}};
}

engine::Value::List BlocksOf(std::string_view page) {
    engine::Value::List blocks;
    for (const std::string& line : engine::Text::Split(page, '\n', engine::Text::Empties::Drop))
        blocks.push_back(BlockOf(line));
    return blocks;
}

} // namespace

WebView& InAppWebView() {
    return engine::Service<BundledPages>();
}

void OpenAddress(const std::string& address) {
    if (BundledPages::IsBundled(address))
        InAppWebView().Load(address);
    else
        engine::Device::OpenUrl(address);
}

bool BundledPages::IsBundled(std::string_view address) {
    // "pages/rules.md" passes, while "pages/../rules.md" does not, as it would lead out of the
    // folder.
    return address.starts_with("pages/") && address.ends_with(".md") && !engine::Text::Contains(address, "..");
}

void BundledPages::Load(const std::string& address) {
    loadStarted.Emit();
    Answer([this, address] { Open(address); }, [this] { hidden.Emit(); });
}

void BundledPages::Open(const std::string& address) {
    // Checked again, because Load can be called directly with any address. A page that is not
    // found is handed to the device too.
    const auto page = IsBundled(address) ? engine::Resources::Text(address) : std::nullopt;
    if (!page) {
        engine::Device::OpenUrl(address);
        return hidden.Emit();
    }
    // An open panel only gets new blocks; its close action was set when it was created.
    if (!panel_ || !panel_->IsOpen()) {
        panel_ = engine::Scene::Create("WebView").Add<engine::Popup>("WebView", "platform/webview/PagePanel.qml",
                                                                     engine::Layer::System);
        panel_->SetActions({Guard([this] { hidden.Emit(); })});
    }
    panel_->Root().Set("blocks", BlocksOf(*page));
    panel_->Show();
    shown.Emit();
}

} // namespace platform
