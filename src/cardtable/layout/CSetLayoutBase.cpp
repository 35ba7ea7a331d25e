/*
 * Builds a card table from its layout files and lays it out again when the screen changes. Awake
 * makes the container that holds the objects, so it must run before a table is created.
 * CreateTable picks the deck, fills the loader through InitTable, and hands the loader to
 * BuildTable. After a resize, Update waits for the cards to rest and then LayOutForScreen moves
 * the existing objects instead of building new ones. Objects are matched to layout entries by name
 * throughout, so a child's name in the container must stay the one from the file.
 */
#include "cardtable/layout/CSetLayoutBase.h"

#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "cardtable/tables/Constants.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "engine/system/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "foundation/util/Util.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

constexpr float kTabletRatio = 0.64F;
constexpr float kPhoneRatio = 0.5F;
constexpr int kSmallScreenHeight = 800;
constexpr engine::Vec3 kDefaultOpponentSeat{0.5F, 0.825F, 0};

// Asks for the picture and the cell map together, so that a loaded picture is not cut with the
// built-in map or the other way round.
bool HasLoadedDeck() {
    return Shared::CGlobals::DECK_TEXTURE && !Shared::CGlobals::DECK_UV.empty();
}

std::string_view LayoutKind(CSetLayoutBase::ETableType tableType) {
    if (tableType == CSetLayoutBase::ETableType::MultiPlayer)
        return "Multiplayer";
    return Shared::CGlobals::IsFreeTable() ? "Single" : "Premium";
}

engine::Picture TablePicture(bool wide) {
    const auto name = [wide](std::string_view table) {
        return fmt::format("tables/{}{}", table, wide ? "_tablet" : "");
    };
    const std::string own = name(HandleNetwork::SINGLE_PLAYER ? Shared::CGlobals::TYPE_TABLE_SINGLE : "multiplayer");
    // A table without a picture of its own falls back to the free one in the same shape:
    // "tables/multiplayer_tablet" becomes "tables/free_tablet".
    return engine::Picture::Load(engine::Picture::Exists(own) ? own : name("free"));
}

/// Leaves the tree at once, so that a table built in the same frame does not find it.
void Discard(engine::SceneObject& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();
}

/// The index of a hand place: 1 for "card_user_2" with the prefix "card_user_".
std::optional<int> HandIndex(std::string_view name, std::string_view prefix) {
    // Exactly one character may follow the prefix, so "card_user_10" is no hand place.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 1)
        return std::nullopt;
    // '2' - '1' gives 1, while '0' gives -1 and is refused below, as is a digit beyond the hand
    // size.
    const int index = name.back() - '1';
    return index >= 0 && index < CSetLayoutBase::kHandSize ? std::optional(index) : std::nullopt;
}

/// A layout is read again at each turn of the screen and at each table: its faults are told once in a run.
void FaultOnce(const std::string& message) {
    // The whole message is the key, so the same name in two different files is told twice.
    static std::set<std::string, std::less<>> told;
    if (told.insert(message).second)
        engine::Console::Fault(message);
}

} // namespace

CSetLayoutBase::CSetLayoutBase(std::string layoutFolder, const Speeds& speeds)
    : layoutFolder_(std::move(layoutFolder)) {
    // Only the address is kept, so the Speeds object must outlive this table.
    speeds_ = &speeds;
    SetAnimationSpeed(speedIndex_);
}

void CSetLayoutBase::Awake() {
    Util::CalculateAspectRatio();
    container_ = Object().CreateChild("LayoutContainer");
    precAspectRatio_ = engine::Camera::Aspect();
    currentLayoutOrientation = ScreenOrientation();
    precLayoutOrientation_ = currentLayoutOrientation;
    // The handler just raises a flag. Update does the work later, since the screen can turn while
    // cards are in motion.
    engine::Screen::Resized().Connect(*this, [this] { relayoutPending_ = true; });
}

void CSetLayoutBase::Update() {
    // Repeated in each frame until the cards have stopped; ShowTurnIndicator lowers the flag
    // itself.
    if (turnIndicatorWaits_)
        ShowTurnIndicator(true);
    // IsAtRest is also true for a table without cards, hence the separate test for an empty one.
    // Until both conditions hold, the flag stays up and the next frame tries again.
    if (relayoutPending_ && !container_->GetAllInChildren<CCard>().empty() && IsAtRest()) {
        relayoutPending_ = false;
        LayOutForScreen();
    }
    // The flag is lowered as it is read, so one request leads to one round over the tables in the
    // scene and not to a round in each frame.
    if (!std::exchange(REFRESH_CARD_TEXTURE, false))
        return;
    for (CSetLayoutBase* table : engine::Scene::FindAll<CSetLayoutBase>())
        table->ChangeDeck();
}

