#pragma once

#include "cardrules/cards/Card.h"
#include "cardtable/audio/CardSound.h"
#include "cardtable/cards/DeckCells.h"
#include "engine/scene/Component.h"
#include "foundation/util/TweenTransformParams.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

enum class ECardSide { front, back };

enum class ECardDepthMode {
    RenderQueueStandard,
    RenderQueueOptimized, ///< Also hides the faces that a pile covers.
    ZAxisExperimentalAndReserved,
};

/// What a card does when a timed move ends.
enum class CardCallback {
    None,
    OnAnimFinished,                      ///< Tells the controller's `EndCardAnimation`.
    OnAnimFinishedFromTableToDeck,       ///< Tells the controller's `EndCardAnimationFromTableToDeck`.
    EndFinishAnimFromDeck1,              ///< Turns face up after a pause, unless it is in the foe's hand.
    EndFinishAnimFromDeck1_User,         ///< The same, only in the user's hand.
    EndFinishAnimFromDeck1_Single,       ///< Turns face up at once, unless it is in the foe's hand.
    EndFinishAnimFromDeckToTable,        ///< Turns face up after a pause.
    EndFinishAnimFromDeckToTable_Single, ///< The same; the table card in place 1 also ends the opening deal.
    EndAnimOnStart,                      ///< Gives the user the first turn.
};

/// One card on the table: two faces cut from the deck's atlas, a drawing depth, and its moves. It is face up when its
/// rotation has no turn about the vertical axis.
class CCard : public engine::Component {
public:
    /// In world units at scale 1; the screen is 10 high.
    static constexpr engine::Vec2 kSize{1.2F, 2.0F};
    /// The drawing order of a card of depth 0.
    static constexpr int kBaseOrder = 3000;
    static constexpr float SPEED_ALIGN = 10;
    static constexpr float MARGIN = 0.04F;
    static constexpr float DELTA_SCALE = 0.18F;
    static constexpr float DELAY_QUEUE = 0.1F;

    /// The cell map in use.
    static inline DeckCells cells;
    /// The cell map's cards, shuffled with the match seed. The deck handlers take their cards from it.
    static inline CardNames cardsName;

    /// Reads the cell map and shuffles `cardsName` anew; without `regen`, only when none has been read yet.
    static void buildCardsDictionary(std::string_view cellMap, bool regen);
    /// The 40 cards in the order that the seed gives on every device.
    static CardNames buildCardsDictionary(int seedRandom);

    /// The card that a touch at this point would take.
    static CCard* Pick(engine::Vec2 worldPoint);
    /// Sorts by place in the table row.
    static bool SortFluidPositionAscending(const CCard& a, const CCard& b) { return a.positionFluid < b.positionFluid; }

    explicit CCard(ECardDepthMode depthMode = ECardDepthMode::RenderQueueStandard) : depthMode_(depthMode) {}

    /// Makes this the card called `nameCard`, with both faces cut from `atlas`.
    void Initialize(std::string nameCard, const engine::Picture& atlas);
    /// Keeps the atlas for the next `SetTexture`.
    void setAtlasInformations(const engine::Picture& atlas) { atlas_ = atlas; }
    /// A name that the cell map lacks leaves the face as it is.
    void SetTexture(std::string_view cellName, ECardSide side);
    const engine::Picture& Face(ECardSide side) const;
    /// Shows or hides the front.
    void SetVisible(bool visible);
    bool IsFaceUp() const;
    engine::Rect CanvasRect() const;

    /// Throws when `cardName` is no card.
    Card Value() const { return Card::FromName(cardName).value(); }
    /// The suit word in its name, or "".
    std::string GetSeed() const;
    /// The name of the object that holds it, or "".
    std::string SlotName() const;

    int depth() const { return depth_; }
    /// A higher depth is drawn over a lower one.
    void setDepth(int newDepth);
    bool interactive() const { return interactive_; }
    void setInteractive(bool interactive);

    void SetScaleTransform(float scale);
    void setOriginalTransform(const engine::SceneObject& node);

