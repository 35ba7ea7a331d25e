/*
 * Holds small, independent test parts that share no state with each other. Several step through a
 * list of decks, drawings or languages, one per call, and wrap around at the end with a remainder.
 */
#include "main/legacy/TestComponents.h"

#include "cardtable/audio/AudioManager.h"
#include "engine/scene/Scene.h"
#include "engine/system/Localization.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

#include <array>

void SceneChanger::Changescene(const std::string& sceneName) {
    // Loading waits in the callback of the unloading, so the old scene goes first. The name is
    // captured by copy, because the caller's string may be gone by then.
    engine::Scene::Unload(engine::Scene::ActiveName(), [sceneName] { engine::Scene::Load(sceneName); });
}

CheckTransition::CheckTransition(const engine::Animator& animator, std::string animation) {
    animator.OnEvent(*this, [animation = std::move(animation)](const std::string& event) {
        if (event == animation)
            CLog::Log("EXIT STATE!");
    });
}

void TestCardOffset::ChangeCardType() {
    const auto decks = GlobalsManager::Globals().GetCardsTypes().GetList();
    // Starts at -1, so the first call shows deck 0. With three decks the calls give 0, 1, 2 and 0
    // again.
    index = (index + 1) % static_cast<int>(decks.size());
    const CardsType& deck = *decks.at(static_cast<std::size_t>(index));
    const std::array faces{deck.card1, deck.card7, deck.card10};
    for (std::size_t place = 0; place < cards.size(); ++place) {
        // The three faces repeat along the cards: a fourth card shows card1 again.
        cards[place].SetPicture(faces[place % faces.size()]);
        if (place > 0)
            cards[place].SetPosition(cards.front().Position() + cards.front().Size() * offsetPercentage);
    }
}

void Test_AudioDelay::PlayAudio() const {
    if (!audioName.empty())
        AudioManager::Play(audioName);
}

void TESTUIShadowSolutions::ShowSolution(std::size_t index) {
    // Also keeps the remainder below from dividing by zero.
    if (solutions.empty())
        return;
    index_ = index % solutions.size();
    labelSolutionName.SetText(solutions[index_].name);
    container.Clear();
    for (int copy = 0; copy < itemsCount; ++copy)
        container.Add(solutions[index_].qmlFile);
}

void PopupTester::SwitchLanguage() {
    // The language has to change before the popup is shown, because Show translates the keys at
    // once. With four languages, index 3 is followed by 4 % 4 = 0.
    SelectLanguage(languageIndex + 1);
    CLog::Log(std::to_string(languageIndex));
    ShowLocalized();
}

void PopupTester::SelectLanguage(std::size_t index) {
    const auto& languages = engine::Localization::Languages();
    languageIndex = index % languages.size();
    engine::Localization::SetCurrent(languages[languageIndex]);
}

void PopupTester::Show(bool localized) {
    // The handle is weak, so a popup that no longer exists is skipped. One still there is hidden
    // before its successor appears.
    if (popup_)
        popup_->Hide();
    std::vector<std::string> texts;
    for (const std::string& key : {titleKey, messageKey, button1LabelKey, button2LabelKey})
        texts.push_back(localized ? Lang::TranslateIfKey(key) : key);
    // The wait time counts for a Waiter only; other types are shown without a countdown.
    popup_ = DirectPopup::Show(type, texts, {},
                               type == DirectPopup::Type::Waiter ? waiTimeSeconds : DirectPopup::kNoCountdown);
}