ORIENTATION CSetLayoutBase::ScreenOrientation() {
    // A square screen has an aspect of 1 and counts as upright.
    return engine::Camera::Aspect() > 1 ? ORIENTATION::LANDSCAPE_LEFT : ORIENTATION::PORTRAIT;
}

bool CSetLayoutBase::IsAtRest() const {
    const std::vector<CCard*> cards = LayoutContainer().GetAllInChildren<CCard>();
    return std::none_of(cards.begin(), cards.end(),
                        [](const CCard* card) { return card->IsMoving() || card->isAligning(); });
}

bool CSetLayoutBase::IsTablet() {
    return Constants::RATIO_SCREEN_PORTRAIT > kTabletRatio;
}

// The order matters: InitTable fills the loader and sets the table type, SeatOpponent reads the
// opponent's place from that loader, and BuildTable comes last, when the places are final.
void CSetLayoutBase::CreateTable(ORIENTATION orientation, ETableType tableType) {
    atlas = HasLoadedDeck() ? Shared::CGlobals::DECK_TEXTURE : BuiltInDeck::Atlas();
    CCard::buildCardsDictionary(HasLoadedDeck() ? Shared::CGlobals::DECK_UV : BuiltInDeck::CellMap(), true);
    InitTable(orientation, tableType);
    SeatOpponent();
    SetSfondoOrientation(orientation == ORIENTATION::PORTRAIT);
    BuildTable(loader);
}

void CSetLayoutBase::InitTable(ORIENTATION orientation, ETableType tableType) {
    currentLayoutOrientation = orientation;
    tableType_ = tableType;
    // The new table is laid out for the given orientation anyway, so an earlier request is
    // dropped.
    relayoutPending_ = false;
    // LoadLayout changes nothing when the file is missing. Without this reset the previous table's
    // objects would then stay in the loader.
    loader = {};
    // The upright file names every object of this kind of table; a turned one only places them.
    const std::string path = LayoutPath(ORIENTATION::PORTRAIT);
    if (!loader.LoadLayout(path))
        engine::Console::Fault("Missing table layout " + path);
    if (orientation != ORIENTATION::PORTRAIT)
        TakePlacesFrom(LayoutPath(orientation));
}

// Gives for example "desk_portraitIpad_Premium" under the layout folder. Tablets have files of
// their own only for the upright table. The result depends on tableType_, which has to be set
// first.
std::string CSetLayoutBase::LayoutPath(ORIENTATION orientation) const {
    if (orientation != ORIENTATION::PORTRAIT)
        return fmt::format("{}/desk_landscape_{}", layoutFolder_, LayoutKind(tableType_));
    return fmt::format("{}/desk_portrait{}_{}", layoutFolder_, IsTablet() ? "Ipad" : "", LayoutKind(tableType_));
}

/// A place for an object that the upright file does not name would be dropped: a misspelt name.
void CSetLayoutBase::ReportUnknownPlace(const std::string& path, const std::string& name) const {
    FaultOnce(fmt::format("The table layout {} places \"{}\", which {} does not name", path, name,
                          LayoutPath(ORIENTATION::PORTRAIT)));
}

void CSetLayoutBase::ReportUnknownObject(const std::string& name) const {
    FaultOnce(fmt::format("The table layout {} names \"{}\", which the table does not build",
                          LayoutPath(ORIENTATION::PORTRAIT), name));
}

void CSetLayoutBase::TakePlacesFrom(const std::string& path) {
    // A loader of its own, because reading into the member would replace the list of objects that
    // the upright file set up.
    CLayoutLoader placed;
    if (!placed.LoadLayout(path)) {
        engine::Console::Fault("Missing table layout " + path);
        return;
    }
    // The design size goes with the places, since ShapeRatio compares it with the current screen.
    loader.ScreenSize = placed.ScreenSize;
    for (const TLayoutObject& moved : placed.layoutData) {
        if (TLayoutObject* object = loader.Find(moved.name)) {
            // Depth stays as the upright file gave it. An object that this file leaves out keeps
            // its earlier place.
            object->position = moved.position;
            object->rotation = moved.rotation;
            object->scale = moved.scale;
        } else {
            ReportUnknownPlace(path, moved.name);
        }
    }
}

