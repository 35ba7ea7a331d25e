#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace platform {

/// What a consent service reports of itself and of the player's way through its pages.
enum class ConsentEvent {
    Ready,
    Error,
    ConsentChanged,
    NoticeClickAgree,
    NoticeClickMoreInfo,
    NoticeClickViewVendors,
    NoticeClickPrivacyPolicy,
    NoticeClickViewSPIPurposes,
    ShowNotice,
    HideNotice,
    ShowPreferences,
    HidePreferences,
    PreferencesClickAgreeToAll,
    PreferencesClickDisagreeToAll,
    PreferencesClickViewPurposes,
    PreferencesClickAgreeToAllPurposes,
    PreferencesClickDisagreeToAllPurposes,
    PreferencesClickResetAllPurposes,
    PreferencesClickPurposeAgree,
    PreferencesClickPurposeDisagree,
    PreferencesClickCategoryAgree,
    PreferencesClickCategoryDisagree,
    PreferencesClickViewSPIPurposes,
    PreferencesClickViewVendors,
    PreferencesClickSaveChoices,
    PreferencesClickSPIPurposeAgree,
    PreferencesClickSPIPurposeDisagree,
    PreferencesClickSPICategoryAgree,
    PreferencesClickSPICategoryDisagree,
    PreferencesClickSPIPurposeSaveChoices,
    PreferencesClickDisagreeToAllVendors,
    PreferencesClickAgreeToAllVendors,
    PreferencesClickVendorAgree,
    PreferencesClickVendorDisagree,
    PreferencesClickVendorSaveChoices,
    SyncDone,
    SyncError,
    LanguageUpdated,
    LanguageUpdateFailed,
};

/// The outside service that asks the player's consent to personalised adverts, and remembers that it has.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    /// Calls back on a later frame, or never.
    virtual void Initialise(const std::string& apiKey, const std::string& noticeId, engine::Action onReady) = 0;
    virtual bool ShouldCollectConsent() const = 0;
    /// Shows the notice, also to a player who has answered; their answer stands until they give another.
    virtual void ShowNotice() = 0;

    /// With the message or id that the event is about, if any.
    engine::Signal<ConsentEvent, const std::string&> happened;
};

} // namespace platform
