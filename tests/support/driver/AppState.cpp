#include "support/driver/AppState.h"

#include "cardtable/cards/CCard.h"
#include "cardtable/match/GameManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(engine::Rect rect) {
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

Json ToJson(const TableDescription& table) {
    return {{"myTurn", table.myTurn},  {"trump", table.trump ? Json(*table.trump) : Json()},
            {"deck", table.deck},      {"desk", table.desk},
            {"hand", table.hand},      {"foeHand", table.foeHand},
            {"pile", table.pile},      {"foePile", table.foePile},
            {"choices", table.choices}};
}

std::optional<TableDescription> CurrentTable() {
    return GameManager::instance ? GameManager::instance->DescribeTable() : std::nullopt;
}

} // namespace

void AppState::Follow() {}

AppState::Progress AppState::CurrentProgress() {
    Follow();
    Progress progress{engine::Flow::ActiveNode(), {}, CurrentTable(), score_};
    for (const engine::Popup* popup : engine::Popup::Open())
        progress.popups.push_back(popup->Name());
    return progress;
}

std::vector<ControlOnScreen> AppState::Controls() {
    auto controls = tester_.Controls();
    for (ControlOnScreen& control : controls)
        if (const auto at = control.id.find("/choice/"); at != std::string::npos)
            control.id.erase(0, at + 1);
    for (ControlOnScreen& card : PlayableCards())
        controls.push_back(std::move(card));
    return controls;
}

std::vector<ControlOnScreen> AppState::PlayableCards() const {
    const auto table = CurrentTable();
    if (!table || !table->myTurn)
        return {};

    std::vector<ControlOnScreen> cards;
    for (const CCard* card : engine::Scene::FindAll<CCard>()) {
        const engine::Rect rect = CanvasToWindow(card->CanvasRect());
        const bool inHand = std::find(table->hand.begin(), table->hand.end(), card->cardName) != table->hand.end();
        if (inHand && card->interactive() && ReachesTable(runtime_.Window(), rect.Centre()))
            cards.push_back({"card/" + card->cardName, "", rect, rect.Centre()});
    }
    return cards;
}

Json AppState::Describe() {
    const Progress progress = CurrentProgress();
    Json controls = Json::array();
    for (const ControlOnScreen& control : Controls())
        controls.push_back({{"id", control.id}, {"text", control.text}, {"rect", ToJson(control.rect)}});
    Json labels = Json::array();
    for (const LabelOnScreen& label : tester_.Labels())
        labels.push_back({{"id", label.id}, {"text", label.text}, {"rect", ToJson(label.rect)}, {"cut", label.cut}});

    return {{"time", std::round(engine::Time::Unscaled() * 1000) / 1000},
            {"node", progress.node},
            {"popups", progress.popups},
            {"controls", controls},
            {"labels", labels},
            {"table", progress.table ? ToJson(*progress.table) : Json()},
            {"score", progress.score ? Json{{"me", progress.score->me}, {"foe", progress.score->foe}} : Json()}};
}
