// The rules of `AdsManager` that the timeline document sets.
#include "backend/requests/json/BCGSData.h"
#include "engine/core/Service.h"
#include "engine/io/Preferences.h"
#include "foundation/player/CGlobals.h"
#include "services/ads/AdsLog.h"
#include "services/ads/AdsManager.h"

#include <limits>

namespace {

/// Lasts for the run, full reloads included.
struct Rules {
    // Stays empty until the first document is read, which is how TimelineOnceFrom knows that it
    // still has to parse one.
    BCGSData timeline;

    /// Splash checks to skip between two splash interstitials.
    int RATE_INTERSTITIAL_SPLASH = 5;
    /// Sessions up to this one get no splash interstitial.
    int INIT_SESSION_NO_SPLASH = 10;
    bool splash_enabled = true;

    /// The rematch interstitial: -1 by the last result, 0 always, else at every n-th call.
    int winCheck = 0;
    int winCheckCounter = 0;
    /// By the last result: after every n-th loss.
    int onLooseCounter = 2;
    /// The end-of-match interstitial: -1 always, 0 never, else at every n-th call.
    int onEnd = 0;
    int onEndCounter = 0;
};

// An action and the sessions it covers, with both ends included.
struct Frame {
    std::string action;
    int start = 0;
    int end = 0;
};

Rules& CurrentRules() {
    return engine::Service<Rules>();
}

const BCGSData& TimelineOnceFrom(std::string_view json) {
    BCGSData& timeline = CurrentRules().timeline;
    // Later documents are ignored while this one has data. If CheckTimeline reads first,
    // UpdateRemoteConfig takes its settings from that document, whatever text it is given.
    if (timeline.BaseData().empty())
        timeline = BCGSData(json);
    return timeline;
}

std::vector<Frame> FramesOf(const BCGSData& timeline) {
    std::vector<Frame> frames;
    for (const BCGSData& entry : timeline.GetBCGSDataList("frames").value_or(std::vector<BCGSData>())) {
        // A missing end counts as -1, which means open-ended: start 5 with end -1 covers session 5
        // and all after it.
        const int end = entry.GetInt("end").value_or(-1);
        frames.push_back({entry.GetString("action"), entry.GetInt("start").value_or(0),
                          end == -1 ? std::numeric_limits<int>::max() : end});
    }
    return frames;
}

/// Nothing for an unknown action.
std::optional<bool> Verdict(const Frame& frame, std::string_view location) {
    // These two decide for every location: "graceperiod" refuses and "all" allows.
    if (frame.action == "graceperiod" || frame.action == "all") {
        LogAds("{}: {}, {}", frame.action, frame.start, frame.end);
        return frame.action == "all";
    }
    if (frame.action != "if_win_i" && frame.action != "if_win_ib")
        return std::nullopt;

    LogAds("{}: {}, {}, {}, {}", frame.action, frame.start, frame.end, location, FlagText(AdsManager::WonLastMatch));
    if (location == AdsManager::kInterstitial)
        return AdsManager::WonLastMatch;
    // Under "if_win_i" a banner is refused, and under "if_win_ib" it is allowed even after a loss.
    // Other locations are refused by both.
    return location == AdsManager::kBanner && frame.action == "if_win_ib";
}

/// These leave the setting alone when the key is absent, and are false when its value is of the wrong kind.
bool ReadSetting(const BCGSData& object, std::string_view key, int& setting) {
    const auto value = object.GetInt(key);
    setting = value.value_or(setting);
    return value || !object.ContainsKey(key);
}

bool ReadSetting(const BCGSData& object, std::string_view key, bool& setting) {
    const auto value = object.GetBoolean(key);
    setting = value.value_or(setting);
    return value || !object.ContainsKey(key);
}

bool ReadSplashSettings(const BCGSData& timeline, Rules& rules) {
    const auto splash = timeline.GetObject("splash");
    // No "splash" key is fine and keeps the defaults; a "splash" that is not an object is an
    // error.
    if (!splash)
        return !timeline.ContainsKey("splash");
    // Reading stops at the first bad value, and what was read before it stays. With a bad
    // "no_splash", the new "rate" holds and "enabled" is not read.
    return ReadSetting(*splash, "rate", rules.RATE_INTERSTITIAL_SPLASH) &&
           ReadSetting(*splash, "no_splash", rules.INIT_SESSION_NO_SPLASH) &&
           ReadSetting(*splash, "enabled", rules.splash_enabled);
}

// With a period of 3 the calls give false, false, true, and the count starts again. A period of 1
// or less gives true each time, which is how 0 for winCheck and -1 for onEnd come to mean always.
bool CountUpTo(int period, int& counter) {
    if (++counter < period)
        return false;
    counter = 0;
    return true;
}

bool LastResultAllows(int everyNthLoss) {
    if (AdsManager::WonLastMatch || AdsManager::LooseCounter <= 0)
        return true;
    // The test for 0 comes first because a remainder by zero is undefined. With 2, the second and
    // fourth losses pass and the first and third do not.
    return everyNthLoss != 0 && AdsManager::LooseCounter % everyNthLoss == 0;
}

} // namespace

