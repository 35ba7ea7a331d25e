#pragma once

#include "engine/views/Widget.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/currency/CurrencyCounters.h"
#include "ui/topbar/TopBarInitialiser.h"

#include <optional>

struct TableCheckData;

/// A component on the top bar's object that adapts the bar to the first run.
struct IOnboardingUI {
    virtual ~IOnboardingUI() = default;
    virtual void UpdateUI() = 0;
};

/// The bar above all views: back button, avatar, coins, gems, chat and one function button. It also owns the network
/// loader, and takes the back key as a press on its back or close button.
///
/// The avatar sends ("UI", "Profile") and the menu button ("UI", "Menu"). Until they are given other ids, the settings
/// button sends ("UI", "Settings") and the close button goes back.
class TopBar : public Subscribed<engine::Widget>, public IUpdateBaseCurrencyCallback, public IBackendDataLoaded {
public:
    using FunctionButton = TopBarFunctionButton;
    using AttractorType = CurrencyCounters::AttractorType;
    using ValueDirection = CurrencyCounters::ValueDirection;
    /// A view's takeover of the back button.
    using BackButtonHandler = std::function<void(engine::Action goBack, engine::Action restoreDefaultBehaviour)>;

    static constexpr float kLoaderTimeout = 30;

    explicit TopBar(CurrencyEffects effects = CurrencyEffects::BuiltIn());

    /// Empty before the views are loaded.
    static engine::Weak<TopBar> Instance() { return instance_; }

    // Items

    /// Does nothing after `SetDynamic(false)`.
    void Setup(const TopBarItemsVisibility& items, bool ignoreShowBackground = false);
    void SetDynamic(bool canChange);
    /// Hides everything but the background.
    void Hide();
    /// The counters, the back button and the menu button, whatever `SetDynamic` says.
    void RawShow();
    void RawHide();
    /// An empty item changes nothing.
    void SetBackground(const engine::Item& background);
    void SetBackgroundVisibility(bool visible);
    void OnboardingSetup();

    // Buttons

    /// Without an id, the close button goes back again.
    void SetupCloseButton(const std::optional<engine::Route>& newId);
    void SetUpSettingsButton(const engine::Route& newId);
    /// Replaces the chat button's action.
    void SetChatButton(engine::Action action);
    engine::Button CloseButton() const;
    /// Whether the close button shows Escape as its key: not where Escape does something else than the button.
    void ShowEscapeOnClose(bool shown);
    /// Acts as a tap on the close button, shown or not.
    void PressCloseButton();
    /// Both are hidden until the match view shows them. The alert's text is the number of unread lines.
    engine::Button ChatButton() const;
    engine::Label AlertChat() const;
    void OpenMenu();
    void GoToShopBaseCurrency();
    void GoToShopGems();

    // Back button

    /// Without a handler the button goes back in the flow. A handler stays, across views, until the next call.
    void SetupBack(bool visible, BackButtonHandler onBackButtonHandler = {});
    /// The back button asks whether to save; `onConfirm` saves and leaves.
    void SetupBackSaveChanges(engine::Action onConfirm);
    void EnableBackButton(bool isEnabled);
    /// Runs the handler, if there is one.
    void Back();

    // Network loader

    static engine::SceneObject& CreateLoader(engine::SceneObject& parent);
    void SetLoader(engine::SceneObject& loader);
    /// Blocks the screen. A loader that is still up after `kLoaderTimeout` gives way to a popup with that key's text.
    void ShowLoader(bool enabled, std::string messageErrorKey = "");
    /// Lets the present loader stay until it is hidden.
    void DisableLoaderPopup() { canShowLoaderError_ = false; }
    bool IsLoaderShown() const;

    // Counters

    void SetupData();
    /// Also refreshes the avatars of all views.
    void UpdateProfile();
    void SetCoins1Label(int value);
    void SetCoins2Label(int value);
    static int GetCurrentCurrency(std::string_view text) { return CurrencyCounters::Parse(text); }
    /// Remembers the balances, for the result views to count up from.
    void SaveLastCurrency();
    /// Coins, then gems.
    std::pair<int, int> GetLastCurrency() const { return lastCurrency_; }
    /// Lets the stake that a table has charged fly out of the counters.
    void DecreaseCurrency(const TableCheckData& data);
    CurrencyCounters& Counters() const { return *counters_; }

    /// A burst from the item into the counter, or out of it. `onFinished` is called exactly once, in a later frame.
    void PlayCurrencyAttractor(AttractorType attractorType, const engine::Item& particlePosition,
                               ValueDirection direction = ValueDirection::Up, engine::Action onFinished = {});
    void PlayCurrencyAttractor(AttractorType attractor, engine::ParticleSystem& particleSystem,
                               engine::Action onFinished = {});

    void SafeAreaResize();

    void OnUpdateCurrency1(int coins) override;
    void OnUpdateCurrency2(int gems) override;
    void OnDataLoaded() override { UpdateProfile(); }

protected:
    void Awake() override;

private:
    void BindButtons();
    void SetRawVisibility(bool visible);
    void PressBackButton();
    bool TakeBackKey();
    void CloseNetworkLoader();

    static inline engine::Weak<TopBar> instance_;

    CurrencyEffects effects_;
    engine::Weak<CurrencyCounters> counters_;
    engine::Item background_;
    BackButtonHandler backButtonHandler_;
    engine::Weak<engine::SceneObject> networkLoader_;
    std::string messageErrorLoaderKey_;
    std::pair<int, int> lastCurrency_;
    bool canShowLoaderError_ = true;
    bool canChange_ = true;
};
