#pragma once

#include "cardrules/match/Side.h"
#include "cardtable/cards/CCard.h"
#include "cardtable/layout/CLayoutLoader.h"
#include "cardtable/layout/Orientation.h"
#include "cardtable/widgets/TableWidgets.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <set>
#include <string>

/// The base of both games' table views. It chooses and reads the layout file, shows the background, keeps the deck's
/// pictures up to date, and makes and moves what both tables have: deck, hands, piles, counters and turn banner.
class CSetLayoutBase : public engine::Component {
public:
    using ObjectRef = engine::Weak<engine::SceneObject>;
    using ORIENTATION = ::ORIENTATION;
    enum class ETableType { SinglePlayer, MultiPlayer };

    /// Slow, normal and fast: the unit, in seconds, of a game's card moves and flips at each speed of the setting.
    /// Briscola's cards have always gone a little slower than Scopa's.
    using Speeds = std::array<float, 3>;
    static constexpr Speeds SCOPA_SPEEDS{0.41F, 0.36F, 0.31F};
    static constexpr Speeds BRISCOLA_SPEEDS{0.44F, 0.39F, 0.34F};
    /// The unit of every card's moves and flips, at the speed that the player has chosen, in the game of the table that
    /// was built last.
    static inline float GLOBAL_ANIMATION_SPEED = SCOPA_SPEEDS[1];

    /// Takes the player's setting. An index that `Speeds` lacks changes nothing.
    static void SetAnimationSpeed(int index) {
        if (index >= 0 && index < std::ssize(*speeds_)) {
            speedIndex_ = index;
            GLOBAL_ANIMATION_SPEED = (*speeds_)[index];
        }
    }
    /// The speeds that the setting chooses among now.
    static const Speeds& CurrentSpeeds() { return *speeds_; }

    static constexpr int POINT_USER = 0;
    static constexpr int POINT_FOE = 1;
    static constexpr int POINT_COUNTER = 2;
    static constexpr int kHandSize = 3;
    /// The drawing order of what lies on the felt, under every card.
    static constexpr int kMarkingOrder = CCard::kBaseOrder - 1;
    /// A child of the container with this name is emptied, not destroyed, when the table is cleared.
    static constexpr const char* kDeskName = "cardsOnDesk";

    /// Asks every table to take up the deck in `Shared::CGlobals` in its next frame.
    static inline bool REFRESH_CARD_TEXTURE = false;
    static inline engine::Signal<ORIENTATION> OnStartDeviceRotation;
    static inline engine::Signal<ORIENTATION> OnEndDeviceRotation;

    /// `layoutFolder` holds the game's layout files: "Ostravelkin/Scopa/Layout". The game's `speeds` time its cards
    /// from then on.
    CSetLayoutBase(std::string layoutFolder, const Speeds& speeds);

    /// The screen is wide enough for the "Ipad" layouts.
    static bool IsTablet();
    /// Starts decoding the felt of the table that is about to be laid, so that its first frame need not.
    static void DecodeFeltAhead();

    // Building.

    /// Takes up the current deck, loads the layout, seats the opponent's character at its "opponent" and runs
    /// `BuildTable`.
    void CreateTable(ORIENTATION orientation, ETableType tableType);
    /// Loads the layout file for this kind of table, with the places of the file for that orientation.
    void InitTable(ORIENTATION orientation, ETableType tableType);
    /// A table on a screen wider than tall is laid out on its side.
    static ORIENTATION ScreenOrientation();
    /// No card is moving or sliding.
    bool IsAtRest() const;
    /// Destroys all that the table holds and empties the card lists.
    virtual void ClearTable();
    CLayoutLoader& GetLoader() { return loader; }
    /// The parent of every placed object, at the world's origin.
    engine::SceneObject& LayoutContainer() const { return *container_; }
    /// Shows the background of the current table.
    void SetSfondoOrientation(bool isPortrait);

    /// The design's height over its width, less the screen's, plus 1.
    static float ShapeRatio(const CLayoutLoader& layout);
    /// Corrects a `ShapeRatio` for a portrait screen. Screens narrower than `narrowBelow` get larger objects. On a
    /// wide screen objects grow no larger than their layout has them.
    static float CorrectionRatio(float ratio, float narrowBelow = 0.5F);
    /// 0.95 for a desk card on a small portrait screen, else 1.
    float ResizeRatio(std::string_view objectName) const;

    /// Each makes a child of the container, named and placed as `data` says and scaled by `ratio`.
    engine::SceneObject& CreatePlaceHolder(const TLayoutObject& data, float ratio);
    /// A place that ignores the layout's rotation.
    engine::SceneObject& CreateUprightPlaceHolder(const TLayoutObject& data, float ratio);
    CPoints& CreatePoints(const TLayoutObject& data, bool visible, float ratio, std::optional<engine::Color> color,
                          CPoints::CPointsType type);
    CTurnIndicator& CreateTurnIndicator(const TLayoutObject& data, bool visible, float ratio);
    CPortrait& CreatePortrait(const TLayoutObject& data, bool visible, float ratio);
    CName& CreateName(const TLayoutObject& data, bool visible, float ratio);
    /// Makes the object when it is one that both games make alike: a hand place, its light, a counter, "turn_text" or
    /// one of the banner's two places; "opponent" is known too, and read where the opponent is seated. False for any
    /// other name.
    bool CreateCommonObject(const TLayoutObject& data, float ratio);
    /// An object of the upright file that the table does not build, which would be left off the table: a name
    /// misspelt in the file or in the code. A fault, once for each.
    void ReportUnknownObject(const std::string& name) const;
    /// Works out the hands' spacing from their places.
    void MeasureHands();
    /// Puts every child of the container where the layout has an object of its name.
    void SetLayout(const CLayoutLoader& layout);
    static void Place(engine::SceneObject& object, const TLayoutObject& data, float ratio);

