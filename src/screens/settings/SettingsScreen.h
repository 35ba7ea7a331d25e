#pragma once

#include "foundation/events/SettingsEvents.h"
#include "foundation/events/Subscribed.h"
#include "screens/settings/PageRequests.h"
#include "ui/views/ViewBase.h"

class SettingsPreset;
class SliderKnob;
class TextCycler;
struct SettingsData;

/// The switches and links of the settings. Every change takes effect and is saved at once. During a match the view
/// lies over the table.
class SettingsScreen : public Subscribed<ViewBase>,
                       public ILanguageChangedResponse,
                       public IOpenOtherGamesPageRequest,
                       public IOpenHelpWebsite {
public:
    SettingsScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    static void SetAudioValue(bool on);
    static void SetBriscolaPoints(bool on);
    static void EnableMultiplayerChat(bool on);
    static void SaveChanges();
    static void Back();
    /// Returns to the match and asks whether to leave it.
    static void LeaveGame();

    /// Facebook opens in the device's browser, anything else in the web view.
    void OpenWebsite(const std::string& address);

    void OnLanguageChanged(const std::string& language) override;
    void OpenOtherGamesPage() override;
    void OpenHelpWebsite() override;

protected:
    void SetupGameSegmentScopa() override { excludedItems_ = {"pointsRow"}; }
    void SetupGameSegmentBriscola() override { excludedItems_ = {}; }
    void AwakeScreen() override;

private:
    struct Knob {
        engine::Weak<SliderKnob> control;
        bool SettingsData::*value;
    };

    void AddKnob(std::string_view name, bool SettingsData::*value, void (*set)(bool));
    void BindLinks();
    void SetupPreset();
    void SetInitialState();
    void FollowWebView();

    std::vector<Knob> knobs_;
    engine::Weak<TextCycler> animationSpeedCycler_;
    /// The other edition's.
    std::vector<std::string_view> excludedItems_;
    const SettingsPreset* currentPreset_ = nullptr;
    /// Owns the listeners of the web view while a page of ours is in it.
    std::unique_ptr<engine::Owner> openPage_;
};
