#pragma once

#include "engine/views/Popup.h"
#include "ui/popups/DirectPopup.h"
#include "ui/text/TextTypewriter.h"

// Parts for a developer's own test scenes. The app uses none of them.

/// Replaces the active scene by another, which the developer has defined.
struct SceneChanger {
    static void Changescene(const std::string& sceneName);
    static void Campione() { Changescene("Campione"); }
    static void Secchioncella() { Changescene("Secchioncella"); }
    static void CampioneFullTastiera() { Changescene("Campione_fullTastiera"); }
    static void SecchioncellaFullTastiera() { Changescene("Secchioncella_fullTastiera"); }
    static void Onomatopee() { Changescene("Onomatopee"); }
};

/// Logs the end of one of an animator's animations.
class CheckTransition : public engine::Owner {
public:
    CheckTransition(const engine::Animator& animator, std::string animation);
};

/// Tries how far apart a stack of cards should lie, in each deck.
struct TestCardOffset {
    void ChangeCardType();

    float offsetPercentage = 0;
    std::vector<engine::Image> cards;
    int index = -1;
};

struct Test_AudioDelay {
    void SetAudioName(std::string name) { audioName = std::move(name); }
    void PlayAudio() const;

    std::string audioName;
};

/// Fills a container with copies of one way of drawing a shadow after another, to compare what they cost.
class TESTUIShadowSolutions : public engine::Component {
public:
    struct Solution {
        std::string name;
        std::string qmlFile;
    };

    void NextSolution() { ShowSolution(index_ + 1); }

    int itemsCount = 100;
    engine::List container;
    engine::Label labelSolutionName;
    std::vector<Solution> solutions;

protected:
    void Start() override { ShowSolution(0); }

private:
    void ShowSolution(std::size_t index);

    std::size_t index_ = 0;
};

/// Shows one popup in each language in turn.
class PopupTester : public engine::Component {
public:
    void ShowLocalized() { Show(true); }
    void ShowUnlocalized() { Show(false); }
    void SwitchLanguage();

    DirectPopup::Type type = DirectPopup::Type::Singlebutton;
    std::string titleKey;
    std::string messageKey;
    std::string button1LabelKey;
    std::string button2LabelKey;
    float waiTimeSeconds = 60;
    std::size_t languageIndex = 0;

protected:
    void Start() override { SelectLanguage(languageIndex); }

private:
    void SelectLanguage(std::size_t index);
    void Show(bool localized);

    engine::Weak<engine::Popup> popup_;
};

class TextTypewriterDebug : public TextTypewriter {
public:
    using TextTypewriter::TextTypewriter;

    void TestTypewrite() { Typewrite(text); }

    std::string text = "Message to Display";
};
