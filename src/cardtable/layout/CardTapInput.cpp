#include "cardtable/layout/CardTapInput.h"

#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/WorldWidget.h"

#include <algorithm>
#include <utility>

namespace {

/// Over every card, under the capture chooser.
constexpr int kRingOrder = 3199;
/// A digit pressed while the hand waits is played when the turn comes, unless it comes later than this.
constexpr double kHeldKeySeconds = 5;

engine::Vec2 Centre(const CCard& card) {
    const engine::Vec3 position = card.Object().Position();
    return {position.x, position.y};
}

} // namespace

bool CardTapInput::AcceptsThrow() const {
    return IsActiveAndEnabled() && IsListening() && !lockInput;
}

bool CardTapInput::IsListening() const {
    return ENABLE_INPUT_GENERAL && engine::Time::Now() >= counterTimeInput;
}

bool CardTapInput::IsInUserHand(const CCard& card) {
    return card.SlotName().find("user") != std::string::npos;
}

void CardTapInput::OnEnable() {
    engine::Input::OnKey(*this, engine::Layer::World, [this](engine::Key key) { return OnKey(key); });
}

void CardTapInput::OnDisable() {
    engine::Input::StopKey(*this);
    keyFocus_.reset();
    heldKey_.reset();
    PlaceRing();
}

void CardTapInput::Update() {
    PlayHeldKey();
    PlaceRing();
    const std::optional<engine::Touch> touch = engine::Input::CurrentTouch();
    if (!touch)
        return;
    // A finger on the table puts the keyboard's ring away, and any key kept for the turn.
    if (touch->phase == engine::Touch::Phase::Began) {
        keyFocus_.reset();
        heldKey_.reset();
    }
    if (!IsListening() || touch->phase == engine::Touch::Phase::Cancelled)
        pressed_ = nullptr;
    else if (touch->phase == engine::Touch::Phase::Began)
        OnBeganPhase(touch->world);
    else if (touch->phase == engine::Touch::Phase::Ended)
        OnEndedPhase(touch->world);
}

void CardTapInput::OnEndedPhase(engine::Vec2 point) {
    CCard* card = std::exchange(pressed_, nullptr).Get();
    if (card && card == CCard::Pick(point))
        Throw(*card);
}

void CardTapInput::Throw(CCard& card) {
    if (HandleNetwork::SINGLE_PLAYER)
        SelectCardSingle(card);
    else
        SelectCard(card);
}

std::vector<CCard*> CardTapInput::PlayableHand() const {
    if (!AcceptsThrow())
        return {};
    std::vector<CCard*> hand;
    for (CCard* card : engine::Scene::FindAll<CCard>())
        if (card->interactive() && IsInUserHand(*card) && !card->Object().IsDoomed())
            hand.push_back(card);
    std::sort(hand.begin(), hand.end(), [](const CCard* left, const CCard* right) {
        const engine::Rect a = left->CanvasRect();
        const engine::Rect b = right->CanvasRect();
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return hand;
}

CCard* CardTapInput::KeyFocus() const {
    // One ring at a time: Enter would press the control that Tab has reached.
    if (!keyFocus_ || engine::Input::IsControlFocused())
        return nullptr;
    const std::vector<CCard*> hand = PlayableHand();
    if (hand.empty())
        return nullptr;
    CCard* card = hand[static_cast<std::size_t>(std::min<int>(*keyFocus_, static_cast<int>(hand.size()) - 1))];
    return engine::Input::ReachesTable(Centre(*card)) ? card : nullptr;
}

bool CardTapInput::OnKey(engine::Key key) {
    const int digit = engine::Input::DigitOf(key);
    if (digit == 0 && key != engine::Key::Left && key != engine::Key::Right && key != engine::Key::Confirm)
        return false;
    const std::vector<CCard*> hand = PlayableHand();
    if (hand.empty())
        return digit != 0 && HoldKey(key);
    const int count = static_cast<int>(hand.size());
    const int place = digit != 0 ? digit - 1 : std::min(keyFocus_.value_or(0), count - 1);
    // A number beyond the hand still belongs to the table.
    if (place >= count)
        return engine::Input::ReachesTable(Centre(*hand.front()));
    if (!engine::Input::ReachesTable(Centre(*hand[static_cast<std::size_t>(place)])))
        return false;

    if (digit != 0 || (key == engine::Key::Confirm && keyFocus_)) {
        if (keyFocus_)
            keyFocus_ = place;
        Throw(*hand[static_cast<std::size_t>(place)]);
    } else if (!keyFocus_) {
        // The first arrow, or Enter before any, shows where the ring is.
        keyFocus_ = key == engine::Key::Left ? count - 1 : 0;
    } else {
        keyFocus_ = (place + (key == engine::Key::Right ? 1 : count - 1)) % count;
    }
    PlaceRing();
    return true;
}

/// While the opponent's card or the deal still moves, a digit for a card of the user's hand is kept for their turn.
bool CardTapInput::HoldKey(engine::Key key) {
    if (!IsActiveAndEnabled() || !ENABLE_INPUT_GENERAL)
        return false;
    for (const CCard* card : engine::Scene::FindAll<CCard>())
        if (IsInUserHand(*card) && !card->Object().IsDoomed() && engine::Input::ReachesTable(Centre(*card))) {
            heldKey_ = {key, engine::Time::Now() + kHeldKeySeconds};
            return true;
        }
    return false;
}

void CardTapInput::PlayHeldKey() {
    if (!heldKey_)
        return;
    if (engine::Time::Now() > heldKey_->second)
        heldKey_.reset();
    else if (!PlayableHand().empty())
        OnKey(std::exchange(heldKey_, std::nullopt)->first);
}

void CardTapInput::PlaceRing() {
    CCard* card = IsActiveAndEnabled() ? KeyFocus() : nullptr;
    if (card == ringedCard_.Get() && (ring_ || !card))
        return;
    if (ring_)
        ring_->Destroy();
    ring_ = nullptr;
    ringedCard_ = card;
    if (!card)
        return;
    // On the faces, which a lift or a flip moves without the card.
    engine::SceneObject* faces = card->Object().FindChild("face");
    engine::SceneObject& ring = (faces ? *faces : card->Object()).CreateChild("keyFocus");
    ring.Add<engine::WorldWidget>("cardtable/widgets/CardFocus.qml", kRingOrder);
    ring_ = &ring;
}