    /// Slides to a point of the world, slowing as it arrives. A timed move that starts later ends the slide.
    void AnimCardFluid(engine::Vec3 destination);
    /// The same, starting 0.3 s from now.
    void DeferredAnimCardFluid(engine::Vec3 destination);
    bool isAligning() const { return aligning_; }

    /// Puts the card at `from` now and, after `delay`, moves it to `to`, in place of any move that it was making.
    void setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                       CardCallback callWhenFinished, AUDIOEFFECTS sound);
    /// With `inQueue`, the card is left to finish its current move for `delay` + 0.1 s, and sets off 0.1 s later.
    void setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                       bool inQueue, CardCallback callWhenFinished, AUDIOEFFECTS sound);
    /// Silently, between the places where two objects are now. A queued move shows or hides the front by `visible`.
    void setTweenParam(engine::SceneObject& from, engine::SceneObject& to, float delay, float duration, bool inQueue,
                       bool visible, CardCallback callWhenFinished);
    /// Like the second form, but a queued move is taken up after exactly `delay`.
    void setTweenParamSingle(const TweenTransformParams& from, const TweenTransformParams& to, float delay,
                             float duration, bool inQueue, CardCallback callWhenFinished, AUDIOEFFECTS sound);
    /// A timed move is waiting, queued or under way.
    bool IsMoving() const;

    /// Asks the current match for a sound.
    static void PlaySound(AUDIOEFFECTS sound, float delay);

    /// In the optimised depth mode, hides all of a deck but the back of its last card.
    static void UpdateBackCardVisibilityOnMainDeck(const std::vector<engine::Weak<CCard>>& deck);
    /// In the optimised depth mode, hides the backs that the table or a pile covers.
    void UpdateBackCardVisibility();

    /// How many cards lie exactly beneath this one. It gives a pile its thickness and a single shadow.
    void SetCardsBeneath(int count);

    std::string cardName;
    std::string backName = "back";
    int owner = 0;
    std::string layoutId;
    std::string positionLayoutId; ///< The layout slot that it was last moved to.
    TweenTransformParams originalTransform;
    float defaultRotationY = 0;
    bool isOnDesk = false;
    bool isSelected = false;
    int positionFluid = -1; ///< Its place in its table row, from 1.
    int row = 0;            ///< 1 for the upper or only table row, 2 for the lower.

protected:
    void Awake() override;
    void Update() override;

private:
    struct Move {
        TweenTransformParams from;
        TweenTransformParams to;
        float duration = 0;
        CardCallback callback = CardCallback::None;
        AUDIOEFFECTS sound = AUDIOEFFECTS::NONE;
        bool visible = true;
    };

    engine::Sprite& Faces();
    void StartMove(const Move& move, float delay);
    void QueueMove(const Move& move, float wait);
    void FinishMove(CardCallback callback);
    void RunCallback(CardCallback callback);
    void TurnFaceUp(float delay, float duration, AUDIOEFFECTS sound);
    void EndOpeningDeal(float flipDuration);
    void StopSliding();
    void Slide();
    void SettleOnPile();
    void ShowBothFaces();

    ECardDepthMode depthMode_;
    engine::Weak<engine::Sprite> faces_;
    engine::Picture atlas_;
    int depth_ = 0;
    bool interactive_ = false;
    engine::Task move_;
    bool aligning_ = false;
    engine::Vec3 slidePosition_;
    engine::Vec3 slideDestination_;
    int cardsBeneath_ = 0;
    float pileHeight_ = 0;
};

using CardRef = engine::Weak<CCard>;
using CardList = std::vector<CardRef>;

/// The names and the plain values of the cards that still exist.
CardNames NamesOf(const CardList& cards);
Cards ValuesOf(const CardList& cards);
/// Null when the list has no card of that name.
CCard* FindCard(const CardList& cards, std::string_view name);
/// The cards anywhere below an object, inactive ones too.
CardList CardsUnder(const engine::SceneObject* holder);