    // Whose turn it is.

    /// Moves the banner to that side and gives it that side's words, without showing or hiding it. Online, while the
    /// other's computer plays the user's seat, the user's side says so rather than calling on them.
    void PointTurnIndicatorAt(Side side);
    /// Gives the banner its side's words again, after a change of who plays the user's seat.
    void RefreshTurnIndicator();
    /// Shown, the banner waits until no card is moving, so that it never calls a turn during a deal.
    void ShowTurnIndicator(bool shown);
    /// Lights the felt under the user's hand while they may throw.
    void LightHand(bool lit);

    // Cards.

    /// A card that cannot be touched, at the holder's origin and scale, turned by `localDegrees`.
    CCard& CreateCardIn(engine::SceneObject& holder, const std::string& name, engine::Vec3 localDegrees, int depth);
    /// Deals a card, face down, into a hand place.
    static void AnimCardFromDeckToHand(CCard& card, engine::SceneObject& place, float duration, float delay,
                                       CardCallback callWhenFinished, AUDIOEFFECTS sound);
    /// After a throw: centres the one or two cards left in a hand.
    void CloseUpHand(bool isUser);
    /// Before a draw: sends the two cards of a hand back to their places.
    void SpreadHand(bool isUser);
    /// The last card of the opening deal has landed on the table.
    virtual void OnOpeningDealLanded() {}
    /// Gives this table's cards the deck in `Shared::CGlobals`, if there is one.
    void ChangeDeck();
    void ChangeTextureListCards(const CardList& cards) const;

    // Orientation. A table is built for the screen's shape, and once the screen has changed its shape it is laid out
    // again as soon as no card is moving.

    ORIENTATION getCurrentOrientation() const { return currentLayoutOrientation; }
    /// Follows the device, waiting until the screen has taken its new shape.
    void CheckOrientation(DeviceOrientation device);
    /// At once and without events, unless a rotation is in progress.
    void ChangeOrientation(ORIENTATION orientation);
    void ForceOrientation(ORIENTATION orientation);
    /// Cancels the waits of a rotation.
    void CustomDestroy() { CancelInvoke(); }
    bool IsRotating() const { return rotationInProgress_; }

    CardList cardsDeck; ///< Top card first.
    CardList cardsUser;
    CardList cardsFoe;
    ObjectRef placeHolderDeck;
    ObjectRef placeHolderDeckUser;
    ObjectRef placeHolderDeckFoe;
    std::array<ObjectRef, kHandSize> placeholderCardsUser;
    std::array<ObjectRef, kHandSize> placeholderCardsFoe;
    ObjectRef placeHolderTurnPlayer;
    ObjectRef placeHolderTurnFoe;
    std::array<engine::Weak<CPoints>, 3> points;
    std::array<engine::Weak<CPortrait>, 2> portraits;
    std::array<engine::Weak<CName>, 2> names;
    engine::Weak<CTurnIndicator> turnIndicator;
    engine::Weak<CTurnIndicator> textSelectCards;
    float card_min_distance_user = 0;
    float card_central_x_user = 0;
    float card_min_distance_foe = 0;
    float card_central_x_foe = 0;
    engine::Picture atlas; ///< The deck that new cards are cut from.

protected:
    /// Overrides call these first.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// Makes the layout's objects.
    virtual void BuildTable(CLayoutLoader& /*layout*/) {}
    /// Places them again after a change of orientation or shape, and ends with `EndTableOrientation`.
    virtual void AdjustLayout(CLayoutLoader& layout);
    void EndTableOrientation();
    /// Puts every object where the layout has it, at `ratio`; one made upright keeps its turn.
    void PlaceAgain(const CLayoutLoader& layout, float ratio);
    /// Centres, at once or in a slide, a hand that has fewer than three cards; spreads it back otherwise.
    void ShiftHand(bool isUser, bool centred, bool atOnce);
    /// The resource of the layout for this kind of table in that orientation, on this screen.
    std::string LayoutPath(ORIENTATION orientation) const;

    CLayoutLoader loader;
    ORIENTATION currentLayoutOrientation = ORIENTATION::PORTRAIT;

private:
    template <class Widget>
    Widget& CreateWidget(const TLayoutObject& data, bool visible, float ratio);
    void SeatOpponent() const;
    void ForgetObjects();
    void CheckChangeOrientation();
    void CheckAspectRatio();
    void UpdateTableOrientation();
    void ChangeTableOrientation(ORIENTATION orientation);
    /// Takes the places, turns and sizes of the file's objects into the loaded layout.
    void TakePlacesFrom(const std::string& path);
    void ReportUnknownPlace(const std::string& path, const std::string& name) const;
    void LayOutForScreen();

    static inline const Speeds* speeds_ = &SCOPA_SPEEDS;
    static inline int speedIndex_ = 1;

    std::string layoutFolder_;
    ObjectRef container_;
    engine::Weak<engine::Sprite> background_;
    engine::Weak<engine::WorldWidget> handLight_;
    ORIENTATION precLayoutOrientation_ = ORIENTATION::PORTRAIT;
    float precAspectRatio_ = 0;
    bool turnIndicatorWaits_ = false;
    std::optional<Side> turnIndicatorSide_; ///< Where the banner was last pointed on this table.
    bool rotationInProgress_ = false;
    bool isFromLandscapeToLandscape_ = false;
    std::optional<bool> inputBeforeRotation_;
    ETableType tableType_ = ETableType::SinglePlayer;
    bool relayoutPending_ = false;
    std::set<std::string, std::less<>> keepsItsTurn_;
};
