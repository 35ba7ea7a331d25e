/*
 * Builds the Briscola table from layout entries, animates its cards and fits everything again when
 * the layout changes. A card has a home, kept in originalTransform, and a positionLayoutId that
 * names the entry it was moved to. An empty positionLayoutId means that the card is still in its
 * row, and PlacesHeld, NearCar and both Adjust methods depend on this. Row spacing comes from
 * MeasureRows, which must run before RowX is used.
 */
#include "briscola/legacy/CSetLayoutBriscola.h"

#include "briscola/CGlobalsBriscola.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/world/Camera.h"
#include "foundation/util/ScreenRatio.h"

#include <algorithm>
#include <cmath>

namespace briscola {
namespace {

// The trailing underscore is part of the prefix: EntryOf appends the number to it, and RowX
// compares the whole text to tell the rows apart.
constexpr std::string_view kUserRow = "card_user_";
constexpr std::string_view kFoeRow = "card_foe_";
constexpr float kSameHeight = 0.0001F;
constexpr float kFaceDown = 180;

// In seconds.
constexpr float kBeforeDeal = 1;
constexpr float kBetweenDealtCards = 0.1F;
constexpr float kBeforeClosingUp = 0.2F;

std::string EntryOf(std::string_view row, int place) {
    // Places count from 0 and entries from 1, so place 0 of the user's row is "card_user_1".
    return std::string(row) + std::to_string(place + 1);
}

bool IsPile(std::string_view entry) {
    return entry == "deck_user" || entry == "deck_foe";
}

} // namespace

float CSetLayoutBriscola::SizeRatio(const CLayoutLoader& layout) {
    // Capped at 1, so the shape of the layout can shrink the objects but not enlarge them; only
    // the very wide landscape case below goes beyond 1.
    const float ratio = std::min(ShapeRatio(layout), 1.0F);
    if (engine::Camera::Aspect() >= 1)
        return ScreenRatio::RATIO_SCREEN_LANDSCAPE > 1.92F ? 1.1F : ratio;
    // In portrait, a screen ratio of 0.45 gives 0.82 and one of 0.75 gives 0.9, while 0.56 lies
    // between the limits and uses the capped shape ratio.
    if (ScreenRatio::RATIO_SCREEN_PORTRAIT < 0.52F)
        return 0.82F;
    return ScreenRatio::RATIO_SCREEN_PORTRAIT > 0.67F ? 0.9F : ratio;
}

void CSetLayoutBriscola::BuildTable(CLayoutLoader& layout) {
    for (TLayoutObject& data : layout.layoutData)
        CreateObject(data, SizeRatio(layout));
    MeasureRows();
    // Dealing needs the cards that the loop has linked to their entries.
    DealHands();
    if (turnIndicator)
        turnIndicator->setLocalizationKey(HandleNetwork::IS_SERVER ? "YOUR_TURN" : "THINKING");
}

void CSetLayoutBriscola::CreateObject(TLayoutObject& data, float ratio) {
    const std::string& name = data.name;
    // Any name without the "_user" ending counts as the foe's, for whom no user is looked up, so
    // the portrait and the name start blank.
    const int side = name.ends_with("_user") ? POINT_USER : POINT_FOE;
    const DecoupledCUser* user = side == POINT_USER ? CGlobalsBriscola::User.get() : nullptr;

    if (const auto* entry = std::find(kCardEntries.begin(), kCardEntries.end(), name); entry != kCardEntries.end()) {
        // Cards on the desk and in the piles start hidden. The foe's cards start visible but face
        // down, and are interactive like the user's.
        const bool onDesk = name.starts_with("card_desk_");
        const bool front = onDesk || name.starts_with(kUserRow) || name == "deck_seed";
        const bool inHand = name.starts_with(kUserRow) || name.starts_with(kFoeRow);
        // The position in kCardEntries is also the index in cards, so the order of that table
        // fixes which slot a card gets.
        cards.at(entry - kCardEntries.begin()) = CreateCard(data, front, !onDesk && !IsPile(name), ratio, inHand);
    } else if (name.starts_with("points_")) {
        points.at(side) = CreatePoints(data, true, ratio, PlayersPointColor, CPoints::CPointsType::None);
    } else if (name == "deck_counter") {
        points[POINT_COUNTER] = CreatePoints(data, true, ratio, DeckPointsColor, CPoints::CPointsType::None);
    } else if (name.starts_with("portrait_")) {
        portraits.at(side) = CreatePortrait(data, true, ratio);
        portraits.at(side)->SetImage(user ? user->Avatar : engine::Picture());
    } else if (name.starts_with("name_")) {
        names.at(side) = CreateName(data, true, ratio);
        names.at(side)->SetName(user ? user->UserName : "");
    } else {
        CreateCommonObject(data, ratio);
    }
}

CCard& CSetLayoutBriscola::CreateCard(TLayoutObject& data, bool front, bool visible, float ratio, bool interactive) {
    // A card shown from the back ignores the layout's y rotation and takes the half turn instead.
    const engine::Vec3 rotation{data.rotation.x, front ? data.rotation.y : kFaceDown, data.rotation.z};
    CCard& card = CreateCardIn(LayoutContainer(), data.name, rotation, data.depth);
    Place(card.Object(), data, ratio * ResizeRatio(data.name));
    card.Object().SetLocalRotation(engine::Quat::Euler(rotation));
    card.Object().SetActive(visible);
    card.setInteractive(interactive);
    // Recorded only once position, size and rotation are set, because this pose is where
    // PosToOriginal and the deal send the card.
    card.setOriginalTransform(card.Object());
    // AdjustLayout uses this to keep the card's facing when it applies the entry's rotation again.
    card.defaultRotationY = rotation.y;
    // This link is what GetCardData follows; without it the animations would not find the card.
    data.cardObject = card;
    return card;
}

void CSetLayoutBriscola::DealHands() {
    for (const std::string_view row : {kUserRow, kFoeRow}) {
        for (int place = 0; place < kHandSize; ++place) {
            const std::string entry = EntryOf(row, place);
            // The delay depends on the place alone, so both rows are dealt at the same time: place
            // 0 starts after 1 second and place 1 after 1.1.
            if (const CCard* card = GetCardData(entry))
                AnimCardOriginalTo(entry, "deck", entry, kBeforeDeal + static_cast<float>(place) * kBetweenDealtCards,
                                   card->depth());
        }
    }
}

void CSetLayoutBriscola::MeasureRows() {
    const auto x = [this](std::string_view row, int place) {
        const TLayoutObject* data = loader.Find(EntryOf(row, place));
        return data ? engine::Camera::ViewportToWorld(data->position).x : 0;
    };
    // The second place serves as the centre of the row, and its distance from the first as the
    // spacing. A missing entry counts as x = 0.
    card_central_x_user = x(kUserRow, 1);
    card_min_distance_user = card_central_x_user - x(kUserRow, 0);
    card_central_x_foe = x(kFoeRow, 1);
    card_min_distance_foe = card_central_x_foe - x(kFoeRow, 0);
}

CCard* CSetLayoutBriscola::GetCardData(std::string_view cardId) const {
    const TLayoutObject* data = loader.Find(cardId);
    return data ? data->cardObject.Get() : nullptr;
}

void CSetLayoutBriscola::AnimCard(std::string_view cardId, std::string_view cardFrom, std::string_view cardTo,
                                  float delay, int depth, CardCallback callWhenFinished, bool inQueue, bool visible) {
    CCard* card = GetCardData(cardId);
    const CCard* from = GetCardData(cardFrom);
    const CCard* to = GetCardData(cardTo);
    // If any of the three is missing, nothing moves and callWhenFinished is not handed on, so a
    // caller must not wait for it.
    if (!card || !from || !to)
        return;
    card->setTweenParam(from->Object(), to->Object(), delay, GLOBAL_ANIMATION_SPEED, inQueue, visible,
                        callWhenFinished);
    card->setDepth(depth);
    // Set at once, even though the movement may start later, so the card stops counting as held
    // from this call on.
    card->positionLayoutId = cardTo;
}

void CSetLayoutBriscola::AnimCardOriginalTo(std::string_view cardId, std::string_view cardFrom, std::string_view cardTo,
                                            float delay, int depth) {
    CCard* card = GetCardData(cardId);
    const CCard* from = GetCardData(cardFrom);
    const CCard* to = GetCardData(cardTo);
    if (!card || !from || !to)
        return;
    // The goal is the home pose of the target, not its present place. This lets the deal name the
    // same card as both the moving one and its target.
    card->setTweenParam(TweenTransformParams::ToTweenParams(from->Object()), to->originalTransform, delay,
                        GLOBAL_ANIMATION_SPEED, CardCallback::None, AUDIOEFFECTS::NONE);
    card->setDepth(depth);
    // The card is back in its row, so PlacesHeld counts it again.
    card->positionLayoutId.clear();
}

void CSetLayoutBriscola::PosToOriginal(int index) {
    // Moves the card at once, without a tween. The slot must already have been filled by
    // CreateObject.
    CCard& card = *cards.at(index);
    card.Object().SetLocalPosition(card.originalTransform.position);
    card.Object().SetLocalRotation(card.originalTransform.rotation);
    card.positionLayoutId.clear();
    ScaleToOriginal(index);
}

void CSetLayoutBriscola::ScaleToOriginal(int index) {
    cards.at(index)->Object().SetLocalScale(cards.at(index)->originalTransform.localScale);
}

bool CSetLayoutBriscola::isInitPos(std::string_view cardId) const {
    const CCard* card = GetCardData(cardId);
    // Only the height is compared, so a card that NearCar has shifted sideways still counts as
    // being in its initial position, while a raised one does not.
    return card && std::abs(card->Object().LocalPosition().y - card->originalTransform.position.y) < kSameHeight;
}

void CSetLayoutBriscola::NearCar(std::string_view cardId, bool pos) {
    // Cuts "card_user_2" down to "card_user_", the prefix of its row.
    const std::string_view row = cardId.substr(0, cardId.rfind('_') + 1);
    std::vector<int> places = PlacesHeld(row);
    // The named card itself and the cards that are not at their home height stay where they are.
    std::erase_if(places, [&](int place) { return EntryOf(row, place) == cardId || !isInitPos(EntryOf(row, place)); });

    const int count = static_cast<int>(places.size());
    for (int rank = 0; rank < count; ++rank) {
        CCard& card = *GetCardData(EntryOf(row, places[rank]));
        const TweenTransformParams from = TweenTransformParams::ToTweenParams(card.Object());
        TweenTransformParams to = from;
        // Closing up spreads the remaining cards around the centre; otherwise each returns to its
        // place in the full row. With places 0 and 2 left of three, they move to half a spacing
        // either side of the centre, and later back to a full spacing.
        to.position.x = pos ? RowX(row, rank, count) : RowX(row, places[rank], kHandSize);
        card.setTweenParam(from, to, kBeforeClosingUp, GLOBAL_ANIMATION_SPEED / 2, CardCallback::None,
                           AUDIOEFFECTS::NONE);
    }
}

std::vector<int> CSetLayoutBriscola::PlacesHeld(std::string_view prefix) const {
    std::vector<int> places;
    for (int place = 0; place < kHandSize; ++place) {
        // The places come out in ascending order, so a card's rank in the result matches its order
        // from the start of the row. Callers also rely on each listed place having a card.
        if (const CCard* card = GetCardData(EntryOf(prefix, place)); card && card->positionLayoutId.empty())
            places.push_back(place);
    }
    return places;
}

float CSetLayoutBriscola::RowX(std::string_view prefix, int place, int places) const {
    // For three places the offsets are -1, 0 and 1; for two they are -0.5 and 0.5; a single card
    // sits in the centre.
    const float fromCentre = static_cast<float>(place) - static_cast<float>(places - 1) / 2;
    return prefix == kUserRow ? card_central_x_user + fromCentre * card_min_distance_user
                              : card_central_x_foe + fromCentre * card_min_distance_foe;
}

void CSetLayoutBriscola::AdjustLayout(CLayoutLoader& layout) {
    const float ratio = SizeRatio(layout);
    for (engine::SceneObject* object : LayoutContainer().Children()) {
        const TLayoutObject* data = layout.Find(object->Name());
        if (!data)
            continue;
        Place(*object, *data, ratio);
        auto* card = object->Get<CCard>();
        if (!card)
            continue;
        object->SetLocalRotation(engine::Quat::Euler(data->rotation.x, card->defaultRotationY, data->rotation.z));
        // The new home has to be recorded before the card is placed at the entry it was moved to,
        // or PosToOriginal would later return it to that entry.
        card->setOriginalTransform(*object);
        if (const TLayoutObject* movedTo = layout.Find(card->positionLayoutId)) {
            Place(*object, *movedTo, ratio);
            // Cards in a pile lie face down whatever their default facing is.
            if (IsPile(movedTo->name))
                object->SetLocalRotation(engine::Quat::Euler(movedTo->rotation.x, kFaceDown, movedTo->rotation.z));
        }
    }
    // Comes after the loop, which has put the held cards at their full-row places; a hand with
    // fewer cards is centred again here.
    AdjustDistance();
    EndTableOrientation();
}

void CSetLayoutBriscola::AdjustDistance() {
    // The camera's view may have changed with the layout, so the old centres and spacings cannot
    // be reused.
    MeasureRows();
    for (const std::string_view row : {kUserRow, kFoeRow}) {
        const std::vector<int> places = PlacesHeld(row);
        const int count = static_cast<int>(places.size());
        for (int rank = 0; rank < count; ++rank) {
            engine::SceneObject& card = GetCardData(EntryOf(row, places[rank]))->Object();
            // Only x changes, so a raised card keeps its height, and the home in originalTransform
            // is left alone.
            card.SetLocalPosition({RowX(row, rank, count), card.LocalPosition().y, card.LocalPosition().z});
        }
    }
}

} // namespace briscola
