/*
 * Builds a card's two faces from the deck's atlas and keeps their visibility, drawing order and
 * pile offset in step with where the card lies. The card object carries the pose, while a child
 * sprite carries the faces, so Update can lift the faces without disturbing a move. The cell map
 * and the shuffled names are static and shared by all cards, and the map must be read before
 * Initialize can cut any face. In the optimised depth mode, the back that shows depends on the
 * name of the card's holder. The free functions at the end turn lists of weak references into
 * names, values or single cards.
 */
#include "cardtable/cards/CCard.h"

#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/Sprite.h"
#include "foundation/log/CLog.h"

#include <algorithm>

namespace {

/// How far each card of a pile lies from the one beneath it, in world units.
constexpr engine::Vec3 kPileStep{-0.0014F, 0.0022F, 0};
// The share of the remaining height covered per second: a frame of 1/60 s closes 14/60, or about
// 23%, of the gap.
constexpr float kSettleSpeed = 14;
constexpr int kSharedBackOrder = 3100;
constexpr float kDepthsPerUnitZ = 1000;

} // namespace

void CCard::buildCardsDictionary(std::string_view cellMap, bool regen) {
    if (!regen && !cells.IsEmpty())
        return;
    // The names are taken afresh from the map before each shuffle, so the result depends on the
    // map and the seed, not on an earlier order.
    cells = DeckCells(cellMap);
    cardsName = cells.Names();
    SeededShuffle(cardsName,
                  HandleNetwork::SINGLE_PLAYER ? HandleDataDeckBase::GenerateSeed() : HandleNetwork::SEED_MULTIPLAYER);
}

CardNames CCard::buildCardsDictionary(int seedRandom) {
    return ShuffledDeck(seedRandom);
}

CCard* CCard::Pick(engine::Vec2 worldPoint) {
    // The touch hits the sprite on the "face" child, so the card is looked for among that object's
    // parents.
    const engine::Sprite* faces = engine::Sprite::Pick(worldPoint);
    return faces ? faces->Object().GetInParents<CCard>() : nullptr;
}

void CCard::Awake() {
    Faces();
}

void CCard::Update() {
    if (aligning_)
        Slide();
    SettleOnPile();
    // Set again each frame because a turn changes only the rotation, and the order has to follow
    // once the card passes edge-on.
    if (depthMode_ == ECardDepthMode::RenderQueueOptimized)
        Faces().SetOrder(IsFaceUp() ? kBaseOrder + depth_ : kSharedBackOrder);
}

// The faces sit on a child so that a pile or a flip can lift them without changing the card's own pose. It is made on
// demand because a card under an inactive holder is set up before it wakes.
engine::Sprite& CCard::Faces() {
    if (!faces_) {
        faces_ = Object().CreateChild("face").Add<engine::Sprite>(kSize, kBaseOrder);
        faces_->SetShadow(1);
    }
    return *faces_;
}

void CCard::Initialize(std::string nameCard, const engine::Picture& atlas) {
    cardName = std::move(nameCard);
    // Stored before the two calls below, which cut their faces from it.
    atlas_ = atlas;
    SetTexture(backName, ECardSide::back);
    SetTexture(cardName, ECardSide::front);
}

void CCard::SetTexture(std::string_view cellName, ECardSide side) {
    engine::Picture face = cells.Cut(atlas_, cellName);
    if (!face)
        return;
    if (side == ECardSide::front)
        Faces().SetFront(std::move(face));
    else
        Faces().SetBack(std::move(face));
}

const engine::Picture& CCard::Face(ECardSide side) const {
    // A const method can't make the faces on demand, so here, as in IsFaceUp and CanvasRect,
    // Faces() must have run before, as it has after Awake.
    return side == ECardSide::front ? faces_->Front() : faces_->Back();
}

void CCard::SetVisible(bool visible) {
    Faces().SetFrontVisible(visible);
}

void CCard::ShowBothFaces() {
    Faces().SetFrontVisible(true);
    Faces().SetBackVisible(true);
}

bool CCard::IsFaceUp() const {
    return faces_->IsFaceUp();
}

engine::Rect CCard::CanvasRect() const {
    return faces_->CanvasRect();
}

