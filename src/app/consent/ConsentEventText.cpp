/*
 * Turns a consent event into the fixed text under which it is logged and reported.
 * ConsentManager::OnEvent calls it for each event that the consent service raises and appends the
 * event's detail, so a text that expects a detail ends in a label and an equals sign. It is a pure
 * lookup that keeps no state and can be called at any time.
 */
#include "app/consent/ConsentEventText.h"

// The result points to a string literal, so it is never null, stays valid for the life of the
// program and must not be freed. The caller relies on this when it adds a std::string to it
// without a check.
const char* ConsentEventText(platform::ConsentEvent event) {
    using enum platform::ConsentEvent;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added event that has no text yet.
    switch (event) {
    case Ready: return "Event: Ready";
    // The detail is joined on without a separator: with the detail "timeout" the reported line is
    // "Event: Error, Message=timeout". A space after the equals sign would show up in the reports.
    case Error: return "Event: Error, Message=";
    // The texts cannot be generated from the enumerator names, since some, like this one, carry an
    // extra "Event" at the end.
    case ConsentChanged: return "Event: ConsentChangedEvent";
    case NoticeClickAgree: return "Event: NoticeClickAgree";
    case NoticeClickMoreInfo: return "Event: NoticeClickMoreInfo";
    case NoticeClickViewVendors: return "Event: NoticeClickViewVendors";
    case NoticeClickPrivacyPolicy: return "Event: NoticeClickPrivacyPolicy";
    case NoticeClickViewSPIPurposes: return "Event: NoticeClickViewSPIPurposes";
    case ShowNotice: return "Event: ShowNotice";
    case HideNotice: return "Event: HideNotice";
    case ShowPreferences: return "Event: ShowPreferences";
    case HidePreferences: return "Event: HidePreferences";
    case PreferencesClickAgreeToAll: return "Event: PreferencesClickAgreeToAll";
    case PreferencesClickDisagreeToAll: return "Event: PreferencesClickDisagreeToAll";
    case PreferencesClickViewPurposes: return "Event: PreferencesClickViewPurposes";
    case PreferencesClickAgreeToAllPurposes: return "Event: PreferencesClickAgreeToAllPurposes";
    case PreferencesClickDisagreeToAllPurposes: return "Event: PreferencesClickDisagreeToAllPurposes";
    case PreferencesClickResetAllPurposes: return "Event: PreferencesClickResetAllPurposes";
    case PreferencesClickPurposeAgree: return "Event: PreferencesClickPurposeAgree, Purpose=";
    case PreferencesClickPurposeDisagree: return "Event: PreferencesClickPurposeDisagree, Purpose=";
    case PreferencesClickCategoryAgree: return "Event PreferencesClickCategoryAgreeEvent, Category=";
    case PreferencesClickCategoryDisagree: return "Event: PreferencesClickCategoryDisagree, Category=";
    case PreferencesClickViewSPIPurposes: return "Event: PreferencesClickViewSPIPurposesEvent";
    case PreferencesClickViewVendors: return "Event: PreferencesClickViewVendors";
    case PreferencesClickSaveChoices: return "Event: PreferencesClickSaveChoicesEvent";
    case PreferencesClickSPIPurposeAgree: return "Event: PreferencesClickSPIPurposeAgree, Purpose=";
    case PreferencesClickSPIPurposeDisagree: return "Event: PreferencesClickSPIPurposeDisagree, Purpose=";
    case PreferencesClickSPICategoryAgree: return "Event: PreferencesClickSPICategoryAgreeEvent, Category=";
    case PreferencesClickSPICategoryDisagree: return "Event: PreferencesClickSPICategoryDisagree, Category=";
    case PreferencesClickSPIPurposeSaveChoices: return "Event: PreferencesClickSPIPurposeSaveChoices";
    case PreferencesClickDisagreeToAllVendors: return "Event: PreferencesClickDisagreeToAllVendors";
    case PreferencesClickAgreeToAllVendors: return "Event: PreferencesClickAgreeToAllVendors";
    case PreferencesClickVendorAgree: return "Event: PreferencesClickVendorAgreeEvent, Vendor=";
    case PreferencesClickVendorDisagree: return "Event: PreferencesClickVendorDisagree, Vendor=";
    case PreferencesClickVendorSaveChoices: return "Event: PreferencesClickVendorSaveChoices";
    case SyncDone: return "Event: SyncDone, OrganizationUserId=";
    case SyncError: return "Event: SyncError, Message=";
    case LanguageUpdated: return "Event: LanguageUpdated, LanguageCode=";
    case LanguageUpdateFailed: return "Event: LanguageUpdateFailed, Reason=";
    }
    // Reached only for a value outside the cases above; the caller's message then consists of the
    // detail alone.
    return "";
}
