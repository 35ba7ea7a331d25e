/*
 * Connects the counters, the turn banner, the name plates and the portraits to their QML files.
 * Setters look up a child by its object name or set a property on the root, so those names must
 * match the QML. Drawing orders are offsets from the cards' base order.
 */
#include "cardtable/widgets/TableWidgets.h"

#include "cardtable/cards/CCard.h"
#include "engine/system/Localization.h"
#include "engine/views/Controls.h"

#include <array>

namespace {

// The banner and the names lie on the felt, so that no card is ever hidden by them.
constexpr int kBannerOrder = CCard::kBaseOrder - 1;
constexpr int kNameOrder = CCard::kBaseOrder + 10;
// Above the names at 10 and a counter's default depth of 90.
constexpr int kPortraitOrder = CCard::kBaseOrder + 99;

// Holds keys as well as plain English, because a caption may arrive in either form.
constexpr std::array kCallsOnTheUser{"YOUR_TURN", "Your turn", "Choose the cards to take"};

bool CallsOnTheUser(std::string_view keyOrText) {
    for (const char* key : kCallsOnTheUser) {
        // Also compares with the translation in the current language, so a caption that is already
        // translated is recognised.
        if (keyOrText == key || keyOrText == engine::Localization::Find(key))
            return true;
    }
    return false;
}

} // namespace

CPoints::CPoints(int depth) : WorldWidget("cardtable/widgets/Counter.qml", CCard::kBaseOrder + depth) {
    // Makes the label show 0 from the start, in step with `point_`.
    SetPoint(0);
}

void CPoints::SetType(CPointsType type) {
    // Indexed by the enum's value, so the order must follow `CPointsType`: `Foe` is 2 and gives
    // "foe". A new type needs an entry here, or `at` throws.
    constexpr std::array kKinds{"", "deck", "foe", "player"};
    if (type != CPointsType::None)
        Root().Set("kind", kKinds.at(static_cast<size_t>(type)));
}

void CPoints::SetTextColor(engine::Color color) {
    Root().Set("ink", color);
}

void CPoints::SetPoint(int point) {
    point_ = point;
    Find<engine::Label>("number").SetText(std::to_string(point));
}

CTurnIndicator::CTurnIndicator() : WorldWidget("cardtable/widgets/TurnBanner.qml", kBannerOrder) {}

void CTurnIndicator::setLocalizationKey(std::string_view key) {
    Find<engine::Label>("caption").SetKey(key);
    // Decided anew with each caption, so the highlight goes when the next one does not call on the
    // user.
    Root().Set("urgent", CallsOnTheUser(key));
}

void CTurnIndicator::setCaption(std::string_view text) {
    // Returning here keeps both the old caption and its highlight.
    if (text.empty())
        return;
    Find<engine::Label>("caption").SetText(text);
    Root().Set("urgent", CallsOnTheUser(text));
}

std::string CTurnIndicator::Caption() const {
    return Find<engine::Label>("caption").Text();
}

CName::CName() : WorldWidget("cardtable/widgets/NamePlate.qml", kNameOrder) {}

void CName::SetName(std::string_view name) {
    Find<engine::Label>("name").SetText(name);
}

CPortrait::CPortrait() : WorldWidget("cardtable/widgets/Portrait.qml", kPortraitOrder) {
    // Shows the placeholder until a real picture is set.
    SetImage({});
}

void CPortrait::SetImage(const engine::Picture& picture) {
    Find<engine::Image>("picture").SetPicture(picture ? picture : engine::Picture::Load(kPlaceholder));
}