// Moves a standing table to the current screen. The loader keeps its objects and only takes new
// places, also on the way back to upright, where the portrait file is read for its places.
// AdjustLayout comes last because it works from the updated loader.
void CSetLayoutBase::LayOutForScreen() {
    Util::CalculateAspectRatio();
    precAspectRatio_ = engine::Camera::Aspect();
    currentLayoutOrientation = precLayoutOrientation_ = ScreenOrientation();
    TakePlacesFrom(LayoutPath(currentLayoutOrientation));
    SetSfondoOrientation(currentLayoutOrientation == ORIENTATION::PORTRAIT);
    SeatOpponent();
    AdjustLayout(loader);
}

// The opponent's seat belongs to the GameManager and not to the layout container, so the functions
// that go through the container's children do not reach it. Without a GameManager or a seat
// nothing happens, and a layout without an "opponent" entry gives the default seat.
void CSetLayoutBase::SeatOpponent() const {
    engine::SceneObject* seat = GameManager::instance ? GameManager::instance->OpponentContainer() : nullptr;
    if (!seat)
        return;
    const TLayoutObject* placed = loader.Find("opponent");
    Place(*seat, placed ? *placed : TLayoutObject{.position = kDefaultOpponentSeat}, 1);
}

void CSetLayoutBase::ChangeDeck() {
    if (!HasLoadedDeck())
        return;
    // The atlas has to be replaced before the cards are gone through, because
    // ChangeTextureListCards hands this member to each of them.
    atlas = Shared::CGlobals::DECK_TEXTURE;
    CCard::buildCardsDictionary(Shared::CGlobals::DECK_UV, true);
    ChangeTextureListCards(CardsUnder(container_.Get()));
}

void CSetLayoutBase::ChangeTextureListCards(const CardList& cards) const {
    for (const CardRef& card : cards)
        card->Initialize(card->cardName, atlas);
}

void CSetLayoutBase::DecodeFeltAhead() {
    // The choice of picture must match the one in SetSfondoOrientation, or a picture is decoded
    // that the table then does not show.
    engine::Picture::DecodeSoon(TablePicture(ScreenOrientation() != ORIENTATION::PORTRAIT || IsTablet()));
}

void CSetLayoutBase::SetSfondoOrientation(bool isPortrait) {
    // The camera's height times its aspect is the visible width: 10 high at an aspect of 0.5 gives
    // 5 wide.
    const engine::Vec2 screen{engine::Camera::Height() * engine::Camera::Aspect(), engine::Camera::Height()};
    // Made once and then reused. It hangs beside the layout container and not in it, so ClearTable
    // leaves it standing.
    if (!background_)
        background_ = Object().CreateChild("background").Add<engine::Sprite>(screen);
    background_->SetSize(screen);
    background_->SetFront(TablePicture(!isPortrait || IsTablet()));
}

void CSetLayoutBase::ClearTable() {
    for (engine::SceneObject* child : LayoutContainer().Children()) {
        // The desk itself survives and is only emptied; the container's other children go as a
        // whole.
        if (child->Name() != kDeskName) {
            Discard(*child);
            continue;
        }
        for (engine::SceneObject* onDesk : child->Children())
            Discard(*onDesk);
    }
    // The members still refer to the discarded objects, so they are reset before a new table fills
    // them.
    ForgetObjects();
}

void CSetLayoutBase::ForgetObjects() {
    cardsDeck = cardsUser = cardsFoe = {};
    placeHolderDeck = placeHolderDeckUser = placeHolderDeckFoe = placeHolderTurnPlayer = placeHolderTurnFoe = nullptr;
    placeholderCardsUser = placeholderCardsFoe = {};
    points = {};
    portraits = {};
    names = {};
    turnIndicator = textSelectCards = nullptr;
    // With no side set, RefreshTurnIndicator does nothing until PointTurnIndicatorAt has chosen
    // one.
    turnIndicatorSide_.reset();
    keepsItsTurn_.clear();
}

float CSetLayoutBase::ShapeRatio(const CLayoutLoader& layout) {
    if (layout.ScreenSize.x <= 0)
        return 1;
    // Compares height over width of the design with that of the screen; equal shapes give 1. A
    // design of 450 by 900 on a screen with aspect 0.5 gives 2 - 2 + 1 = 1, and with aspect 0.5625
    // it gives 2 - 1.78 + 1, about 1.22.
    return layout.ScreenSize.y / layout.ScreenSize.x - 1 / engine::Camera::Aspect() + 1;
}

