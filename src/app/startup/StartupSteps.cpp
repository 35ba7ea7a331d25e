/*
 * Holds independent start-up steps, each of which calls `Done` when it has finished. Most finish
 * within `Init`; the Firebase check instead waits for an answer or a timeout, whichever comes
 * first. Results are left in shared places such as `Constants` and `AdsManager`.
 */
#include "app/startup/StartupSteps.h"

#include "cardtable/tables/Constants.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "foundation/CurrentBundleVersion.h"
#include "foundation/log/CLog.h"
#include "foundation/util/OVUtils.h"
#include "foundation/util/Util.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsService.h"

namespace {

constexpr int kSmallMemoryMegabytes = 2000;
constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

void LogDevice() {
    using namespace engine;
    const auto log = [](std::string_view label, const auto& value) {
        CLog::Log("System Info", fmt::format("{}: {}", label, value));
    };
    log("Memory (MB)", Device::MemoryMegabytes());
    log("Processor", Device::Processor());
    log("Processor count", Device::ProcessorCount());
    log("Operating system", Device::OperatingSystem());
    log("System family", OVUtils::GetDeviceOS());
    log("Model", Device::Model());
    log("Name", Device::Name());
    log("Refresh rate", Device::RefreshRate());
    log("Target frame rate", Application::TargetFrameRate());
}

} // namespace

void AnalyticsInitialiser::Init() {
    AnalyticsHandler::Init(std::make_unique<FirebaseAnalyticsService>(sdk_));
    Done();
}

void AnalyticsInitialiser::OnDestroy() {
    // Replaces the service made in `Init`, which was built on an SDK that this object only refers
    // to.
    AnalyticsHandler::Init(nullptr);
}

void FirebaseHandler::Init() {
    // The timer is set before the question is asked, so a check that never answers holds up
    // start-up for 5 seconds at most.
    InvokeUnscaled("Timeout", kTimeout, [this] { Conclude(false, "no answer"); });
    sdk_.CheckDependencies(Guard([this](bool available) { Conclude(available, "unavailable"); }));
}

void FirebaseHandler::Conclude(bool available, std::string_view status) {
    // The first caller wins. An answer after 6 seconds finds the timeout already concluded, so it
    // neither changes `FIREBASE_READY` nor calls `Done` again.
    if (std::exchange(concluded_, true))
        return;
    Constants::FIREBASE_READY = available;
    CLog::Log("Firebase",
              available ? "FIREBASE READY" : fmt::format("Could not resolve Firebase dependencies: {}", status));
    Done();
}

void PlatformSpecificModifier::Init() {
    // Runs before the frame rate is chosen, so the logged target is the one in force until then.
    LogDevice();
    Constants::VERSION = CurrentBundleVersion::version;
    // A version text that cannot be converted counts as 0.
    Constants::VERSION_INT = Util::ConvertVersionToInt(Constants::VERSION).value_or(0);
    // The limit itself is not small: 1999 MB gives 30 frames a second, 2000 MB gives 60.
    const bool isSmall = engine::Device::MemoryMegabytes() < kSmallMemoryMegabytes;
    engine::Application::SetTargetFrameRate(isSmall ? kLowFrameRate : kFullFrameRate);
    Done();
}

void SessionChecker::Init() {
    // A stored 4 becomes 5, and the same number goes to the preference, the ads manager and the
    // log.
    const int session = engine::Preferences::GetInt(AdsManager::KEY_SESSION_FROM_INSTALLATION) + 1;
    engine::Preferences::SetInt(AdsManager::KEY_SESSION_FROM_INSTALLATION, session);
    AdsManager::sessionFromInstallation = session;
    CLog::Log("Game", fmt::format("Sessions: {}", session));
    Done();
}
