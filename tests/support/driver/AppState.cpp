/*
 * Collects what the app shows at this moment, from the flow, the popups, the card table and the
 * window, either as a comparable Progress or as JSON. Nearly all of it is read afresh; the last
 * node and the score are kept between calls, because the score must outlast the models it comes
 * from. Follow maintains these two, and it has to run every frame so that no change of node is
 * missed. CurrentProgress calls it as well, and Describe starts from CurrentProgress, so that the
 * parts of an answer agree.
 */
#include "support/driver/AppState.h"

#include "cardtable/cards/CCard.h"
#include "cardtable/layout/CardTapInput.h"
#include "cardtable/match/GameManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/player/GlobalsManager.h"
#include "platform/cloud/CloudClient.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/UIViewExtensions.h"
#include "ui/views/ViewModels.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// Gives [x, y, width, height], each rounded on its own: x 10.4 and width 20.4 become 10 and 20,
// though the right edge lies at 30.8.
Json ToJson(engine::Rect rect) {
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

// A table without a trump gives null for it.
Json ToJson(const TableDescription& table) {
    return {{"myTurn", table.myTurn},  {"trump", table.trump ? Json(*table.trump) : Json()},
            {"deck", table.deck},      {"desk", table.desk},
            {"hand", table.hand},      {"foeHand", table.foeHand},
            {"pile", table.pile},      {"foePile", table.foePile},
            {"choices", table.choices}};
}

// Identity, money and level come from the argument; deck, rules, length and pictures come from the
// global choices.
Json ToJson(const UserSettings& player) {
    const UserGlobals& choices = GlobalsManager::Globals();
    return {{"id", player.ProfileId},
            {"name", player.UserName()},
            {"coins", player.Currency1()},
            {"gems", player.Currency2()},
            {"level", player.UserLevel},
            {"experience", player.UserExperience},
            {"deck", choices.GetCardsType()},
            {"rules", choices.GetGameType()},
            {"length", choices.GetPointsType()},
            {"avatar", choices.ProfilePictureServerName()},
            {"frame", choices.ProfileFrameServerName()}};
}

std::optional<TableDescription> CurrentTable() {
    return GameManager::instance ? GameManager::instance->DescribeTable() : std::nullopt;
}

/// The card that the arrow keys have put a ring round.
Json KeyFocus() {
    // The first input that has a focused card decides; without one the result is null.
    for (const CardTapInput* input : engine::Scene::FindAll<CardTapInput>())
        if (const CCard* card = input->KeyFocus())
            return card->cardName;
    return nullptr;
}

} // namespace

bool AppState::IsBusy() {
    // Before there is a top bar, the app counts as not busy.
    return TopBar::Instance() && TopBar::Instance()->IsLoaderShown();
}

void AppState::Follow() {
    const std::string node = engine::Flow::ActiveNode();
    // The exchange stores the new node and returns the old one, so `entered` holds for one call
    // per change, and further calls within a frame do no harm.
    const bool entered = std::exchange(lastNode_, node) != node;
    // The summary hands its totals to the result's model, and clears its own once the match is over.
    if (entered && (node == EndMatchViewModel::kName || node == WinLoseViewModel::kName)) {
        // Both nodes read the same model. At 60 to 60 without a counted result the match is a tie;
        // if `Counted` says Win, it is won whatever the points are.
        const auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
        // The result's verdict is the server's count, where its answer has come.
        const GameResult shows = result.Counted.value_or(result.ScorePlayer == result.ScoreFoe  ? GameResult::Tie
                                                         : result.ScorePlayer > result.ScoreFoe ? GameResult::Win
                                                                                                : GameResult::Lost);
        // Entering the summary leaves the verdict empty and the coins at -1. Entering the result
        // view later replaces the whole score with one that has both.
        const char* verdict = node != WinLoseViewModel::kName ? ""
                              : shows == GameResult::Win      ? "won"
                              : shows == GameResult::Tie      ? "drawn"
                                                              : "lost";
        const bool shown = node == WinLoseViewModel::kName;
        score_ = {result.ScorePlayer, result.ScoreFoe, verdict, shown ? result.CurrencyGained : -1};
    } else if (score_ && node == "GameSingle") {
        // The old score is dropped once a match is on screen with cards in its deck. A finished
        // table whose deck is empty keeps it.
        if (const auto table = CurrentTable(); table && !table->deck.empty())
            score_.reset();
    }
}

