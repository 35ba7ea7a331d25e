/*
 * Answers questions about the machine and the running program from Qt, the system and the shared
 * Program service. Options given at the start come before what the system reports. A headless run
 * gets fixed answers for country and network, and for language when no option names one, so its
 * results do not vary with the machine.
 */
#include "engine/system/Device.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/io/Preferences.h"
#include "engine/qt/Strings.h"
#include "engine/system/Program.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QScreen>
#include <QThread>
#include <QUrl>

#include <unistd.h>

namespace engine {
namespace {

const RuntimeOptions& Options() {
    return Service<Program>().options;
}

// Without a backend there is no instance to ask, so loading comes first, and failing to load
// counts as no report. An unknown state does not count as disconnected either.
bool SystemReportsNoNetwork() {
    return QNetworkInformation::loadDefaultBackend() &&
           QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace

Device::Platform Device::GetPlatform() {
    return Platform::Linux;
}

// Makes the id on first use, or again when the stored one is empty. It is read back from the
// store, so the caller gets what was kept.
std::string Device::UniqueId() {
    constexpr std::string_view kKey = "device.id";
    if (SecureStorage::Get(kKey).value_or("").empty())
        SecureStorage::Set(kKey, Random::Guid());
    return SecureStorage::Get(kKey).value_or("");
}

std::string Device::SystemLanguage() {
    if (!Options().language.empty())
        return Options().language;
    const auto language = QLocale::system().language();
    // The C locale names no real language, so it falls back to English.
    return Options().headless || language == QLocale::C ? "English" : QLocale::languageToString(language).toStdString();
}

std::string Device::Country() {
    return Options().headless ? "IT" : QLocale::territoryToCode(QLocale::system().territory()).toStdString();
}

std::string Device::OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string Device::Model() {
    return "PC";
}

std::string Device::Name() {
    return QSysInfo::machineHostName().toStdString();
}

std::string Device::Processor() {
    return QSysInfo::currentCpuArchitecture().toStdString();
}

int Device::ProcessorCount() {
    return QThread::idealThreadCount();
}

int Device::MemoryMegabytes() {
    // The product is taken before the shift, which divides by 1048576: 4194304 pages of 4096 bytes
    // give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

int Device::RefreshRate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded, so 59.94 gives 60; 0 means there is no screen.
    return screen ? qRound(screen->refreshRate()) : 0;
}

bool Device::IsReachable() {
    // Tests whether a value was forced, not which one, so a forced false counts as well.
    if (const auto forced = Service<Program>().forcedReachable)
        return *forced;
    // The network backend is loaded only if watching is on and the run is not headless.
    return !Options().watchNetwork || Options().headless || !SystemReportsNoNetwork();
}

void Device::ForceReachable(bool reachable) {
    Service<Program>().forcedReachable = reachable;
}

void Device::CopyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

bool Device::OpenUrl(std::string_view url) {
    const QUrl address(ToQt(url));
    // Schemes outside these three are refused, and so is an address without one.
    if (address.scheme() != "http" && address.scheme() != "https" && address.scheme() != "mailto")
        return false;
    // A headless run reports success without opening anything.
    return Options().headless || QDesktopServices::openUrl(address);
}

void Application::Quit() {
    // Only raises a flag, so the caller carries on after this returns.
    Service<Program>().quitting = true;
}

bool Application::IsQuitting() {
    return Service<Program>().quitting;
}

bool Application::IsDeveloper() {
    return Options().developer;
}

const std::string& Application::LaunchAddress() {
    return Options().launchAddress;
}

Signal<const std::string&>& Application::AddressOpened() {
    return Service<Program>().addressOpened;
}

int Application::TargetFrameRate() {
    return Service<Program>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    Service<Program>().targetFrameRate = std::max(framesPerSecond, 1);
}

} // namespace engine