std::string CCard::GetSeed() const {
    for (Suit suit : {Suit::Denari, Suit::Spade, Suit::Bastoni, Suit::Coppe}) {
        if (cardName.find(SuitWord(suit)) != std::string::npos)
            return std::string(SuitWord(suit));
    }
    return {};
}

std::string CCard::SlotName() const {
    const engine::SceneObject* slot = Object().Parent();
    return slot ? slot->Name() : std::string();
}

void CCard::setDepth(int newDepth) {
    depth_ = newDepth;
    Faces().SetOrder(kBaseOrder + depth_);
    if (depthMode_ == ECardDepthMode::ZAxisExperimentalAndReserved)
        Object().SetLocalPosition({0, 0, static_cast<float>(-depth_) / kDepthsPerUnitZ});
}

void CCard::setInteractive(bool interactive) {
    interactive_ = interactive;
    Faces().SetPickable(interactive);
}

void CCard::SetScaleTransform(float scale) {
    Object().SetLocalScale({scale, scale, scale});
}

void CCard::setOriginalTransform(const engine::SceneObject& node) {
    originalTransform.position = node.LocalPosition();
    originalTransform.rotation = node.LocalRotation();
    originalTransform.localScale = node.LocalScale();
}

void CCard::SetCardsBeneath(int count) {
    // Acts only on a change. Just the lowest card, with a count of 0, keeps its shadow, so a pile
    // doesn't darken with each card.
    if (std::exchange(cardsBeneath_, count) != count)
        Faces().SetShadow(count == 0 ? 1 : 0);
}

void CCard::SettleOnPile() {
    const auto target = static_cast<float>(cardsBeneath_);
    if (target == 0 && pileHeight_ == 0)
        return;
    // With 5 cards beneath and a frame of 1/60 s, the height goes from 0 to about 1.17. The cap at
    // 1 keeps a long frame from overshooting, and the snap below ends an approach that would
    // otherwise never quite arrive.
    pileHeight_ = engine::Lerp(pileHeight_, target, std::min(1.0F, engine::Time::Delta() * kSettleSpeed));
    if (std::abs(pileHeight_ - target) < 0.1F)
        pileHeight_ = target;
    // The inverse rotation cancels the card's own, so the pile leans the same way in the world
    // whether the card is face up or face down.
    Faces().Object().SetLocalPosition(Object().Rotation().Inverse() * (kPileStep * pileHeight_));
}

void CCard::UpdateBackCardVisibilityOnMainDeck(const CardList& deck) {
    // The first card's mode stands for the whole deck.
    if (deck.empty() || deck.front()->depthMode_ != ECardDepthMode::RenderQueueOptimized)
        return;
    for (const CardRef& card : deck) {
        card->SetVisible(false);
        card->Faces().SetBackVisible(card == deck.back());
    }
}

void CCard::UpdateBackCardVisibility() {
    if (depthMode_ != ECardDepthMode::RenderQueueOptimized)
        return;
    CLog::Log("Game", "Imposto la visibilità di " + Object().Name());
    const std::string slot = SlotName();
    if (slot == CSetLayoutBase::kDeskName) {
        Faces().SetBackVisible(false);
    } else if (slot == "deck_user" || slot == "deck_foe") {
        // The whole pile is gone through, not just this card, because the card that was last until
        // now may have become covered.
        const CardList pile = CardsUnder(Object().Parent());
        for (const CardRef& card : pile)
            card->Faces().SetBackVisible(card == pile.back());
    }
}

CardNames NamesOf(const CardList& cards) {
    CardNames names;
    for (const CardRef& card : cards) {
        if (card)
            names.push_back(card->cardName);
    }
    return names;
}

Cards ValuesOf(const CardList& cards) {
    return CardsNamed(NamesOf(cards));
}

CCard* FindCard(const CardList& cards, std::string_view name) {
    for (const CardRef& card : cards) {
        if (card && card->cardName == name)
            return card.Get();
    }
    return nullptr;
}

CardList CardsUnder(const engine::SceneObject* holder) {
    // No holder counts as an empty one, so a card without a parent can pass its Parent() straight
    // in.
    if (!holder)
        return {};
    const std::vector<CCard*> cards = holder->GetAllInChildren<CCard>(engine::Inactive::Include);
    return {cards.begin(), cards.end()};
}