AppState::Progress AppState::CurrentProgress() {
    // Brings the score up to date first, in case the node has changed since the last frame.
    Follow();
    Progress progress{engine::Flow::ActiveNode(), {}, CurrentTable(), score_};
    // The order of the popups is part of the comparison, so a mere reordering counts as progress
    // too.
    for (const engine::Popup* popup : engine::Popup::Open())
        progress.popups.push_back(popup->Name());
    return progress;
}

std::vector<ControlOnScreen> AppState::Controls() {
    auto controls = tester_.Controls();
    // Shortens a chooser's id to its end: "Panel/choice/2" becomes "choice/2".
    for (ControlOnScreen& control : controls)
        if (const auto at = control.id.find("/choice/"); at != std::string::npos)
            control.id.erase(0, at + 1);
    for (ControlOnScreen& card : PlayableCards())
        controls.push_back(std::move(card));
    return controls;
}

std::vector<ControlOnScreen> AppState::PlayableCards() const {
    const auto table = CurrentTable();
    // Off the player's turn no card is offered, even if it could be touched.
    if (!table || !table->myTurn)
        return {};

    std::vector<ControlOnScreen> cards;
    for (const CCard* card : engine::Scene::FindAll<CCard>()) {
        const engine::Rect rect = CanvasToWindow(card->CanvasRect());
        // The scene also holds cards outside the player's hand, so the hand's names pick out the
        // right ones.
        const bool inHand = std::find(table->hand.begin(), table->hand.end(), card->cardName) != table->hand.end();
        // The centre is tested because it is also the point that a tap will use; a card that
        // cannot be reached there is left out.
        if (inHand && card->interactive() && ReachesTable(runtime_.Window(), rect.Centre()))
            cards.push_back({"card/" + card->cardName, "", rect, rect.Centre()});
    }
    return cards;
}

Json AppState::Describe() {
    const Progress progress = CurrentProgress();
    Json controls = Json::array();
    // Stays null when no control has the focus.
    Json focus;
    for (const ControlOnScreen& control : Controls()) {
        controls.push_back({{"id", control.id}, {"text", control.text}, {"rect", ToJson(control.rect)}});
        if (control.focused)
            focus = control.id;
    }
    Json table = progress.table ? ToJson(*progress.table) : Json();
    // Set on an existing table alone: indexing a null value would turn it into an object, and
    // "table" would no longer read as null.
    if (progress.table)
        table["keyFocus"] = KeyFocus();
    Json labels = Json::array();
    for (const LabelOnScreen& label : tester_.Labels())
        labels.push_back({{"id", label.id}, {"text", label.text}, {"rect", ToJson(label.rect)}, {"cut", label.cut}});

    // Rounded to milliseconds: 12.34567 becomes 12.346.
    return {{"time", std::round(engine::Time::Unscaled() * 1000) / 1000},
            {"node", progress.node},
            {"popups", progress.popups},
            {"busy", IsBusy()},
            {"lastCall", platform::Cloud().Link().LastCallNumber()},
            {"player", ToJson(GlobalsManager::Settings())},
            {"controls", controls},
            {"focus", focus},
            {"labels", labels},
            {"capsInTheWay", ReadKeyCapsInTheWay(runtime_.Window())},
            {"table", table},
            {"score", progress.score ? Json{{"me", progress.score->me},
                                            {"foe", progress.score->foe},
                                            {"verdict", progress.score->verdict},
                                            {"coins", progress.score->coins}}
                                     : Json()}};
}