// Corrects a size ratio for the shape of an upright screen. At a shape of 0.5 the ratio stays as
// it is, wider shapes make it smaller and narrower ones larger. With a ratio of 1.2, a shape of
// 0.6 and narrowBelow at 0.55, the slope is 3.5 and the result 1.2 - 0.1 * 3.5 = 0.85.
float CSetLayoutBase::CorrectionRatio(float ratio, float narrowBelow) {
    // A table on its side is designed at its cards' largest.
    if (engine::Screen::Height() <= engine::Screen::Width())
        return std::min(ratio, 1.0F);
    const float shape = Constants::RATIO_SCREEN_PORTRAIT;
    const float slope = shape < narrowBelow ? 3.0F : shape < kTabletRatio ? 3.5F : 2.6F;
    return ratio - (shape - kPhoneRatio) * slope;
}

float CSetLayoutBase::ResizeRatio(std::string_view objectName) const {
    const bool cramped =
        currentLayoutOrientation == ORIENTATION::PORTRAIT && engine::Screen::Height() <= kSmallScreenHeight;
    // Only the places on the desk shrink, by five percent, and only on an upright screen at most
    // 800 high.
    return cramped && objectName.find("card_desk_") != std::string_view::npos ? 0.95F : 1;
}

void CSetLayoutBase::Place(engine::SceneObject& object, const TLayoutObject& data, float ratio) {
    // The world position is set as a local one, so the two agree only while the parent sits
    // unturned and unscaled at the origin.
    object.SetLocalPosition(engine::Camera::ViewportToWorld(data.position));
    object.SetLocalRotation(engine::Quat::Euler(data.rotation));
    // The ratio leaves z alone, since it corrects the size on the screen.
    object.SetLocalScale({data.scale.x * ratio, data.scale.y * ratio, data.scale.z});
}

// Places the container's children by name and leaves those without an entry where they are. It
// takes the rotation from the layout for all of them, whereas PlaceAgain spares the upright
// places.
void CSetLayoutBase::SetLayout(const CLayoutLoader& layout) {
    for (engine::SceneObject* child : LayoutContainer().Children()) {
        if (const TLayoutObject* data = layout.Find(child->Name()))
            Place(*child, *data, ShapeRatio(layout));
    }
}

engine::SceneObject& CSetLayoutBase::CreatePlaceHolder(const TLayoutObject& data, float ratio) {
    engine::SceneObject& object = LayoutContainer().CreateChild(data.name);
    Place(object, data, ratio);
    return object;
}

// Takes position and scale from the layout but drops its rotation. The name is noted so that
// PlaceAgain does not bring that rotation back.
engine::SceneObject& CSetLayoutBase::CreateUprightPlaceHolder(const TLayoutObject& data, float ratio) {
    engine::SceneObject& object = CreatePlaceHolder(data, ratio);
    object.SetLocalRotation({});
    keepsItsTurn_.insert(data.name);
    return object;
}

void CSetLayoutBase::PlaceAgain(const CLayoutLoader& layout, float ratio) {
    for (engine::SceneObject* child : LayoutContainer().Children()) {
        const TLayoutObject* data = layout.Find(child->Name());
        if (!data)
            continue;
        // Read before Place overwrites it, then put back for the noted names.
        const engine::Quat turn = child->LocalRotation();
        Place(*child, *data, ratio);
        if (keepsItsTurn_.contains(child->Name()))
            child->SetLocalRotation(turn);
    }
    // Has to follow the loop, when the hand places stand where they will stay.
    MeasureHands();
}

// The widget sits on an ordinary place holder with the entry's name, so PlaceAgain and SetLayout
// find and move it like the other objects, even while it is hidden.
template <class Widget>
Widget& CSetLayoutBase::CreateWidget(const TLayoutObject& data, bool visible, float ratio) {
    engine::SceneObject& object = CreatePlaceHolder(data, ratio);
    Widget& widget = object.Add<Widget>();
    object.SetActive(visible);
    return widget;
}

CPoints& CSetLayoutBase::CreatePoints(const TLayoutObject& data, bool visible, float ratio,
                                      std::optional<engine::Color> color, CPoints::CPointsType type) {
    CPoints& counter = CreateWidget<CPoints>(data, visible, ratio);
    counter.SetType(type);
    // Without a colour the counter keeps the one it already has.
    if (color)
        counter.SetTextColor(*color);
    return counter;
}