bool AdsManager::CheckTimeline(std::string_view location, bool& showableCMP) {
    // Without a document everything is allowed and showableCMP keeps the caller's value.
    if (CGlobals::ADS_TIMELINE.empty())
        return true;

    // The order of the frames matters: the first one that covers this session and gives a verdict
    // ends the search.
    for (const Frame& frame : FramesOf(TimelineOnceFrom(CGlobals::ADS_TIMELINE))) {
        if (frame.action == kConsentNotice) {
            // A consent frame looks at its start alone and does not end the search. One that
            // stands behind a deciding frame is not reached.
            showableCMP = sessionFromInstallation >= frame.start;
            LogAds("{}: {}, status: {}", frame.action, frame.start, FlagText(showableCMP));
        } else if (sessionFromInstallation >= frame.start && sessionFromInstallation <= frame.end) {
            if (const auto verdict = Verdict(frame, location))
                return *verdict;
        }
    }
    return true;
}

void AdsManager::UpdateRemoteConfig(std::string_view jsonString) {
    Rules& rules = CurrentRules();
    const BCGSData& timeline = TimelineOnceFrom(jsonString);
    // The chain stops at the first failure, so a bad "splash" leaves "wincheck", "onend" and
    // "loose" unread and their settings as they were.
    const bool sound = ReadSplashSettings(timeline, rules) && ReadSetting(timeline, "wincheck", rules.winCheck) &&
                       ReadSetting(timeline, "onend", rules.onEnd) &&
                       ReadSetting(timeline, "loose", rules.onLooseCounter);
    if (!sound)
        LogAds("ERROR RECOVERY REMOTE CONFIG HANDLE ADS");

    LogAds("INIT_SESSION_NO_SPLASH: {}", rules.INIT_SESSION_NO_SPLASH);
    LogAds("RATE_INTERSTITIAL_SPLASH: {}", rules.RATE_INTERSTITIAL_SPLASH);
    LogAds("winCheck: {}", rules.winCheck);
    LogAds("onEnd: {}", rules.onEnd);
    LogAds("splash_enabled: {}", FlagText(rules.splash_enabled));
    LogAds("onLooseCounter: {}", rules.onLooseCounter);
}

bool AdsManager::CheckSplashInterstital() {
    const Rules& rules = CurrentRules();
    // With the default of 10, sessions 1 to 10 return here without counting, and session 11 is the
    // first to count.
    if (!rules.splash_enabled || rules.INIT_SESSION_NO_SPLASH >= sessionFromInstallation)
        return false;

    const int counterSessionSplash = engine::Preferences::GetInt(KEY_COUNTER_SESSION_SPLASH);
    LogAds("CheckSplash: {}, {}", sessionFromInstallation, counterSessionSplash);
    // With a rate of 5, the stored count goes from 0 to 5 over five refusals; the sixth check
    // shows the splash and stores 0. The count is kept in the preferences, so it carries on across
    // starts of the app.
    const bool due = counterSessionSplash >= rules.RATE_INTERSTITIAL_SPLASH;
    if (due)
        LogAds("CheckSplash: SHOW");
    engine::Preferences::SetInt(KEY_COUNTER_SESSION_SPLASH, due ? 0 : counterSessionSplash + 1);
    return due;
}

bool AdsManager::CheckWonLastMatch() {
    Rules& rules = CurrentRules();
    // With -1 the last result decides and winCheckCounter is left alone.
    const bool due = rules.winCheck == -1 ? LastResultAllows(rules.onLooseCounter)
                                          : CountUpTo(rules.winCheck, rules.winCheckCounter);
    LogAds("CheckWonLastMatch: {}, {}, [{}%{}], result: {}", rules.winCheck, rules.winCheckCounter, LooseCounter,
           rules.onLooseCounter, FlagText(due));
    return due;
}

bool AdsManager::CheckOnEnd() {
    Rules& rules = CurrentRules();
    // A setting of 0 is tested first, so that it neither counts nor reaches CountUpTo, which would
    // say yes to it.
    const bool due = rules.onEnd != 0 && CountUpTo(rules.onEnd, rules.onEndCounter);
    LogAds("CheckOnEnd: {}, {}, result: {}", rules.onEnd, rules.onEndCounter, FlagText(due));
    return due;
}
