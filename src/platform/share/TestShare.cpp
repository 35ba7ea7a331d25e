#include "platform/share/TestShare.h"

#include "engine/io/Files.h"
#include "engine/io/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/views/Controls.h"
#include "engine/views/Popup.h"

#include <fmt/format.h>

namespace platform {
namespace {

namespace Files = engine::Files;

/// The file to point the player to; empty when it could not be written.
std::string Save(const ShareContent& content) {
    // The text and the picture of one share have the same number, as in fenwaldo-3.txt and
    // fenwaldo-3.jpg.
    const auto pathOf = [](int number, const char* extension) {
        return Files::InData(fmt::format("{}/fenwaldo-{}.{}", TestShare::kFolder, number, extension));
    };
    // Takes the first number that neither file uses: with fenwaldo-1.txt and fenwaldo-2.jpg
    // present it is 3. Checking both keeps a new text from landing beside an older picture.
    int number = 1;
    while (Files::Exists(pathOf(number, "txt")) || Files::Exists(pathOf(number, "jpg")))
        ++number;

    // The text file is written even for an empty text.
    if (!Files::Write(pathOf(number, "txt"), content.text + "\n"))
        return "";
    if (content.jpg.empty())
        return pathOf(number, "txt").string();
    // With a picture, the player is pointed to the picture; the text lies beside it.
    return Files::Write(pathOf(number, "jpg"), content.jpg) ? pathOf(number, "jpg").string() : "";
}

} // namespace

void TestShare::ShowSheet(ShareContent content, engine::Action onClosed) {
    Answer([this, content = std::move(content), onClosed] { OpenSheet(content, onClosed); }, onClosed);
}

// The content is ignored, and neither result claims that anything was posted.
void TestShare::ShowFacebookComposer(ShareContent /*content*/, std::function<void(ComposerResult)> onClosed) {
    Answer([onClosed] { onClosed(ComposerResult::NotAvailable); }, [onClosed] { onClosed(ComposerResult::Unknown); });
}

void TestShare::OpenSheet(const ShareContent& content, const engine::Action& onClosed) {
    auto& sheet = engine::Scene::Create("ShareSheet")
                      .Add<engine::Popup>("ShareSheet", "platform/share/ShareSheet.qml", engine::Layer::System);
    sheet.Root().Set("message", content.text);
    sheet.Root().Set("file", Save(content));
    if (!content.jpg.empty())
        sheet.SetPictures({engine::Picture::Decode(content.jpg)});
    // The handler keeps its own copy of the text, since the content is only a reference and may be
    // gone by the time of the click.
    sheet.Find<engine::Button>("copy").OnClick(sheet, [text = content.text] { engine::Device::CopyToClipboard(text); });
    sheet.SetActions({onClosed});
    sheet.Show();
}

} // namespace platform
