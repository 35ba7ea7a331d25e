/*
 * Turns a definition into a standard popup on the screen. A popup asked for by name is first
 * looked up and translated, then given the caller's additions; a definition passed directly skips
 * both steps. The three ways meet in one helper, which picks the popup by its kind and puts the
 * texts in order.
 */
#include "ui/popups/ViewPopupBehaviour.h"

#include "foundation/text/Lang.h"
#include "ui/popups/StandardPopups.h"

namespace {

/// `body` goes between the title and the buttons.
engine::Popup* FillAndShow(const PopupData& data, std::vector<std::string> body, PopupActions actions) {
    engine::Popup* popup = StandardPopups::Get(ViewPopupBehaviour::GetName(data.type));
    if (!popup)
        return nullptr;

    // The popup takes one flat list. Title "T", body {"M", "A"} and button "OK" become T, M, A,
    // OK.
    body.insert(body.begin(), data.title);
    body.insert(body.end(), data.buttons.begin(), data.buttons.end());
    // The picture is set before `Present`, because that call already shows the popup.
    if (data.type == PopupSystem::Type::IconSingleButton)
        popup->SetPictures({data.additionalData});
    StandardPopups::Present(*popup, body, std::move(actions), data.destructive);
    return popup;
}

} // namespace

std::string ViewPopupBehaviour::GetName(PopupSystem::Type type) {
    using enum PopupSystem::Type;
    switch (type) {
    case Singlebutton: return "PopupSingleButton";
    case Doublebutton: return "PopupRequester";
    case Waiter: return "PopupWaiter";
    case IconSingleButton: return "PopupIconSingleButton";
    case SendReferral: return "PopupSendReferral";
    case GetReferral: return "PopupGetReferral";
    case CalloutBalloon: return "PopupCalloutBalloon";
    case Gift: return "PopupGift";
    default: return "";
    }
}

engine::Popup* ViewPopupBehaviour::Show(std::string_view popupName, const std::string& additionalMessage,
                                        PopupActions actions) {
    auto data = Localised(popupName);
    if (!data)
        return nullptr;
    // For a definition that is not dynamic the addition is dropped without a message.
    if (data->isDynamic)
        data->message += additionalMessage;
    // This overload does not translate, so the texts are not looked up a second time.
    return Show(*data, std::move(actions));
}

engine::Popup* ViewPopupBehaviour::Show(const PopupData& popupData, PopupActions actions) {
    return FillAndShow(popupData, {popupData.message}, std::move(actions));
}

engine::Popup* ViewPopupBehaviour::Show(std::string_view popupName, const std::vector<std::string>& additionalText,
                                        PopupActions actions) {
    const auto data = Localised(popupName);
    if (!data)
        return nullptr;
    std::vector<std::string> body = additionalText;
    // An empty message is left out, so that it makes no blank paragraph above the added texts.
    if (!data->message.empty())
        body.insert(body.begin(), data->message);
    return FillAndShow(*data, std::move(body), std::move(actions));
}

std::optional<PopupData> ViewPopupBehaviour::Localised(std::string_view popupName) const {
    const PopupData* definition = dataList ? dataList->GetData(popupName) : nullptr;
    if (!definition)
        return std::nullopt;

    // Works on a copy: the shared definition must keep its keys, so that a later call can
    // translate them into the language of that moment.
    PopupData data = *definition;
    data.title = Lang::_L(data.title);
    data.message = Lang::_L(data.message);
    for (std::string& button : data.buttons)
        button = Lang::_L(button);
    return data;
}