CTurnIndicator& CSetLayoutBase::CreateTurnIndicator(const TLayoutObject& data, bool visible, float ratio) {
    return CreateWidget<CTurnIndicator>(data, visible, ratio);
}

CPortrait& CSetLayoutBase::CreatePortrait(const TLayoutObject& data, bool visible, float ratio) {
    return CreateWidget<CPortrait>(data, visible, ratio);
}

CName& CSetLayoutBase::CreateName(const TLayoutObject& data, bool visible, float ratio) {
    return CreateWidget<CName>(data, visible, ratio);
}

// Builds an object that tables have in common and tells whether the name was one of these; false
// leaves the entry to the caller. "opponent" counts as known although nothing is built for it,
// because SeatOpponent places that seat. HandIndex keeps the index below kHandSize, so
// "card_user_3" fills index 2.
bool CSetLayoutBase::CreateCommonObject(const TLayoutObject& data, float ratio) {
    using enum CPoints::CPointsType;
    if (const auto userPlace = HandIndex(data.name, "card_user_"))
        placeholderCardsUser.at(*userPlace) = CreateUprightPlaceHolder(data, ratio);
    else if (const auto foePlace = HandIndex(data.name, "card_foe_"))
        placeholderCardsFoe.at(*foePlace) = CreateUprightPlaceHolder(data, ratio);
    else if (data.name == "points_user")
        points[POINT_USER] = CreatePoints(data, true, ratio, std::nullopt, Player);
    else if (data.name == "points_foe")
        points[POINT_FOE] = CreatePoints(data, true, ratio, std::nullopt, Foe);
    else if (data.name == "deck_counter")
        points[POINT_COUNTER] = CreatePoints(data, true, ratio, std::nullopt, Deck);
    else if (data.name == "turn_text")
        turnIndicator = CreateTurnIndicator(data, true, ratio);
    else if (data.name == "placeHolderTurnPlayer")
        placeHolderTurnPlayer = CreatePlaceHolder(data, ratio);
    else if (data.name == "placeHolderTurnFoe")
        placeHolderTurnFoe = CreatePlaceHolder(data, ratio);
    else if (data.name == "hand_light")
        handLight_ =
            CreatePlaceHolder(data, ratio).Add<engine::WorldWidget>("cardtable/widgets/HandLight.qml", kMarkingOrder);
    else if (data.name != "opponent")
        return false;
    return true;
}

void CSetLayoutBase::PointTurnIndicatorAt(Side side) {
    const ObjectRef& place = side == Side::Player ? placeHolderTurnPlayer : placeHolderTurnFoe;
    if (!turnIndicator || !place)
        return;
    // The side is stored first because RefreshTurnIndicator chooses the text by it.
    turnIndicatorSide_ = side;
    RefreshTurnIndicator();
    turnIndicator->Object().SetPosition(place->Position());
}

void CSetLayoutBase::RefreshTurnIndicator() {
    if (!turnIndicator || !turnIndicatorSide_)
        return;
    // The link stays null in a single player game, so the player's turn then always reads
    // "YOUR_TURN". Online, the text depends on whether the computer plays the player's own seat at
    // the moment of the call.
    const OnlineLink* link = HandleNetwork::SINGLE_PLAYER ? nullptr : OnlineLink::Current();
    if (*turnIndicatorSide_ == Side::Foe)
        turnIndicator->setLocalizationKey("THINKING");
    else
        turnIndicator->setLocalizationKey(link && link->IsOwnSeatPlayedByComputer() ? "COMPUTER_PLAYS_FOR_YOU"
                                                                                    : "YOUR_TURN");
}

void CSetLayoutBase::ShowTurnIndicator(bool shown) {
    const auto cards = engine::Scene::FindAll<CCard>();
    // A request to show waits while any card in the scene moves, and Update repeats it. A request
    // to hide clears the wait as well, so the indicator does not turn up later by itself.
    turnIndicatorWaits_ = shown && std::ranges::any_of(cards, [](const CCard* card) { return card->IsMoving(); });
    if (turnIndicator)
        turnIndicator->Object().SetActive(shown && !turnIndicatorWaits_);
}

// Does nothing on a table whose layout names no "hand_light", since the light is made only for
// that entry.
void CSetLayoutBase::LightHand(bool lit) {
    if (handLight_)
        handLight_->Root().Set("lit", lit);
}
